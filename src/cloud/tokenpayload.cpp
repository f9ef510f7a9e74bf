/*
 * Reads the claims in a token's middle part without checking its signature.
 */
#include "tokenpayload.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QVector>

QJsonObject tokenPayload(const QString& token, bool* readable)
{
    // Set first, so that both early returns report an unreadable token.
    if (readable)
        *readable = false;
    const QVector<QStringRef> parts = token.splitRef(QLatin1Char('.'));
    // "a.b" is enough, since the third part is not used; "a" alone is refused.
    if (parts.size() < 2)
        return QJsonObject();
    // The URL alphabet turned into the standard one; the standard reader skips anything else.
    QByteArray encoded = parts.at(1).toLatin1();
    // For example "ab-_" becomes "ab+/" before decoding.
    encoded.replace('-', '+').replace('_', '/');
    const QByteArray json = QByteArray::fromBase64(encoded);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return QJsonObject();
    if (readable)
        *readable = true;
    return document.object();
}

QString payloadText(const QJsonObject& payload, const QString& key)
{
    // A number is not converted: 1 gives an empty text, "1" gives "1".
    const QJsonValue value = payload.value(key);
    return value.isString() ? value.toString() : QString();
}
