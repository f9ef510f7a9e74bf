/*
 * Keeps one SQLite row per paired device and hands the PINs to the credential store, whose results
 * come back through callbacks. A row can therefore exist before its PIN is stored: add() inserts
 * the row first and deletes it again if the PIN write fails. devices() starts moving the PINs it
 * still finds in rows, and until such a move is done readPin() answers from the row. The public
 * operations check open, which stays false unless the constructor opened the file and made sure of
 * the table.
 */
#include "appdbpaireddevicestore.h"

#include "credentialstore.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>
#include <QtDebug>

namespace {

QSqlDatabase database()
{
    // The false argument keeps Qt from opening a closed connection as a side effect of looking it
    // up.
    return QSqlDatabase::database(QString::fromLatin1(AppDbPairedDeviceStore::connectionName),
                                  false);
}

// Runs a prepared statement with its bound values; false (with a warning naming no value)
// when it fails.
bool run(QSqlQuery& query)
{
    if (query.exec())
        return true;
    qWarning() << "app.db:" << query.lastError().text();
    return false;
}

} // namespace

AppDbPairedDeviceStore::AppDbPairedDeviceStore(CredentialStore& credentials, const QString& folder,
                                               QObject* parent)
    : QObject(parent), credentials(credentials)
{
    const QString name = QString::fromLatin1(connectionName);
    if (QSqlDatabase::contains(name)) {
        qWarning("app.db: the connection \"%s\" is in use already", connectionName);
        // ownsConnection is still false here, so the destructor leaves the other user's connection
        // alone.
        return;
    }
    QDir().mkpath(folder);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    // Set before open() is tried, so that the destructor also removes a connection whose file did
    // not open.
    ownsConnection = true;
    db.setDatabaseName(QDir(folder).filePath(QStringLiteral("app.db")));
    if (!db.open())
        return;
    QSqlQuery create(db);
    // ON CONFLICT IGNORE lets a second insert of the same address succeed without changing a row,
    // so add() has to look at the row count as well.
    open = create.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS bluetooth_paired(address TEXT NOT NULL, device_name TEXT NOT "
        "NULL, serial_number TEXT NOT NULL, pin TEXT NOT NULL, device_type INTEGER NOT NULL, "
        "UNIQUE(address) ON CONFLICT IGNORE)"));
    if (!open)
        qWarning() << "app.db:" << create.lastError().text();
}

AppDbPairedDeviceStore::~AppDbPairedDeviceStore()
{
    if (!ownsConnection)
        return;
    {
        QSqlDatabase db = database();
        if (db.isOpen())
            db.close();
    }
    // No handle of the connection is left once the block above ends.
    QSqlDatabase::removeDatabase(QString::fromLatin1(connectionName));
}

QString AppDbPairedDeviceStore::pinKey(const QString& address)
{
    return QStringLiteral("BluetoothPin/") + address;
}

QString AppDbPairedDeviceStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Lists type, name and address only; the PIN and the serial number are not filled in. A closed
// store or a failed query gives an empty list.
QList<PairedDevice> AppDbPairedDeviceStore::devices()
{
    QList<PairedDevice> rows;
    if (!open)
        return rows;
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral(
            "SELECT device_type, device_name, address, pin FROM bluetooth_paired;")) ||
        !run(query))
        return rows;
    // PINs found in rows are collected first and moved after query.finish(), so that no update of
    // the table runs while it is still being read.
    QList<QPair<QString, QString>> legacy;
    while (query.next()) {
        PairedDevice device;
        device.typeId = query.value(0).toInt();
        device.name = query.value(1).toString();
        device.address = query.value(2).toString();
        const QString pin = query.value(3).toString();
        if (!pin.isEmpty())
            legacy.append({device.address, pin});
        rows.append(device);
    }
    query.finish();
    for (const auto& entry : qAsConst(legacy))
        moveLegacyPin(entry.first, entry.second);
    return rows;
}

void AppDbPairedDeviceStore::moveLegacyPin(const QString& address, const QString& pin)
{
    if (moving.contains(address))
        return;
    // Entered before the write starts, so that the callback finds it to remove, and so that
    // listing the devices again meanwhile does not start a second write.
    moving.insert(address);
    credentials.write(
        pinKey(address), pin, this, [this, address, pin](CredentialStore::Status status) {
            moving.remove(address);
            // Until the credential store has the PIN, the row keeps it as the
            // older version wrote it.
            if (status != CredentialStore::Status::Ok || !open)
                return;
            QSqlQuery update(database());
            // The old PIN is part of the condition: a row that was given another value while the
            // write was under way is left as it is.
            update.prepare(
                QStringLiteral("UPDATE bluetooth_paired SET pin=? WHERE address=? AND pin=?"));
            // An empty but non-null string, because a null QString is bound as SQL NULL, which the
            // NOT NULL column refuses.
            update.addBindValue(QString(QLatin1String("")));
            update.addBindValue(address);
            update.addBindValue(pin);
            run(update);
        });
}

// True means that the row was inserted, not that the PIN is stored; a later failure of the PIN
// write is told by pinNotStored.
bool AppDbPairedDeviceStore::add(const PairedDevice& device)
{
    if (!open || device.address.isEmpty())
        return false;
    QSqlQuery insert(database());
    insert.prepare(QStringLiteral("INSERT INTO bluetooth_paired(address, device_name, "
                                  "serial_number, pin, device_type) VALUES(?, ?, ?, ?, ?)"));
    insert.addBindValue(device.address);
    insert.addBindValue(device.name);
    insert.addBindValue(device.serialNumber);
    insert.addBindValue(QString(QLatin1String("")));
    insert.addBindValue(device.typeId);
    // A known address affects 0 rows, so add() returns false before the credential write and the
    // remembered PIN is not overwritten.
    if (!run(insert) || insert.numRowsAffected() != 1)
        return false;
    // The callback keeps its own copy, as the caller's device may be gone when it runs.
    const QString address = device.address;
    credentials.write(pinKey(address), device.pin, this,
                      [this, address](CredentialStore::Status status) {
                          if (status == CredentialStore::Status::Ok)
                              return;
                          // A device that cannot be connected with its remembered PIN is
                          // not remembered.
                          deleteRow(address);
                          emit pinNotStored(address);
                      });
    return true;
}

// Deletes the row only; the PIN in the credential store is left to the caller.
void AppDbPairedDeviceStore::deleteRow(const QString& address)
{
    if (!open)
        return;
    QSqlQuery erase(database());
    erase.prepare(QStringLiteral("DELETE FROM bluetooth_paired WHERE address=:address"));
    erase.bindValue(QStringLiteral(":address"), address);
    run(erase);
}

void AppDbPairedDeviceStore::remove(const QString& address)
{
    if (!open)
        return;
    // With the row gone first, readPin() answers with an empty PIN for this address from here on.
    deleteRow(address);
    credentials.remove(pinKey(address));
}

// True with an empty pin means that the row exists and its PIN has to be read from the credential
// store; false covers both a failed query and a missing row.
bool AppDbPairedDeviceStore::legacyPin(const QString& address, QString& pin) const
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT pin FROM bluetooth_paired WHERE address=?"));
    query.addBindValue(address);
    if (!run(query) || !query.next())
        return false;
    pin = query.value(0).toString();
    return true;
}

// Calls done inside this call when the store is closed, the row is missing or the row still holds
// the PIN; otherwise the credential store's callback does it. An empty string stands for no PIN,
// whatever the reason.
void AppDbPairedDeviceStore::readPin(const QString& address, QObject* context, PinCallback done)
{
    QString pin;
    if (!open || !legacyPin(address, pin)) {
        done(QString());
        return;
    }
    // A row of an older version whose PIN has not moved yet: the row's PIN is the one.
    if (!pin.isEmpty()) {
        done(pin);
        return;
    }
    credentials.read(pinKey(address), context,
                     [done](CredentialStore::Status status, const QString& value) {
                         done(status == CredentialStore::Status::Ok ? value : QString());
                     });
}
