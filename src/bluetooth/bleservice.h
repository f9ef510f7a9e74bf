#pragma once

#include "gattcharacteristic.h"

#include <QByteArray>
#include <QList>
#include <QLowEnergyService>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QTimer>

class GattService;

// One GATT service of the remote device, known by its UUID and by names for its
// characteristics: it turns notifications on, reads and writes characteristics by name and
// reports incoming values by name. The service object comes from the controller once the
// service is discovered and goes with the connection.
class BleService : public QObject
{
    Q_OBJECT
public:
    // UUIDs as text, lower case in braces.
    BleService(const QString& serviceUuid, const QMap<QString, QString>& characteristics);
    ~BleService() override;

    const QString serviceUuid;
    const QMap<QString, QString> characteristics;

    // Takes the service object, releasing one it held; true when it is not null.
    bool setService(GattService* service);
    void releaseService();
    bool hasService() const { return service != nullptr; }

    void discoverDetails();
    void enableAllNotifications();
    bool enableNotification(const QString& name);
    void read(const QString& name);
    void write(const QString& name, const QByteArray& bytes, bool awaitWritten);
    bool hasCharacteristic(const QString& name) const;

    // How long a write without response waits before it counts as written.
    static constexpr int writeWithoutResponseMs = 200;
    // Writes of at most this many bytes may go without response.
    static constexpr int shortWriteBytes = 20;

signals:
    void serviceDiscovered();
    void characteristicDataUpdated(QString characteristic, QByteArray data);
    void characteristicDataWritten();
    void error(QString e);

public slots:
    void onServiceStateChanged(QLowEnergyService::ServiceState s);
    void onServiceError(QLowEnergyService::ServiceError e);
    void onCharacteristicChanged(GattCharacteristic c, QByteArray value);
    void onCharacteristicRead(GattCharacteristic c, QByteArray value);
    void onCharacteristicWritten(GattCharacteristic c, QByteArray value);

private:
    void onWriteTimeout();
    // The first characteristic, in the service's order, whose UUID is the one the map gives
    // the name (and that passes the test); -1 when none.
    int find(const QString& name, bool needsValid = false, bool needsDescriptor = false) const;
    QString nameOf(const GattCharacteristic& c) const;
    void connectOnce(QMetaObject::Connection connection);

    GattService* service = nullptr;
    bool awaitWritten = false;
    QTimer writeTimer;
    QList<QMetaObject::Connection> connections;
};
