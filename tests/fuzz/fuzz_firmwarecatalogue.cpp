// Feeds arbitrary bytes to the readers of the cloud's firmware replies and catalogues: once as
// a raw reply body, and once as a catalogue built from the bytes, so that the entry readers are
// reached without the fuzzer having to discover JSON first.
#include "firmwarecatalogue.h"

#include <QJsonDocument>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool isSorted(const QList<FirmwareVersion>& list)
{
    return std::is_sorted(list.cbegin(), list.cend());
}

void readCatalogue(const QJsonArray& catalogue)
{
    const QMap<FirmwareVersion, QString> changelogs = parseFirmwareChangelogs(catalogue);
    QList<FirmwareVersion> versions = changelogs.keys();
    for (const FirmwareVersion& v : versions)
        check(v.valid);

    const FirmwareVersion forced = parseFirmwareVersions(catalogue);
    check(!forced.valid || !forced.numberText.isEmpty());

    for (const char* mode : {"lock", "last_stable", "last", "oldest", "Last", ""}) {
        QList<FirmwareVersion> list = versions;
        const FirmwareVersion picked = selectFirmwareVersion(QString::fromLatin1(mode), list);
        check(isSorted(list) && list.size() == versions.size());
        if (list.isEmpty() || mode[0] == '\0' || mode[0] == 'L')
            check(!picked.valid);
        else if (qstrcmp(mode, "last") == 0)
            check(!(picked < list.last()) && !(list.last() < picked));
        else if (qstrcmp(mode, "oldest") == 0)
            check(!(picked < list.first()) && !(list.first() < picked));
    }
}

// Entries separated by 0xFF; in each, the first byte says which keys the entry has and of
// what type, and the rest is the version text and the changelog text, split at '|'.
QJsonArray catalogueFrom(const QByteArray& bytes)
{
    QJsonArray catalogue;
    const auto parts = bytes.split('\xff');
    for (const QByteArray& part : parts) {
        if (part.isEmpty())
            continue;
        const quint8 flags = quint8(part.at(0));
        if (flags & 0x80) {
            catalogue.append(QJsonValue(int(flags)));
            continue;
        }
        const QByteArray rest = part.mid(1);
        const int bar = rest.indexOf('|');
        const QString version = QString::fromUtf8(bar < 0 ? rest : rest.left(bar));
        const QString changelog = QString::fromUtf8(bar < 0 ? QByteArray() : rest.mid(bar + 1));
        QJsonObject entry;
        if (flags & 0x01)
            entry.insert(QStringLiteral("firmware_version"),
                         (flags & 0x02) ? QJsonValue(version.size()) : QJsonValue(version));
        if (flags & 0x04)
            entry.insert(QStringLiteral("firmware_changelog"),
                         (flags & 0x08) ? QJsonValue(QString::fromLatin1(rest.toBase64()))
                                        : QJsonValue(changelog));
        if (flags & 0x10)
            entry.insert(QStringLiteral("firmware_force"),
                         (flags & 0x20) ? QJsonValue(bool(flags & 0x40)) : QJsonValue(changelog));
        catalogue.append(entry);
    }
    return catalogue;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), int(size));

    const QJsonObject object = parseJsonObject(body);
    const QJsonObject file = firmwareFileReply(body);
    const QJsonObject link = linkIdReply(body);
    check(file.isEmpty() || (file == object && file.contains(QStringLiteral("fw_file"))));
    check(link.isEmpty() || (link == object && link.contains(QStringLiteral("link_id"))));

    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isArray())
        readCatalogue(document.array());
    readCatalogue(catalogueFrom(body));
    return 0;
}
