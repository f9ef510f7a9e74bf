#pragma once

#include "blelinkcommandpacket.h"

#include "gattcontroller.h"

#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QList>
#include <QLowEnergyController>
#include <QObject>
#include <QPointer>
#include <QTimer>

class BleBackend;
class BleService;


// The GATT client of one link family: it owns the controller of the current connection and
// runs the chain connect → discover services → make the family's service objects → (the
// family) discover details and turn the "communication" notification on. The family's
// differences are the hooks below.
class BleLinkCommunication : public QObject
{
    Q_OBJECT
public:
    explicit BleLinkCommunication(BleBackend& backend, QObject* parent = nullptr);
    ~BleLinkCommunication() override;

    virtual void connectToDevice(const QBluetoothDeviceInfo& device);
    virtual void disconnectFromDevice();
    virtual void writePacket(const BleLinkCommandPacket& packet);
    virtual void readCharacteristic(const QString& name);

    int connectionTime = -1;
    int responseTime = -1;

    // The stopwatch's interval; it is never meant to run out.
    static constexpr int stopwatchMs = 16777216;

signals:
    void connectionError(QString e);
    void disconnected();
    void serviceCharacteristicDataChanged(QString ch, QByteArray data);
    void requestPinAuthorization();
    void finishConnectionProcedure(bool support);
    void updateConnectionTime(int connectionTime, int responseTime);

public slots:
    void onDeviceConnected();
    void onErrorReceived(QLowEnergyController::Error error);
    void onServiceDiscovered(QBluetoothUuid uuid);
    void onDiscoveryFinished();
    virtual void onDeviceDisconnected();

protected:
    // The family's GATT services, each wired to this object by the family.
    virtual QList<BleService*> familyServices() const = 0;
    // Discovery has ended: the family checks its services and goes on.
    virtual void onFamilyDiscoveryFinished() = 0;
    // The text a family gives its errors (some prefix the time and their name).
    virtual QString errorText(const QString& text) const { return text; }
    // After a controller error has been reported (some families disconnect).
    virtual void afterControllerError() {}

    // Milliseconds on the stopwatch since it last started.
    int elapsedMs() const;
    void restartStopwatch();
    GattController* currentController() const { return controller; }
    void reportError(const QString& text) { emit connectionError(errorText(text)); }

private:
    // Cuts an old controller off, asks it to disconnect and deletes it once it has returned.
    void retireController();

    BleBackend& backend;
    QPointer<GattController> controller;
    QTimer stopwatch;
};
