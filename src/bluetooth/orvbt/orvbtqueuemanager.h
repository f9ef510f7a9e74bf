#pragma once

#include "blelinkqueuecontroller.h"
#include "blelinkqueuemanager.h"
#include "orvbtcommunicationmanager.h"
#include "orvbtrequestbuilder.h"
#include "orvbtotaupload.h"
#include "orvbtresponseparser.h"

#include <QTimer>

#include <memory>

class BleBackend;
class DeviceManager;
class OrvBtBleDevice;

// The Orvik Bluetooth unit's events (the type of an OrvBtEvent).
enum class OrvBtEventType : int {
    Continue = 0,         // sends the next queued packet
    SendPin = 1,          // the PIN frame
    ReadIdentity = 2,     // system id, serial number, PCB data, version
    Connected = 3,        // "connected"; an update goes on or ends here
    Disconnected = 4,     // the link closed, the record reset: "disconnected"
    StartOta = 5,         // 0x00 to "ota_control"
    SendNextOtaChunk = 6, // the next chunk, or 0x03 after the last
    CloseOta = 7,         // 0x04 to "ota_control"
};

// What a reply or a completed write leads to (the packet in flight's responseId).
enum class OrvBtResponseId : int {
    Next = 0,
    PinReply = 1,
    IdentityComplete = 2,
    OtaWriteDone = 4,
    OtaEndDone = 5,
};

// The state machine of the Orvik unit with built-in Bluetooth: it proves the PIN, reads the
// unit's identity and keeps the link; it updates the firmware over the air from an image file,
// through the unit's restarts into and out of its update mode; and it decides what a lost
// link means: outside an update the end of the connection, during one a reconnection.
//
// One loss is handled once: an error starts the error timer, which takes the drop that
// follows it; while that timer or a reconnection's delay runs, further errors and drops of
// the same loss are ignored. An update goes through at most OrvBtOtaUpload::maxReconnections
// reconnections, and a write the unit must confirm while staying up that is not confirmed
// within writeTimeoutMs counts as a lost link.
class OrvBtQueueManager : public BleLinkQueueManager
{
    Q_OBJECT
public:
    OrvBtQueueManager(DeviceManager* deviceManager, BleBackend& backend,
                      QObject* parent = nullptr);
    ~OrvBtQueueManager() override;

    static constexpr int errorMergeMs = 1000;
    static constexpr int writeTimeoutMs = 5000;
    // The reconnection after the restart into the update mode, and after any other loss.
    static constexpr int rebootReconnectMs = 0;
    static constexpr int reconnectMs = 1000;

    // Tests may lower the bound on an update's reconnections.
    void setMaxReconnections(int count) { reconnectionLimit = count; }

    // A connection is requested while the record still holds the previous one, whose end has
    // not reached the family yet (its link closed or lost a moment ago): that connection ends
    // now, with "disconnected", and nothing of it (loss handling, timers, queued packets)
    // reaches the new one. Nothing when the record holds no connection.
    void endPreviousConnection();

    OrvBtCommunicationManager& communicationManager() { return links->communicationManager; }
    OrvBtQueueController& queueController() { return links->queueController; }

signals:
    void reconnectDevice(int delay);

public slots:
    void onWriteWithNoResponseFinished();
    void onFinishConnectionProcedure(bool mainProgramAvailable, int mtu);
    // filePath: a URL text as the file dialog gives it ("file:" scheme), or a local path.
    void onUpdateFirmwareFromFile(QString filePath);
    void onAbortFirmwareUpdate();
    void onErrorTimerTimeout();

protected:
    QString familyName() const override { return QStringLiteral("orvbt"); }
    BleDevice& familyRecord() const override;
    void runEvent(const BleLinkEvent& event) override;
    void parseReply(const QString& characteristic, const QByteArray& data,
                    const BleLinkCommandPacket& inFlight) override;
    bool dispatchesReply(const BleLinkCommandPacket& inFlight) const override;
    void actOnReply(int responseId) override;
    BleLinkEvent pinEvent() const override;
    void onLinkLost() override;
    void familyError(const QString& error) override;
    void storeConnectionTimes(int connectionTime, int responseTime) override;
    void packetUnanswered(const BleLinkCommandPacket& packet) override;

private:
    struct Links
    {
        explicit Links(BleBackend& backend) : communicationManager(backend) {}
        OrvBtQueueController queueController;
        OrvBtCommunicationManager communicationManager;
    };
    OrvBtQueueManager(DeviceManager* deviceManager, std::unique_ptr<Links> parts, QObject* parent);

    OrvBtBleDevice& record() const;
    void queue(OrvBtEventType type, bool clearQueue);
    void status(const QString& action);
    void onPinReply();
    // The OTA-mode events 5 to 7.
    void startOta();
    void sendNextChunk();
    void closeOta();
    // The unit must confirm this write while it stays up.
    void awaitConfirmedWrite(const OrvBtCommandPacket& packet);
    void onWriteTimeout();
    // A loss of the link is already being handled (the error timer or a reconnection's delay).
    bool lossHandled() const;
    // What a lost link means, by the update's state.
    void linkLossRule();
    // Ends the connection: timers, queued packets and a planned reconnection stopped, an update
    // under way reported as "failure", the record reset and "disconnected"; closeLink: the link
    // is also closed (on the next pass of the event loop).
    void endConnection(bool closeLink);
    // Ends the update with "failure" and the connection with "disconnected".
    void failUpdate();
    // Ends the attempt under way as failed; nothing when none is.
    void endInFailure();

    std::unique_ptr<Links> links;
    OrvBtRequestBuilder requestBuilder;
    OrvBtResponseParser responseParser;
    QTimer errorTimer;
    QTimer writeTimer;
    int reconnections = 0;
    int reconnectionLimit = OrvBtOtaUpload::maxReconnections;
};
