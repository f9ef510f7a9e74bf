#pragma once

#include <QObject>
#include <QVariantList>

// inbox.db as an earlier run of the program left it, for the inbox page's tests: the QML
// singleton InboxTestSupport (module "InboxTestSupport" 1.0). It reads and writes the file
// through a connection of its own, as another run would.
class InboxTestSupport : public QObject
{
    Q_OBJECT
public:
    explicit InboxTestSupport(QObject* parent = nullptr);

    // Rows (id, 1) for messages read in an earlier run; false when the file does not open.
    Q_INVOKABLE bool markReadInEarlierRun(const QVariantList& ids);
    // The stored read_status of the message; -1 without a row.
    Q_INVOKABLE int storedReadState(int id) const;
};
