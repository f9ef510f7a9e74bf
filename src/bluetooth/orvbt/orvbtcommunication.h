#pragma once

#include "blelinkcommunication.h"
#include "bleservice.h"

#include <QTimer>

// The GATT client of the Orvik Bluetooth unit. Its main program offers the device
// information, update and command services: details of the device information and command
// services, the "communication" notification, the PIN, then the update service's details end
// the procedure. In its update mode only the update service answers, and its details end the
// procedure at once, without PIN.
class OrvBtCommunication : public BleLinkCommunication
{
    Q_OBJECT
public:
    explicit OrvBtCommunication(BleBackend& backend, QObject* parent = nullptr);

    // The ATT MTU the family assumes on every link.
    static constexpr int assumedMtu = 23;

    BleService DeviceInformationService;
    BleService OtaService;
    BleService NortakService;

    // A disconnection still deferred belongs to the link this connection replaces (which is
    // told to disconnect as it is retired): it does not reach the new one.
    void connectToDevice(const QBluetoothDeviceInfo& device) override;
    // Disconnects on the next pass of the event loop (through the disconnection-delay timer).
    void disconnectFromDevice() override;
    // To the command service when it has the characteristic, else to the update service; a
    // packet that awaits no reply (timeout -1) awaits its write instead.
    void writePacket(const BleLinkCommandPacket& packet) override;
    // The PIN was accepted: the response time is taken and the update service's details follow.
    void finishPinAuthorization();

signals:
    void characteristicDataWritten();
    void writeWithNoResponseFinished();
    void finishConnectionProcedure(bool mainProgramAvailable, int mtu);

public slots:
    void onDeviceInformationServiceControllerDiscovered();
    void onOTAServiceControllerDiscovered();
    void onNORTAKServiceControllerDiscovered();
    void onDisconnectionDelayTimerTimeout();
    void onDeviceDisconnected() override;

protected:
    QList<BleService*> familyServices() const override;
    void onFamilyDiscoveryFinished() override;
    QString errorText(const QString& text) const override;
    void afterControllerError() override;

private:
    // The current time and the class's name in front of a text.
    static QString stamped(const QString& text);

    QTimer disconnectionDelayTimer;
};
