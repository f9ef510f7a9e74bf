/*
 * Holds the producer, replica and serial-number tables of one SQLite file behind a named Qt
 * connection, which the constructor opens and the destructor removes. If the file cannot be opened
 * the object stays usable: lookups give 0 or an empty string, and writes do nothing or report
 * false. The two inserts used for producer answers are prepared once and kept, while the other
 * methods build a query per call. The caller groups the inserts of an answer with
 * beginTransaction(), commit() and rollback().
 */
#include "oemdatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

namespace {

// Run at every successful opening, hence IF NOT EXISTS. The unique keys make a second insert
// replace the first row. For replicas the key is the pair, so replica 2 of producer 7 and replica
// 2 of producer 9 are separate rows.
const char* const tableDefinitions[] = {
    "CREATE TABLE IF NOT EXISTS producent_data (id INTEGER UNIQUE ON CONFLICT REPLACE, "
    "timestamp INTEGER)",
    "CREATE TABLE IF NOT EXISTS replica_data (producent_id INTEGER, replica_id INTEGER, "
    "name TEXT, UNIQUE (producent_id, replica_id) ON CONFLICT REPLACE)",
    "CREATE TABLE IF NOT EXISTS serial_numbers_data (serial_number VARCHAR(10) "
    "UNIQUE ON CONFLICT REPLACE, producent_id INTEGER, replica_id INTEGER)",
};

// Runs a prepared statement with its bound values; false (with a warning) when it fails.
bool run(QSqlQuery& query)
{
    if (query.exec())
        return true;
    qWarning() << "oem.db:" << query.lastError().text();
    return false;
}

} // namespace

OemDatabase::OemDatabase(const QString& connectionName, const QString& path)
    : connectionName(connectionName)
{
    // The name must be unique among the open connections: Qt replaces an existing connection when
    // another is added under the same name.
    handle = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    handle.setDatabaseName(path);
    if (handle.open())
        createTables();
}

OemDatabase::~OemDatabase()
{
    // The kept statements refer to the connection, so they have to be gone before it is closed and
    // removed; Qt would otherwise warn that the connection is still in use.
    producentInsert.reset();
    replicaInsert.reset();
    if (handle.isOpen())
        handle.close();
    // No handle of the connection is left before it is removed.
    handle = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
}

bool OemDatabase::isOpen() const
{
    return handle.isOpen();
}

QSqlQuery& OemDatabase::prepared(std::unique_ptr<QSqlQuery>& slot, const QString& statement)
{
    // The text counts just on the first call for a slot and is ignored after that, so each slot
    // must belong to one fixed statement. The returned reference stays valid until the slot is
    // reset in the destructor.
    if (!slot) {
        slot = std::make_unique<QSqlQuery>(handle);
        slot->prepare(statement);
    }
    return *slot;
}

void OemDatabase::createTables()
{
    QSqlDatabase database = handle;
    for (const char* definition : tableDefinitions) {
        QSqlQuery query(database);
        // A failed definition is logged and the others are still tried; the connection stays open,
        // and statements on the missing table then fail one by one in run().
        if (!query.exec(QString::fromLatin1(definition)))
            qWarning() << "oem.db:" << query.lastError().text();
    }
}

qint64 OemDatabase::lastUpdateTime() const
{
    if (!isOpen())
        return 0;
    QSqlQuery query(handle);
    query.prepare(QStringLiteral("SELECT MAX(timestamp) FROM producent_data"));
    if (!run(query) || !query.next())
        return 0;
    // On an empty table MAX still yields one row, holding NULL, which converts to 0. With send
    // times 100 and 250 the result is 250.
    return query.value(0).toLongLong();
}

bool OemDatabase::beginTransaction()
{
    // False for a closed database as well as for a failed start, so the caller must not write
    // after it.
    return isOpen() && handle.transaction();
}

bool OemDatabase::commit()
{
    // A failure is just reported here; ending the transaction with rollback() is left to the
    // caller.
    if (handle.commit())
        return true;
    qWarning() << "oem.db:" << handle.lastError().text();
    return false;
}

void OemDatabase::rollback()
{
    handle.rollback();
}

bool OemDatabase::storeProducent(qint64 producentId, qint64 timestamp)
{
    if (!isOpen())
        return false;
    QSqlQuery& query = prepared(producentInsert,
                                QStringLiteral("INSERT OR REPLACE INTO producent_data (id, timestamp) "
                                               "VALUES (?, ?)"));
    // The statement is reused, so every position is bound again before each run; a skipped one
    // would keep the value of the previous row.
    query.bindValue(0, producentId);
    query.bindValue(1, timestamp);
    return run(query);
}

bool OemDatabase::storeReplica(qint64 producentId, qint64 replicaId, const QString& name)
{
    if (!isOpen())
        return false;
    // Touches the row of this one pair: storing 7, 2 again changes its name and leaves the other
    // replicas of producer 7 alone.
    QSqlQuery& query = prepared(replicaInsert,
                                QStringLiteral("INSERT OR REPLACE INTO replica_data "
                                               "(producent_id, replica_id, name) VALUES (?, ?, ?)"));
    query.bindValue(0, producentId);
    query.bindValue(1, replicaId);
    query.bindValue(2, name);
    return run(query);
}

QString OemDatabase::replicaName(qint64 producentId, qint64 replicaId) const
{
    if (!isOpen())
        return QString();
    QSqlQuery query(handle);
    query.prepare(QStringLiteral("SELECT name FROM replica_data "
                                 "WHERE producent_id = ? AND replica_id = ?"));
    query.addBindValue(producentId);
    query.addBindValue(replicaId);
    // A failed query and a missing row both end in the empty string; the failure is also logged by
    // run().
    if (!run(query) || !query.next())
        return QString();
    return query.value(0).toString();
}

void OemDatabase::storeSerialNumber(const QString& serialNumber, qint64 producentId,
                                    qint64 replicaId)
{
    if (!isOpen())
        return;
    QSqlQuery query(handle);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO serial_numbers_data "
                                 "(serial_number, producent_id, replica_id) VALUES (?, ?, ?)"));
    query.addBindValue(serialNumber);
    query.addBindValue(producentId);
    query.addBindValue(replicaId);
    // The result is dropped: a failure shows up as a warning in the log and the caller is not
    // told.
    run(query);
}

int OemDatabase::serialNumberValue(const QString& serialNumber, const QString& column) const
{
    // The column name comes from this fixed choice, never from the caller's text.
    QString statement;
    // A placeholder can stand for a value but not for a column name, so each column has its own
    // complete statement. Any other column leaves the text empty and gives 0 below.
    if (column == QLatin1String("producent_id"))
        statement = QStringLiteral("SELECT producent_id FROM serial_numbers_data "
                                   "WHERE serial_number = ?");
    else if (column == QLatin1String("replica_id"))
        statement = QStringLiteral("SELECT replica_id FROM serial_numbers_data "
                                   "WHERE serial_number = ?");
    if (statement.isEmpty() || !isOpen())
        return 0;
    QSqlQuery query(handle);
    query.prepare(statement);
    query.addBindValue(serialNumber);
    // An unknown serial number gives 0, which the caller cannot tell from a stored 0.
    if (!run(query) || !query.next())
        return 0;
    return query.value(0).toInt();
}
