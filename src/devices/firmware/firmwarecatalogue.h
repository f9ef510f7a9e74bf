#pragma once

#include "firmwareversion.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

// Readers of the cloud's firmware replies and catalogues. None of them reports an error: a
// body or entry that does not read gives an empty object, an entry left out or an invalid
// version, and the caller decides what that means.

// The top-level object of a reply body; an empty object when the body is not valid JSON or
// its top level is not an object.
QJsonObject parseJsonObject(const QByteArray& body);
// The download reply: the body's object when it holds "fw_file", else an empty object.
QJsonObject firmwareFileReply(const QByteArray& body);
// The report reply: the body's object when it holds "link_id", else an empty object.
QJsonObject linkIdReply(const QByteArray& body);

// Version to changelog text of a catalogue, in version order. Reading stops at the first
// entry without "firmware_version"; entries with an invalid version are skipped; a later
// entry of the same version replaces the changelog of an earlier one.
QMap<FirmwareVersion, QString> parseFirmwareChangelogs(const QJsonArray& catalogue);
// The newest version that the catalogue marks as forced, or an invalid version.
FirmwareVersion parseFirmwareVersions(const QJsonArray& catalogue);
// Sorts `versions` ascending in place, then picks by mode: "lock" (the oldest lock firmware),
// "last_stable" (the newest release, or the newest version when all are pre-releases),
// "last" (the newest) or "oldest". Another mode or an empty list gives an invalid version.
FirmwareVersion selectFirmwareVersion(const QString& mode, QList<FirmwareVersion>& versions);
