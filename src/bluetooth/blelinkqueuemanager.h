#pragma once

#include "blelinkcommandpacket.h"
#include "bleevents.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

class BleDevice;
class BleLinkCommunicationManager;
class BleLinkQueueController;
class DeviceManager;

// The frame of a link family's state machine: events build packets, the queue controller
// sends them one at a time, replies and timeouts lead to the next event. The family fills in
// its events, reply ids and reactions through the hooks.
class BleLinkQueueManager : public QObject
{
    Q_OBJECT
public:
    BleLinkQueueManager(DeviceManager* deviceManager, BleLinkQueueController& queueController,
                        BleLinkCommunicationManager& communicationManager,
                        QObject* parent = nullptr);
    ~BleLinkQueueManager() override;

    BleLinkCommunicationManager& linkManager() const { return communicationManager; }
    BleLinkQueueController& linkQueue() const { return queueController; }
    // From a connect request until the family reports its outcome.
    bool attemptUnderWay() const { return attempt; }

signals:
    void reconnectDevice();
    void updateDeviceState(QString deviceType, QString state, QString data = QString());
    void updateEtuSensorsData(QVariantMap data);
    void updateFirmwareUploadStatus(QString device, QString action);
    void getFirmwareInfo();

public slots:
    void onResponseReceived(QString characteristic, QByteArray responseData);
    void onQueueEvent(BleLinkEvent event);
    void onExecuteEvent(BleLinkEvent event);
    void onPinAuthorizationRequested();
    void onFinishConnectionProcedure(bool support);
    void onUpdateConnectionTime(int connectionTime, int responseTime);
    void onCommandTimeoutOccured();
    void onErrorOccurred(QString error);
    void onDisconnected();
    // The GATT client lost its link, whatever the keeper makes of it.
    void onLinkDropped();

protected:
    // "wavlet", "tallo" or "orvbt".
    virtual QString familyName() const = 0;
    virtual BleDevice& familyRecord() const = 0;
    // Builds the event's packets (handed to the queue controller) and does its other work.
    virtual void runEvent(const BleLinkEvent& event) = 0;
    // The family's response parser: writes what the reply says into the record.
    virtual void parseReply(const QString& characteristic, const QByteArray& data,
                            const BleLinkCommandPacket& inFlight) = 0;
    // Whether a reply is acted on now, and the action for the packet in flight's reply id.
    virtual bool dispatchesReply(const BleLinkCommandPacket& inFlight) const = 0;
    virtual void actOnReply(int responseId) = 0;
    virtual BleLinkEvent pinEvent() const = 0;
    // The link was lost while the record says connected.
    virtual void onLinkLost() = 0;
    virtual void finishConnection(bool support) { Q_UNUSED(support) }
    virtual void familyError(const QString& error) { Q_UNUSED(error) }
    virtual void storeConnectionTimes(int connectionTime, int responseTime);
    // A packet has timed out a second time; its timeout event follows.
    virtual void packetUnanswered(const BleLinkCommandPacket& packet) { Q_UNUSED(packet) }

    // The attempt has reached its outcome (connected, or reported otherwise).
    void endAttempt() { attempt = false; }
    // Ends an attempt under way as failed: (family, "error", "connection_failed") and the link
    // closed. Does nothing when no attempt is under way (after a loss, say).
    void failAttempt();

    DeviceManager* const deviceManager;

private:
    BleLinkQueueController& queueController;
    BleLinkCommunicationManager& communicationManager;
    bool attempt = false;
};
