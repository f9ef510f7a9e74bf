#pragma once

#include <QJsonObject>
#include <QString>

// The payload of a bearer or id token "header.payload.signature": the part at index 1, Base64
// of a UTF-8 JSON document. Both alphabets are read (the URL alphabet of real tokens, '-' and
// '_', and the standard one, '+' and '/'), other characters are skipped and missing padding is
// accepted. Unreadable: fewer than two parts, or a part 1 that does not parse as JSON; a
// document that is not an object reads as an empty object.
QJsonObject tokenPayload(const QString& token, bool* readable = nullptr);

// The JSON text under key, or an empty text for a missing key or a value of another type.
QString payloadText(const QJsonObject& payload, const QString& key);
