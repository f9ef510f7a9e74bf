#pragma once

#include "blelinkcommandpacket.h"

#include <QBluetoothDeviceInfo>
#include <QByteArray>
#include <QObject>
#include <QTimer>

class BleLinkCommunication;

// The connection keeper of one link family: it keeps the device the user asked for, retries a
// failed connection attempt, collects notifications into replies and passes packets down to
// the GATT client.
class BleLinkCommunicationManager : public QObject
{
    Q_OBJECT
public:
    explicit BleLinkCommunicationManager(QObject* parent = nullptr);
    ~BleLinkCommunicationManager() override;

    void connectToDevice(const QBluetoothDeviceInfo& device);
    void disconnectFromDevice();
    // The attempt has reached its outcome: no retry follows, nor one already planned.
    void stopRetrying();

    BleLinkCommunication& linkCommunication() const { return *communication; }

    QBluetoothDeviceInfo device;
    BleLinkCommandPacket lastSentPacket;
    bool reconnectEnabled = false;
    int errorCount = 0;

    // Between a failed attempt and the next one; tests may shorten it.
    static constexpr int retryIntervalMs = 5000;
    static constexpr int reconnectDelayMs = 1000;
    void setRetryInterval(int ms) { retryInterval = ms; }
    bool retryPending() const { return retryTimer.isActive(); }

signals:
    void commandReceived(QString characteristic, QByteArray responseData);
    void pinAuthorizationRequested();
    void finishConnectionProcedure(bool support);
    void errorOccurred(QString error);
    void disconnected();
    // A connect request has started an attempt.
    void connectionAttemptStarted();

public slots:
    void sendCommand(BleLinkCommandPacket command);
    void executeOperation(QString operation);
    void onReconnectDevice();
    void onErrorReceived(QString e);
    void onDisconnected();
    void onReconnectTimerEvent();
    void onResponseDataReceived(QString ch, QByteArray data);

protected:
    // Wires the family's GATT client; called once by the family's constructor.
    void attach(BleLinkCommunication* communication);

private:
    // A new connection starts with no bytes of an earlier one.
    void connectAgain();

    BleLinkCommunication* communication = nullptr;
    QTimer retryTimer;
    int retryInterval = retryIntervalMs;
    // Bytes of an unfinished reply on "communication", and of an unfinished "data" transfer.
    QByteArray communicationBuffer;
    QByteArray dataBuffer;
};
