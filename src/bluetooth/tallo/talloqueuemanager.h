#pragma once

#include "blelinkqueuecontroller.h"
#include "blelinkqueuemanager.h"
#include "tallocommunicationmanager.h"
#include "tallorequestbuilder.h"
#include "talloresponseparser.h"

#include <memory>

class BleBackend;
class DeviceManager;

// The Tallo's events (the type of a TalloEvent).
enum class TalloEventType : int {
    Continue = 0,     // sends the next queued packet
    SendPin = 2,      // builds the PIN packet
    Connected = 4,    // the PIN was accepted: "connected"
    Disconnected = 5, // the record is reset: "disconnected"
};

// What a reply to the packet in flight leads to (its responseId).
enum class TalloResponseId : int {
    Next = 0,
    PinReply = 1,
};

// The state machine of the Tallo accessory: it proves the PIN the user typed and reports the
// accessory as "connected", "disconnected", or "error" with "wrong_pin". An attempt that ends
// without an answer (the PIN unanswered twice, the third connection error) is reported as
// ("error", "connection_failed"), and a rejected PIN closes the link.
class TalloQueueManager : public BleLinkQueueManager
{
    Q_OBJECT
public:
    TalloQueueManager(DeviceManager* deviceManager, BleBackend& backend, QObject* parent = nullptr);
    ~TalloQueueManager() override;

    TalloCommunicationManager& communicationManager() { return links->communicationManager; }
    TalloQueueController& queueController() { return links->queueController; }

protected:
    QString familyName() const override { return QStringLiteral("tallo"); }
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
        TalloQueueController queueController;
        TalloCommunicationManager communicationManager;
    };
    TalloQueueManager(DeviceManager* deviceManager, std::unique_ptr<Links> parts, QObject* parent);

    void queue(TalloEventType type, bool clearQueue);
    void onPinReply();
    // Ends the attempt under way as failed; nothing when none is.
    void endInFailure();

    std::unique_ptr<Links> links;
    TalloRequestBuilder requestBuilder;
    TalloResponseParser responseParser;
    // The PIN packet is out and its reply not yet acted on: a later reply ends nothing.
    bool pinAwaited = false;
};
