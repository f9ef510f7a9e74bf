#pragma once

#include "paireddevicestore.h"

#include <QObject>
#include <QSet>
#include <QString>

class CredentialStore;

// The remembered Bluetooth devices of the program: one row per device in the table
// bluetooth_paired of app.db (SQLite connection "app"), its PIN in the protected credential
// store under pinKey(address), never in the file. The pin column is written empty; a row that
// an older version wrote with its PIN there has the PIN moved into the credential store when
// it is listed, and the column is emptied only once the credential store has taken it.
class AppDbPairedDeviceStore : public QObject, public PairedDeviceStore
{
    Q_OBJECT
public:
    static constexpr const char* connectionName = "app";

    // Opens folder/app.db, creating the folder and the file when missing. A file that does not
    // open (or a connection "app" already in use) leaves the store closed.
    AppDbPairedDeviceStore(CredentialStore& credentials, const QString& folder,
                           QObject* parent = nullptr);
    ~AppDbPairedDeviceStore() override;

    // The key of a device's PIN in the credential store.
    static QString pinKey(const QString& address);
    // app.db in the program's application-data folder.
    static QString defaultFolder();

    bool isOpen() const override { return open; }
    QList<PairedDevice> devices() override;
    bool add(const PairedDevice& device) override;
    void remove(const QString& address) override;
    void readPin(const QString& address, QObject* context, PinCallback done) override;

signals:
    // A PIN that was to be remembered could not be stored: its row is gone again.
    void pinNotStored(QString address);

private:
    void moveLegacyPin(const QString& address, const QString& pin);
    // The pin column of the address's row; no value when there is no such row.
    bool legacyPin(const QString& address, QString& pin) const;
    void deleteRow(const QString& address);

    CredentialStore& credentials;
    bool ownsConnection = false;
    bool open = false;
    // Addresses whose legacy PIN is on its way into the credential store.
    QSet<QString> moving;
};
