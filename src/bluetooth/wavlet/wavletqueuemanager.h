#pragma once

#include "blelinkqueuecontroller.h"
#include "blelinkqueuemanager.h"
#include "wavletcommunicationmanager.h"
#include "wavletrequestbuilder.h"
#include "wavletresponseparser.h"

#include <QBluetoothDeviceInfo>
#include <QTimer>

#include <memory>

class BleBackend;
class DeviceManager;
class WavletBleDevice;

// The Wavlet's events (the type of a WavletEvent).
enum class WavletEventType : int {
    Continue = 0,
    SendPin = 1,
    ReadState = 2,
    ReadIdentity = 3,
    ReadDeviceInformation = 4,
    Connected = 5,
    Disconnected = 6,
    ReadEtuInfo = 7,
    ReadEeprom = 8,
    SendOptionByte = 9,
    StartFirmwareUpload = 10,
    BeginFirmwareTransfer = 11,
    SendNextChunk = 12,
};

// What the reply to the packet in flight leads to (its responseId).
enum class WavletResponseId : int {
    Next = 0,
    PinReply = 1,
    StateRead = 2,
    IdentityComplete = 3,
    EtuInfoReply = 4,
    ChunkReply = 5,
    FinalizeReply = 6,
};

// The state machine of the Wavlet adapter: PIN, state read, identity, "connected"; the unit's
// readings; and the adapter's firmware upload through its two restarts.
//
// Only the reply a packet awaits ends it: a value on "communication" echoing its command for
// a frame, the characteristic's value for a read, "etu_info2" for 0xB3 and the completed
// "data" transfer for 0xB8. Other values are parsed and passed on.
//
// An upload is bounded: the mismatching echoes of one chunk by the upload's stepRetries, and
// its lost links by reconnectAttempts. A lost link is a drop, an unanswered 'c' or chunk, no
// drop within restartBoundMs after 0xB1 or 'N', or a reconnection that fails to connect; each
// leads to a reconnection after 1000 ms. A spent bound ends the upload with "failure"; the
// adapter stays connected when its link is up, else it is reported "disconnected".
class WavletQueueManager : public BleLinkQueueManager
{
    Q_OBJECT
public:
    WavletQueueManager(DeviceManager* deviceManager, BleBackend& backend,
                       QObject* parent = nullptr);
    ~WavletQueueManager() override;

    static constexpr int restartBoundMs = 10000;
    void setRestartBound(int ms) { restartBound = ms; }

    WavletCommunicationManager& communicationManager() { return links->communicationManager; }
    WavletQueueController& queueController() { return links->queueController; }

    // The Bluetooth queue manager's requests.
    void connectToDevice(const QBluetoothDeviceInfo& device);
    // Ends an upload under way with "failure" and closes the link.
    void disconnectFromDevice();

public slots:
    void onQueueEvent(WavletEvent event);

protected:
    QString familyName() const override { return QStringLiteral("wavlet"); }
    BleDevice& familyRecord() const override;
    void runEvent(const BleLinkEvent& event) override;
    void parseReply(const QString& characteristic, const QByteArray& data,
                    const BleLinkCommandPacket& inFlight) override;
    bool dispatchesReply(const BleLinkCommandPacket& inFlight) const override;
    void actOnReply(int responseId) override;
    BleLinkEvent pinEvent() const override;
    void onLinkLost() override;
    void finishConnection(bool support) override;
    void familyError(const QString& error) override;
    void storeConnectionTimes(int connectionTime, int responseTime) override;
    void packetUnanswered(const BleLinkCommandPacket& packet) override;

private:
    struct Links
    {
        explicit Links(BleBackend& backend) : communicationManager(backend) {}
        WavletQueueController queueController;
        WavletCommunicationManager communicationManager;
    };
    WavletQueueManager(DeviceManager* deviceManager, std::unique_ptr<Links> parts,
                       QObject* parent);

    WavletBleDevice& record() const;
    void queue(WavletEventType type, bool clearQueue = false);
    void status(const QString& action);
    bool uploading() const;
    void onPinReply();
    void onConnected();
    void onDisconnectedEvent();
    void startFirmwareUpload();
    void sendNextChunk();
    // The packet that restarts the adapter has gone: its drop must follow within the bound.
    void awaitRestart(const WavletCommandPacket& packet);
    void onRestartBoundPassed();
    // A lost link during an upload: a reconnection, or the end when the bound is spent.
    void uploadLinkLost();
    // As uploadLinkLost, and the link that the adapter left open is closed.
    void closeAndReconnect();
    // Ends the upload with "failure"; the adapter stays connected.
    void failUploadKeepingLink();
    void endInFailure();

    std::unique_ptr<Links> links;
    WavletRequestBuilder requestBuilder;
    WavletResponseParser responseParser;
    QTimer restartTimer;
    int restartBound = restartBoundMs;
    // The characteristic of the value being handled, its command echo (-1 for a value that
    // is no reply frame), and whether a chunk's echo has now been refused more often than the
    // upload allows.
    QString replyCharacteristic;
    int replyCommand = -1;
    bool echoBoundSpent = false;
};
