/*
 * Keeps requests in a plain list while their indexes run on across clear(). The dropped count is
 * the bridge: append() adds it to the list position and find() subtracts it again, so both rely on
 * clear() raising it.
 */
#include "cloudrequestlog.h"

#include <QStringList>

QByteArray CloudRequestRecord::header(const QByteArray& name) const
{
    for (const auto& pair : headers) {
        if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
            return pair.second;
    }
    return QByteArray();
}

QString CloudRequestRecord::formValue(const QString& key) const
{
    for (const auto& pair : form) {
        if (pair.first == key)
            return pair.second;
    }
    return QString();
}

// Tells a key sent with an empty value from a missing one, which formValue() cannot.
bool CloudRequestRecord::hasFormKey(const QString& key) const
{
    for (const auto& pair : form) {
        if (pair.first == key)
            return true;
    }
    return false;
}

int CloudRequestLog::append(CloudRequestRecord record)
{
    record.index = dropped + list.size();
    list.append(record);
    return record.index;
}

// After five entries are cleared, index 7 is position 2 and index 4 gives null. The pointer holds
// until the next append() or clear().
CloudRequestRecord* CloudRequestLog::find(int index)
{
    const int position = index - dropped;
    return position >= 0 && position < list.size() ? &list[position] : nullptr;
}

void CloudRequestLog::clear()
{
    dropped += list.size();
    list.clear();
    maxOpen = 0;
}

QList<CloudRequestRecord> CloudRequestLog::requests(const QString& kind) const
{
    QList<CloudRequestRecord> selected;
    for (const CloudRequestRecord& record : list) {
        if (kind.isEmpty() || record.kind == kind)
            selected.append(record);
    }
    return selected;
}

QStringList CloudRequestLog::kinds() const
{
    QStringList names;
    for (const CloudRequestRecord& record : list)
        names.append(record.kind);
    return names;
}

void CloudRequestLog::noteOpen(int open)
{
    maxOpen = qMax(maxOpen, open);
}
