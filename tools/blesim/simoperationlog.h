#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

// The time-stamped record of what the simulated peripherals saw and did.
struct SimLogEntry
{
    qint64 ms = 0;   // since the log started
    QString link;    // the link's number and peripheral, or "scan"
    QString text;
};

class SimOperationLog : public QObject
{
    Q_OBJECT
public:
    SimOperationLog();

    void add(const QString& link, const QString& text);
    QList<SimLogEntry> entries() const { return list; }
    // The entries whose text starts with the prefix, in order.
    QList<SimLogEntry> matching(const QString& prefix) const;
    void clear() { list.clear(); }

    static QString format(const SimLogEntry& entry);

signals:
    void logged(SimLogEntry entry);

private:
    QElapsedTimer clock;
    QList<SimLogEntry> list;
};
