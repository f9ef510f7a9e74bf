#pragma once

#include <QString>

// inbox.db: one row per message id ever received with its read state (0 unread, 1 read). An
// SQLite connection of its own name; every value is bound. A database that does not open
// leaves the object usable: every step is skipped.
class InboxDatabase
{
public:
    // Opens (and creates) the file at path under the connection name, making its folder when
    // it is missing, and creates the table.
    InboxDatabase(const QString& connectionName, const QString& path);
    // Closes the database and lets go of the connection.
    ~InboxDatabase();
    InboxDatabase(const InboxDatabase&) = delete;
    InboxDatabase& operator=(const InboxDatabase&) = delete;

    bool isOpen() const;

    // Whether the message has a row; its read state in *read when it has.
    bool readState(qint64 id, bool* read) const;
    // A row for a message received for the first time, unread.
    void insertUnread(qint64 id);
    // The read state of the message's row; an id without a row changes nothing.
    void setReadState(qint64 id, bool read);

private:
    const QString connectionName;
};
