/*
 * Drives a Tallo connection from the PIN to the final report. Events queued on the controller run
 * in runEvent(), which builds packets or changes the record; a reply is first parsed into the
 * record, then actOnReply() picks the next event from the packet's responseId. The flag pinAwaited
 * ties the two halves together, so that one PIN packet leads to one outcome.
 */
#include "talloqueuemanager.h"

#include "devicemanager.h"

TalloQueueManager::TalloQueueManager(DeviceManager* deviceManager, BleBackend& backend,
                                     QObject* parent)
    : TalloQueueManager(deviceManager, std::make_unique<Links>(backend), parent)
{
}

// The base class takes references to the controller and the keeper, so both must exist before it
// is constructed. They live on the heap, and moving the unique_ptr into links afterwards leaves
// their addresses, and those references, unchanged.
TalloQueueManager::TalloQueueManager(DeviceManager* deviceManager, std::unique_ptr<Links> parts,
                                     QObject* parent)
    : BleLinkQueueManager(deviceManager, parts->queueController, parts->communicationManager,
                          parent),
      links(std::move(parts)), requestBuilder(deviceManager), responseParser(deviceManager)
{
}

TalloQueueManager::~TalloQueueManager() = default;

BleDevice& TalloQueueManager::familyRecord() const
{
    return deviceManager->talloBleDevice();
}

void TalloQueueManager::queue(TalloEventType type, bool clearQueue)
{
    queueController().queueEvent(TalloEvent(int(type), clearQueue));
}

void TalloQueueManager::runEvent(const BleLinkEvent& event)
{
    BleDevice& record = familyRecord();
    switch (TalloEventType(event.type)) {
    case TalloEventType::Continue:
        break;
    case TalloEventType::SendPin:
        // Set before the packet is queued, so that its reply finds the flag up.
        pinAwaited = true;
        queueController().appendPackets({requestBuilder.pinPacket()});
        break;
    case TalloEventType::Connected:
        communicationManager().stopRetrying();
        record.connected = true;
        endAttempt();
        emit updateDeviceState(QStringLiteral("tallo"), QStringLiteral("connected"), QString());
        break;
    case TalloEventType::Disconnected:
        communicationManager().stopRetrying();
        record.reset();
        pinAwaited = false;
        emit updateDeviceState(QStringLiteral("tallo"), QStringLiteral("disconnected"), QString());
        break;
    }
}

void TalloQueueManager::parseReply(const QString& characteristic, const QByteArray& data,
                                   const BleLinkCommandPacket& inFlight)
{
    responseParser.parse(characteristic, data, inFlight);
}

// The Tallo's stop leaves the packet in flight valid: every reply is dispatched on it.
bool TalloQueueManager::dispatchesReply(const BleLinkCommandPacket& inFlight) const
{
    Q_UNUSED(inFlight)
    return true;
}

void TalloQueueManager::actOnReply(int responseId)
{
    switch (TalloResponseId(responseId)) {
    case TalloResponseId::Next:
        queueController().stop();
        queue(TalloEventType::Continue, false);
        break;
    case TalloResponseId::PinReply:
        onPinReply();
        break;
    }
}

void TalloQueueManager::onPinReply()
{
    // The PIN packet stays in flight after its reply: a stray reply later ends nothing.
    if (!pinAwaited)
        return;
    // Lowered before anything else happens, so that a second PIN reply returns at the check above.
    pinAwaited = false;
    queueController().stop();
    BleDevice& record = familyRecord();
    // The parser has already written the verdict into the record: "OK" leads to Connected, another
    // answer to the rejection below.
    if (record.pinAccepted) {
        queue(TalloEventType::Connected, true);
        return;
    }
    communicationManager().stopRetrying();
    record.reset();
    endAttempt();
    // Reported before the Disconnected event is queued, so "wrong_pin" reaches the listeners ahead
    // of "disconnected".
    emit updateDeviceState(QStringLiteral("tallo"), QStringLiteral("error"),
                           QStringLiteral("wrong_pin"));
    queue(TalloEventType::Disconnected, true);
    // A rejected accessory is not left connected while it is reported disconnected.
    communicationManager().disconnectFromDevice();
}

BleLinkEvent TalloQueueManager::pinEvent() const
{
    return TalloEvent(int(TalloEventType::SendPin), false);
}

void TalloQueueManager::onLinkLost()
{
    queue(TalloEventType::Disconnected, true);
}

void TalloQueueManager::finishConnection(bool support)
{
    familyRecord().supported = support;
}

// A connection attempt that the keeper gives up on (its third error) ends as failed.
void TalloQueueManager::familyError(const QString& error)
{
    Q_UNUSED(error)
    endInFailure();
}

void TalloQueueManager::storeConnectionTimes(int connectionTime, int responseTime)
{
    TalloBleDevice& record = deviceManager->talloBleDevice();
    record.connectionTime = connectionTime;
    record.responseTime = responseTime;
}

// The PIN unanswered twice ends the attempt as failed.
void TalloQueueManager::packetUnanswered(const BleLinkCommandPacket& packet)
{
    // The responseId alone is not enough: a PIN packet that was answered but is still in flight
    // must not fail the attempt.
    if (pinAwaited && packet.responseId == int(TalloResponseId::PinReply))
        endInFailure();
}

void TalloQueueManager::endInFailure()
{
    // Connection errors and an unanswered PIN both end here; once the attempt is over, a further
    // one reports nothing.
    if (!attemptUnderWay())
        return;
    // A PIN reply that arrives after the failure is then ignored by onPinReply().
    pinAwaited = false;
    familyRecord().reset();
    failAttempt();
}
