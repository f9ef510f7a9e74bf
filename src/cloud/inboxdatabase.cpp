/*
 * Keeps message read states in an SQLite table reached through a named Qt connection. The
 * constructor registers and opens that connection, and the other methods fetch a handle by name
 * for each call. No handle is stored as a member, since Qt expects none to remain when the
 * connection is removed. Qt also ties a connection to the thread that created it, so calls belong
 * on that thread.
 */
#include "inboxdatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

namespace {

bool run(QSqlQuery& query)
{
    if (query.exec())
        return true;
    qWarning() << "inbox.db:" << query.lastError().text();
    return false;
}

} // namespace

InboxDatabase::InboxDatabase(const QString& connectionName, const QString& path)
    : connectionName(connectionName)
{
    // The application-data folder does not exist before anything else of the program wrote
    // there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    database.setDatabaseName(path);
    // The connection stays registered even when opening fails; later calls see it closed, and the
    // destructor still removes it.
    if (!database.open())
        return;
    QSqlQuery query(database);
    // The conflict clause protects existing states: inserting id 7 again after it was marked read
    // is silently ignored, and its row keeps 1.
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS inbox_data(id INTEGER, "
                                   "read_status INTEGER, UNIQUE(id) ON CONFLICT IGNORE)")))
        qWarning() << "inbox.db:" << query.lastError().text();
}

InboxDatabase::~InboxDatabase()
{
    {
        // Passing false stops Qt from opening a closed database merely to look it up.
        QSqlDatabase database = QSqlDatabase::database(connectionName, false);
        if (database.isOpen())
            database.close();
    }
    // No handle of the connection is left once the block above ends.
    QSqlDatabase::removeDatabase(connectionName);
}

bool InboxDatabase::isOpen() const
{
    return QSqlDatabase::database(connectionName, false).isOpen();
}

bool InboxDatabase::readState(qint64 id, bool* read) const
{
    if (!isOpen())
        return false;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral("SELECT read_status FROM inbox_data WHERE id = ?"));
    query.addBindValue(id);
    // A fresh result is positioned before its first row, so next() must succeed before value() is
    // used; on failure *read keeps the caller's value.
    if (!run(query) || !query.next())
        return false;
    *read = query.value(0).toLongLong() != 0;
    return true;
}

void InboxDatabase::insertUnread(qint64 id)
{
    if (!isOpen())
        return;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral("INSERT INTO inbox_data(id, read_status) VALUES(?, ?)"));
    query.addBindValue(id);
    query.addBindValue(0);
    run(query);
}

void InboxDatabase::setReadState(qint64 id, bool read)
{
    if (!isOpen())
        return;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral("UPDATE inbox_data SET read_status=:state WHERE id=:id"));
    query.bindValue(QStringLiteral(":state"), read ? 1 : 0);
    query.bindValue(QStringLiteral(":id"), id);
    run(query);
}
