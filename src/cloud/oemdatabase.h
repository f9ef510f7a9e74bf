#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <memory>

// oem.db: the producers the cloud has described (their ids with the send time of the answer
// that delivered them), their replicas' names, and the producer and replica ids read from
// units, by serial number. An SQLite connection of its own name; every value is bound.
//
// A database that does not open leaves the object usable: writes are skipped, lookups answer
// 0 or the empty text.
class OemDatabase
{
public:
    // Opens (and creates) the database file at path under the connection name, and creates
    // the missing tables.
    OemDatabase(const QString& connectionName, const QString& path);
    // Closes the database and lets go of the connection.
    ~OemDatabase();
    OemDatabase(const OemDatabase&) = delete;
    OemDatabase& operator=(const OemDatabase&) = delete;

    bool isOpen() const;

    // The largest timestamp of the stored producers; 0 without one or without a database.
    qint64 lastUpdateTime() const;
    // One producer, replacing the row of the same id; false when the statement fails or
    // there is no database.
    bool storeProducent(qint64 producentId, qint64 timestamp);
    // One replica's name, replacing the row of the same producer and replica; false when the
    // statement fails or there is no database.
    bool storeReplica(qint64 producentId, qint64 replicaId, const QString& name);

    // One transaction around the writes of an answer: begin, then commit or roll back.
    bool beginTransaction();
    bool commit();
    void rollback();
    // The stored name; empty when none is stored.
    QString replicaName(qint64 producentId, qint64 replicaId) const;

    // The producer and replica read from the unit with this serial number, replacing the row
    // of that serial number.
    void storeSerialNumber(const QString& serialNumber, qint64 producentId, qint64 replicaId);
    // The stored producer ("producent") or replica ("replica") of the serial number; 0 for
    // another column name, an unknown serial number or without a database.
    int serialNumberValue(const QString& serialNumber, const QString& column) const;

private:
    void createTables();
    // The statement in slot, prepared on first use and kept for the connection's life, so
    // that the thousands of inserts of one answer are compiled once.
    QSqlQuery& prepared(std::unique_ptr<QSqlQuery>& slot, const QString& statement);

    const QString connectionName;
    // The connection's handle, held for the object's life (looked up once, not per statement).
    QSqlDatabase handle;
    std::unique_ptr<QSqlQuery> producentInsert;
    std::unique_ptr<QSqlQuery> replicaInsert;
};
