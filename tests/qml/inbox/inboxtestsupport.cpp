/*
 * Accesses the inbox_data table of inbox.db in the application's data folder. Both invokable
 * methods hand a lambda to withDatabase, which opens a connection, runs the lambda and removes the
 * connection again.
 */
#include "inboxtestsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <utility>

namespace {

const QString connectionName = QStringLiteral("inbox-earlier-run");

QString databasePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // SQLite creates a missing file but not a missing folder.
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("inbox.db"));
}

// Runs work on an open connection of its own, then lets go of it.
template <typename Work>
auto withDatabase(Work work) -> decltype(work(std::declval<QSqlDatabase&>()))
{
    using Result = decltype(work(std::declval<QSqlDatabase&>()));
    // What the caller gets when the database does not open: false or 0.
    Result result{};
    {
        // removeDatabase needs every handle and query on the connection gone, hence the inner
        // scope.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        database.setDatabaseName(databasePath());
        if (database.open())
            result = work(database);
        database.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    return result;
}

void registerInboxTestSupport()
{
    qmlRegisterSingletonType<InboxTestSupport>(
        "InboxTestSupport", 1, 0, "InboxTestSupport",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new InboxTestSupport; });
}

} // namespace

InboxTestSupport::InboxTestSupport(QObject* parent) : QObject(parent) {}

bool InboxTestSupport::markReadInEarlierRun(const QVariantList& ids)
{
    return withDatabase([&ids](QSqlDatabase& database) {
        QSqlQuery query(database);
        // With this constraint an id already present keeps its old row, and the insert still
        // succeeds.
        bool done = query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS inbox_data(id INTEGER, "
                                              "read_status INTEGER, UNIQUE(id) ON CONFLICT IGNORE)"));
        for (const QVariant& id : ids) {
            query.prepare(QStringLiteral("INSERT INTO inbox_data(id, read_status) VALUES(?, 1)"));
            query.addBindValue(id.toInt());
            // exec() stands first so that the remaining ids are tried after a failure.
            done = query.exec() && done;
        }
        return done;
    });
}

int InboxTestSupport::storedReadState(int id) const
{
    const int state = withDatabase([id](QSqlDatabase& database) {
        QSqlQuery query(database);
        query.prepare(QStringLiteral("SELECT read_status FROM inbox_data WHERE id = ?"));
        query.addBindValue(id);
        // Shifted by one so that 0 can mean "no row" or "not opened": a stored 1 travels as 2 and
        // returns as 1, while 0 returns as -1.
        return query.exec() && query.next() ? query.value(0).toInt() + 1 : 0;
    });
    return state - 1;
}

Q_COREAPP_STARTUP_FUNCTION(registerInboxTestSupport)
