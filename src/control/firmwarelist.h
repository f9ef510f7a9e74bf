#pragma once

#include "firmwarelistitem.h"

#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

// One catalogue element that names a valid version, as the lists take it.
struct FirmwareCatalogueEntry
{
    FirmwareVersion version;
    QString changelog;
    int listVersion = 0; // the element's "version" key; 0 when absent or not a number
};

// The elements of a firmware catalogue that carry a valid "firmware_version", in array order.
// Anything else (non-objects, missing or invalid versions) is left out.
QList<FirmwareCatalogueEntry> readFirmwareCatalogue(const QJsonArray& catalogue);

// An ordered list of offered firmware, newest first, that owns its items.
class FirmwareList
{
public:
    FirmwareList() = default;
    ~FirmwareList();
    FirmwareList(const FirmwareList&) = delete;
    FirmwareList& operator=(const FirmwareList&) = delete;

    // installedText marks the entry whose version reads the same ("-" form).
    void append(const FirmwareCatalogueEntry& entry, const QString& installedText);
    // Newest first; entries of equal version keep their catalogue order.
    void sort();
    void clear();

    bool isEmpty() const { return items.isEmpty(); }
    int size() const { return items.size(); }
    const FirmwareListItem* at(int index) const { return items.at(index); }
    // The version of an entry in the "-" form (or formatted with holder); "n/a" outside the list.
    QString versionText(int index, const QString& holder = QStringLiteral("-")) const;
    // The installed version is below the first (newest) entry.
    bool offersUpdateOver(const FirmwareVersion& installed) const;
    QVariant toVariant() const;

private:
    QList<FirmwareListItem*> items;
};

// The time left of an upload as the pages show it: t = count x (1 - progress) x interval
// / 1000 + offset, truncated to whole seconds; lessThanMinHolder for t up to lessThanMinLimit,
// otherwise minHolder with t / 60 + 1 minutes.
QString uploadTimeEstimate(int count, double progress, int msInterval, int offsetSeconds,
                           int lessThanMinLimit, const QString& minHolder,
                           const QString& lessThanMinHolder);
