#include "oemdatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

namespace {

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
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    database.setDatabaseName(path);
    if (database.open())
        createTables();
}

OemDatabase::~OemDatabase()
{
    {
        QSqlDatabase database = QSqlDatabase::database(connectionName, false);
        if (database.isOpen())
            database.close();
    }
    // No handle of the connection is left once the block above ends.
    QSqlDatabase::removeDatabase(connectionName);
}

bool OemDatabase::isOpen() const
{
    return QSqlDatabase::database(connectionName, false).isOpen();
}

void OemDatabase::createTables()
{
    QSqlDatabase database = QSqlDatabase::database(connectionName, false);
    for (const char* definition : tableDefinitions) {
        QSqlQuery query(database);
        if (!query.exec(QString::fromLatin1(definition)))
            qWarning() << "oem.db:" << query.lastError().text();
    }
}

qint64 OemDatabase::lastUpdateTime() const
{
    if (!isOpen())
        return 0;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral("SELECT MAX(timestamp) FROM producent_data"));
    if (!run(query) || !query.next())
        return 0;
    return query.value(0).toLongLong();
}

void OemDatabase::storeProducent(qint64 producentId, qint64 timestamp)
{
    if (!isOpen())
        return;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO producent_data (id, timestamp) "
                                 "VALUES (?, ?)"));
    query.addBindValue(producentId);
    query.addBindValue(timestamp);
    run(query);
}

void OemDatabase::storeReplica(qint64 producentId, qint64 replicaId, const QString& name)
{
    if (!isOpen())
        return;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO replica_data "
                                 "(producent_id, replica_id, name) VALUES (?, ?, ?)"));
    query.addBindValue(producentId);
    query.addBindValue(replicaId);
    query.addBindValue(name);
    run(query);
}

QString OemDatabase::replicaName(qint64 producentId, qint64 replicaId) const
{
    if (!isOpen())
        return QString();
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral("SELECT name FROM replica_data "
                                 "WHERE producent_id = ? AND replica_id = ?"));
    query.addBindValue(producentId);
    query.addBindValue(replicaId);
    if (!run(query) || !query.next())
        return QString();
    return query.value(0).toString();
}

void OemDatabase::storeSerialNumber(const QString& serialNumber, qint64 producentId,
                                    qint64 replicaId)
{
    if (!isOpen())
        return;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO serial_numbers_data "
                                 "(serial_number, producent_id, replica_id) VALUES (?, ?, ?)"));
    query.addBindValue(serialNumber);
    query.addBindValue(producentId);
    query.addBindValue(replicaId);
    run(query);
}

int OemDatabase::serialNumberValue(const QString& serialNumber, const QString& column) const
{
    // The column name comes from this fixed choice, never from the caller's text.
    QString statement;
    if (column == QLatin1String("producent_id"))
        statement = QStringLiteral("SELECT producent_id FROM serial_numbers_data "
                                   "WHERE serial_number = ?");
    else if (column == QLatin1String("replica_id"))
        statement = QStringLiteral("SELECT replica_id FROM serial_numbers_data "
                                   "WHERE serial_number = ?");
    if (statement.isEmpty() || !isOpen())
        return 0;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(statement);
    query.addBindValue(serialNumber);
    if (!run(query) || !query.next())
        return 0;
    return query.value(0).toInt();
}
