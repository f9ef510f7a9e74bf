/*
 * Turns a firmware catalogue into owned, ordered items, answers questions about them and estimates
 * the time left of an upload. Catalogue elements are filtered first, then appended one by one as
 * items. Appending does not order the list, so sort must follow before the first entry can count
 * as the newest, which offersUpdateOver relies on.
 */
#include "firmwarelist.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>

QList<FirmwareCatalogueEntry> readFirmwareCatalogue(const QJsonArray& catalogue)
{
    QList<FirmwareCatalogueEntry> entries;
    for (const QJsonValue& element : catalogue) {
        const QJsonObject object = element.toObject();
        // toObject gives an empty object for anything that is not one, so this check drops such
        // elements too.
        if (!object.contains(QStringLiteral("firmware_version")))
            continue;
        // The version is a text; a number such as 3.5 is no version, as the download path
        // would not know it either.
        FirmwareCatalogueEntry entry;
        entry.version = FirmwareVersion(object.value(QStringLiteral("firmware_version")).toString());
        if (!entry.version.valid)
            continue;
        if (object.contains(QStringLiteral("firmware_changelog"))) {
            QByteArray text = QByteArray::fromBase64(
                object.value(QStringLiteral("firmware_changelog")).toString().toLatin1());
            // The text ends at the first zero byte and the rest is dropped; without one, indexOf
            // gives -1 and the whole text is kept.
            const int end = text.indexOf('\0');
            if (end >= 0)
                text.truncate(end);
            entry.changelog = QString::fromUtf8(text);
        }
        entry.listVersion = object.value(QStringLiteral("version")).toInt(0);
        entries.append(entry);
    }
    return entries;
}

FirmwareList::~FirmwareList()
{
    clear();
}

void FirmwareList::append(const FirmwareCatalogueEntry& entry, const QString& installedText)
{
    // The item parses this text again, and installedText is in the same "-" form, so comparing the
    // texts is enough to find the installed entry.
    const QString text = entry.version.toString(QStringLiteral("-"));
    items.append(new FirmwareListItem(text, text == installedText, entry.changelog));
}

void FirmwareList::sort()
{
    std::stable_sort(items.begin(), items.end(),
                     [](const FirmwareListItem* a, const FirmwareListItem* b) {
                         // The operands are swapped to sort downwards: 3.5 goes before 3.4 because
                         // 3.4 < 3.5.
                         return b->version() < a->version();
                     });
}

void FirmwareList::clear()
{
    // Deleting leaves the pointers in the list, so it must be emptied as well. Objects handed out
    // earlier by toVariant are gone after this.
    qDeleteAll(items);
    items.clear();
}

QString FirmwareList::versionText(int index, const QString& holder) const
{
    if (index < 0 || index >= items.size())
        return QStringLiteral("n/a");
    return items.at(index)->version().toString(holder);
}

bool FirmwareList::offersUpdateOver(const FirmwareVersion& installed) const
{
    // The same version is no update. The empty check comes first because first() needs an entry.
    return !items.isEmpty() && installed < items.first()->version();
}

QVariant FirmwareList::toVariant() const
{
    // QML can use a list of QObject pointers as a model; the objects still belong to this list.
    QList<QObject*> objects;
    for (FirmwareListItem* item : items)
        objects.append(item);
    return QVariant::fromValue(objects);
}

QString uploadTimeEstimate(int count, double progress, int msInterval, int offsetSeconds,
                           int lessThanMinLimit, const QString& minHolder,
                           const QString& lessThanMinHolder)
{
    // With 100 blocks, progress 0.5, 200 ms and an offset of 20, this is 10 + 20 = 30 seconds;
    // above a limit of 19 that reads as 30 / 60 + 1 = 1 minute, while 60 seconds would read as 2.
    const double seconds = count * (1.0 - progress) * msInterval / 1000.0 + offsetSeconds;
    const long long t = static_cast<long long>(std::trunc(seconds));
    if (t <= lessThanMinLimit)
        return lessThanMinHolder;
    const QString minutes = QString::number(t / 60 + 1);
    // The pages ask with empty holders first; a holder without a placeholder stays as it is.
    return minHolder.contains(QLatin1String("%1")) ? minHolder.arg(minutes) : minHolder;
}
