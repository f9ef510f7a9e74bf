/*
 * Turns JSON bodies and catalogue arrays into firmware versions and changelog texts. Reply bodies
 * go through parseJsonObject and are kept if they hold the expected key, while catalogues are
 * walked entry by entry. Selecting a version is a separate step on a list that the caller supplies
 * and that comes back reordered.
 */
#include "firmwarecatalogue.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>

namespace {

const QString versionKey = QStringLiteral("firmware_version");
const QString changelogKey = QStringLiteral("firmware_changelog");
const QString forceKey = QStringLiteral("firmware_force");

// Versions from this one upwards are lock firmware.
const FirmwareVersion lockFirmware("9.9-01");

QJsonObject objectHolding(const QByteArray& body, const QString& key)
{
    // A body that does not parse gives an object without keys, so it takes the same path as a
    // missing key. Only the key's presence is tested, not the type of its value.
    const QJsonObject object = parseJsonObject(body);
    return object.contains(key) ? object : QJsonObject();
}

// Base64 (characters outside the alphabet skipped) of UTF-8 text, read up to the first zero.
QString decodeChangelog(const QJsonValue& value)
{
    QByteArray bytes = QByteArray::fromBase64(value.toString().toLatin1());
    // The cut is made on the raw bytes, before decoding, so what follows the zero need not be
    // valid UTF-8.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

} // namespace

QJsonObject parseJsonObject(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return QJsonObject();
    return document.object();
}

QJsonObject firmwareFileReply(const QByteArray& body)
{
    return objectHolding(body, QStringLiteral("fw_file"));
}

QJsonObject linkIdReply(const QByteArray& body)
{
    return objectHolding(body, QStringLiteral("link_id"));
}

QMap<FirmwareVersion, QString> parseFirmwareChangelogs(const QJsonArray& catalogue)
{
    QMap<FirmwareVersion, QString> changelogs;
    for (const QJsonValue& value : catalogue) {
        const QJsonObject entry = value.toObject();
        // An element that is not an object reads as an empty one and so ends the walk too; the
        // versions collected before it are kept.
        if (!entry.contains(versionKey))
            break;
        const FirmwareVersion version(entry.value(versionKey).toString());
        if (!version.valid)
            continue;
        // A version without a changelog is still listed, with an empty text.
        const QString changelog =
            entry.contains(changelogKey) ? decodeChangelog(entry.value(changelogKey)) : QString();
        // 3.1 and 3.10 are one version: the key first inserted stays, its text is replaced.
        auto existing = changelogs.find(version);
        if (existing != changelogs.end())
            existing.value() = changelog;
        else
            changelogs.insert(version, changelog);
    }
    return changelogs;
}

FirmwareVersion parseFirmwareVersions(const QJsonArray& catalogue)
{
    QList<FirmwareVersion> forced;
    for (const QJsonValue& value : catalogue) {
        const QJsonObject entry = value.toObject();
        // Here an incomplete entry is skipped and does not end the walk, so a forced version
        // further on still counts.
        if (!entry.contains(versionKey) || !entry.contains(forceKey))
            continue;
        const FirmwareVersion version(entry.value(versionKey).toString());
        // Only a JSON true forces a version: toBool gives the default, false, for a number or a
        // string such as "true".
        if (version.valid && entry.value(forceKey).toBool(false))
            forced.append(version);
    }
    if (forced.isEmpty())
        return FirmwareVersion();
    std::sort(forced.begin(), forced.end());
    return forced.last();
}

FirmwareVersion selectFirmwareVersion(const QString& mode, QList<FirmwareVersion>& versions)
{
    if (versions.size() > 1)
        std::sort(versions.begin(), versions.end());
    if (versions.isEmpty())
        return FirmwareVersion();

    if (mode == QLatin1String("lock")) {
        // The list is ascending, so the first match is the oldest lock firmware; this search
        // relies on the sort above.
        const auto lock = std::find_if(versions.cbegin(), versions.cend(),
                                       [](const FirmwareVersion& v) { return v >= lockFirmware; });
        return lock != versions.cend() ? *lock : FirmwareVersion();
    }
    if (mode == QLatin1String("last_stable")) {
        // The search runs from the newest version backwards, so the first one without a revision
        // is the newest release.
        const auto release =
            std::find_if(versions.crbegin(), versions.crend(),
                         [](const FirmwareVersion& v) { return !v.hasRevision(); });
        return release != versions.crend() ? *release : versions.last();
    }
    if (mode == QLatin1String("last"))
        return versions.last();
    if (mode == QLatin1String("oldest"))
        return versions.first();
    return FirmwareVersion();
}
