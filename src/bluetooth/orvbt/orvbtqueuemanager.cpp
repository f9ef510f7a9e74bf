#include "orvbtqueuemanager.h"

#include "devicemanager.h"

#include <QFile>
#include <QUrl>

OrvBtQueueManager::OrvBtQueueManager(DeviceManager* deviceManager, BleBackend& backend,
                                     QObject* parent)
    : OrvBtQueueManager(deviceManager, std::make_unique<Links>(backend), parent)
{
}

OrvBtQueueManager::OrvBtQueueManager(DeviceManager* deviceManager, std::unique_ptr<Links> parts,
                                     QObject* parent)
    : BleLinkQueueManager(deviceManager, parts->queueController, parts->communicationManager,
                          parent),
      links(std::move(parts)), requestBuilder(deviceManager), responseParser(deviceManager)
{
    errorTimer.setSingleShot(true);
    errorTimer.setTimerType(Qt::PreciseTimer);
    writeTimer.setSingleShot(true);
    writeTimer.setTimerType(Qt::PreciseTimer);
    connect(&errorTimer, &QTimer::timeout, this, &OrvBtQueueManager::onErrorTimerTimeout);
    connect(&writeTimer, &QTimer::timeout, this, &OrvBtQueueManager::onWriteTimeout);
    connect(&communicationManager(), &OrvBtCommunicationManager::writeWithNoResponseFinished, this,
            &OrvBtQueueManager::onWriteWithNoResponseFinished);
    connect(&communicationManager(),
            qOverload<bool, int>(&OrvBtCommunicationManager::finishConnectionProcedure), this,
            qOverload<bool, int>(&OrvBtQueueManager::onFinishConnectionProcedure));
    connect(this, &OrvBtQueueManager::reconnectDevice, &communicationManager(),
            &OrvBtCommunicationManager::onReconnectDevice);
}

OrvBtQueueManager::~OrvBtQueueManager() = default;

BleDevice& OrvBtQueueManager::familyRecord() const
{
    return deviceManager->orvBtBleDevice();
}

OrvBtBleDevice& OrvBtQueueManager::record() const
{
    return deviceManager->orvBtBleDevice();
}

void OrvBtQueueManager::queue(OrvBtEventType type, bool clearQueue)
{
    queueController().queueEvent(OrvBtEvent(int(type), clearQueue));
}

void OrvBtQueueManager::status(const QString& action)
{
    emit updateFirmwareUploadStatus(QStringLiteral("orvbt"), action);
}

void OrvBtQueueManager::onFinishConnectionProcedure(bool mainProgramAvailable, int mtu)
{
    OrvBtBleDevice& unit = record();
    unit.supported = mainProgramAvailable;
    unit.firmware.inBootloader = !mainProgramAvailable;
    unit.upload.mtu = mtu;
    // The update mode asks for no PIN: this connection proves none.
    if (!mainProgramAvailable)
        unit.pinAccepted = false;
    queue(mainProgramAvailable ? OrvBtEventType::ReadIdentity : OrvBtEventType::Connected, false);
}

void OrvBtQueueManager::runEvent(const BleLinkEvent& event)
{
    OrvBtBleDevice& unit = record();
    switch (OrvBtEventType(event.type)) {
    case OrvBtEventType::Continue:
        break;
    case OrvBtEventType::SendPin: {
        OrvBtCommandPacket pin = requestBuilder.pinPacket();
        pin.responseId = int(OrvBtResponseId::PinReply);
        queueController().appendPackets({pin});
        break;
    }
    case OrvBtEventType::ReadIdentity: {
        OrvBtCommandPacket systemId;
        systemId.kind = BleLinkPacketKind::ReadCharacteristic;
        systemId.operation = QStringLiteral("read_system_id");
        systemId.timeoutMs = 1500;
        QList<OrvBtCommandPacket> packets{systemId, requestBuilder.serialNumberPacket(),
                                          requestBuilder.pcbDataPacket(),
                                          requestBuilder.versionPacket()};
        for (OrvBtCommandPacket& packet : packets)
            packet.timeoutEvent = int(OrvBtEventType::Disconnected);
        packets.last().responseId = int(OrvBtResponseId::IdentityComplete);
        queueController().appendPackets(packets);
        break;
    }
    case OrvBtEventType::Connected:
        communicationManager().stopRetrying();
        unit.connected = true;
        endAttempt();
        emit updateDeviceState(QStringLiteral("orvbt"), QStringLiteral("connected"), QString());
        if (unit.upload.state == OrvBtOtaState::Finalizing) {
            unit.upload.state = OrvBtOtaState::Idle;
            status(unit.firmware.inBootloader ? QStringLiteral("failure")
                                              : QStringLiteral("success"));
        } else if (unit.upload.state == OrvBtOtaState::OtaTransfer) {
            queue(OrvBtEventType::StartOta, false);
        }
        break;
    case OrvBtEventType::Disconnected:
        endConnection(true);
        break;
    case OrvBtEventType::StartOta:
        startOta();
        break;
    case OrvBtEventType::SendNextOtaChunk:
        sendNextChunk();
        break;
    case OrvBtEventType::CloseOta:
        closeOta();
        break;
    }
}

void OrvBtQueueManager::endConnection(bool closeLink)
{
    OrvBtBleDevice& unit = record();
    errorTimer.stop();
    writeTimer.stop();
    // Nothing of this link goes to the next one (an unanswered read leaves the rest of
    // the identity reads queued).
    queueController().stop();
    queueController().packetQueue.clear();
    queueController().pendingEvents.clear();
    communicationManager().cancelReconnect();
    if (closeLink)
        communicationManager().disconnectFromDevice();
    // An update cut short here (its reconnection's identity read unanswered) ends as failed.
    const bool updating = unit.upload.state != OrvBtOtaState::Idle;
    unit.upload.state = OrvBtOtaState::Idle;
    unit.reset();
    endAttempt();
    if (updating)
        status(QStringLiteral("failure"));
    emit updateDeviceState(QStringLiteral("orvbt"), QStringLiteral("disconnected"), QString());
}

void OrvBtQueueManager::endPreviousConnection()
{
    // The previous link is already being replaced: the new request's connection retires its
    // controller, so only the family's side of it is ended here.
    if (record().connected)
        endConnection(false);
}

void OrvBtQueueManager::startOta()
{
    OrvBtOtaUpload& upload = record().upload;
    OrvBtCommandPacket start = requestBuilder.otaStartPacket();
    if (upload.state == OrvBtOtaState::RebootToOta) {
        // The main program restarts into its update mode; the link drops.
        start.responseId = int(OrvBtResponseId::Next);
        queueController().appendPackets({start});
        return;
    }
    status(QStringLiteral("init"));
    upload.countChunks();
    start.responseId = int(OrvBtResponseId::OtaWriteDone);
    awaitConfirmedWrite(start);
}

void OrvBtQueueManager::sendNextChunk()
{
    OrvBtOtaUpload& upload = record().upload;
    if (upload.chunksSent >= upload.chunkCount) {
        status(QStringLiteral("finalizing"));
        upload.state = OrvBtOtaState::Finalizing;
        OrvBtCommandPacket end = requestBuilder.otaEndPacket();
        end.responseId = int(OrvBtResponseId::OtaEndDone);
        awaitConfirmedWrite(end);
        return;
    }
    status(QStringLiteral("in_progress"));
    OrvBtCommandPacket chunk = requestBuilder.otaDataPacket(upload.nextChunk());
    chunk.responseId = int(OrvBtResponseId::OtaWriteDone);
    ++upload.chunksSent;
    if (!upload.intervalMeasured)
        upload.measureChunkInterval();
    awaitConfirmedWrite(chunk);
}

void OrvBtQueueManager::closeOta()
{
    // The unit restarts; the link drops. Nothing waits for this write.
    OrvBtCommandPacket close = requestBuilder.otaClosePacket();
    close.responseId = int(OrvBtResponseId::Next);
    queueController().appendPackets({close});
}

void OrvBtQueueManager::awaitConfirmedWrite(const OrvBtCommandPacket& packet)
{
    writeTimer.start(writeTimeoutMs);
    queueController().appendPackets({packet});
}

void OrvBtQueueManager::onWriteWithNoResponseFinished()
{
    // After an error the update goes no further on this link: the loss rule that follows the
    // error sends the whole image again on a new one.
    if (errorTimer.isActive())
        return;
    const int state = record().upload.state;
    switch (OrvBtResponseId(queueController().inFlight.responseId)) {
    case OrvBtResponseId::OtaWriteDone:
        if (state != OrvBtOtaState::OtaTransfer)
            return;
        writeTimer.stop();
        queueController().stop();
        queue(OrvBtEventType::SendNextOtaChunk, false);
        break;
    case OrvBtResponseId::OtaEndDone:
        if (state != OrvBtOtaState::Finalizing)
            return;
        writeTimer.stop();
        queueController().stop();
        queue(OrvBtEventType::CloseOta, false);
        break;
    default:
        return;
    }
    queueController().runPendingEvents();
}

void OrvBtQueueManager::onWriteTimeout()
{
    // The write was not confirmed: the link counts as lost and is closed.
    if (!record().connected)
        return;
    linkLossRule();
    communicationManager().communication.disconnectFromDevice();
}

void OrvBtQueueManager::parseReply(const QString& characteristic, const QByteArray& data,
                                   const BleLinkCommandPacket& inFlight)
{
    responseParser.parse(characteristic, data, inFlight);
}

bool OrvBtQueueManager::dispatchesReply(const BleLinkCommandPacket& inFlight) const
{
    return inFlight.valid;
}

void OrvBtQueueManager::actOnReply(int responseId)
{
    switch (OrvBtResponseId(responseId)) {
    case OrvBtResponseId::Next:
        queueController().stop();
        queue(OrvBtEventType::Continue, false);
        break;
    case OrvBtResponseId::PinReply:
        onPinReply();
        break;
    case OrvBtResponseId::IdentityComplete:
        queueController().stop();
        queue(OrvBtEventType::Connected, false);
        break;
    default:
        break;
    }
}

void OrvBtQueueManager::onPinReply()
{
    queueController().stop();
    OrvBtBleDevice& unit = record();
    if (unit.pinAccepted) {
        communicationManager().communication.finishPinAuthorization();
        return;
    }
    communicationManager().stopRetrying();
    // A wrong PIN during an update's reconnection ends the update.
    if (unit.upload.state != OrvBtOtaState::Idle) {
        unit.upload.state = OrvBtOtaState::Idle;
        status(QStringLiteral("failure"));
    }
    unit.reset();
    endAttempt();
    emit updateDeviceState(QStringLiteral("orvbt"), QStringLiteral("error"),
                           QStringLiteral("wrong_pin"));
    queue(OrvBtEventType::Disconnected, true);
}

BleLinkEvent OrvBtQueueManager::pinEvent() const
{
    return OrvBtEvent(int(OrvBtEventType::SendPin), false);
}

bool OrvBtQueueManager::lossHandled() const
{
    return errorTimer.isActive() || links->communicationManager.reconnectPending();
}

void OrvBtQueueManager::onLinkLost()
{
    // Outside an update, once the link is down the error that came before it has nothing left
    // to merge: the loss ends the connection now, not when the error timer runs out, by which
    // time a new connection to the unit may be under way.
    if (errorTimer.isActive() && record().upload.state == OrvBtOtaState::Idle) {
        linkLossRule();
        return;
    }
    if (lossHandled())
        return;
    linkLossRule();
}

void OrvBtQueueManager::familyError(const QString& error)
{
    Q_UNUSED(error)
    if (record().connected) {
        if (!lossHandled())
            errorTimer.start(errorMergeMs);
        return;
    }
    // A connection attempt that the keeper gives up on ends as failed; an error after a loss
    // (the record reset) ends nothing.
    endInFailure();
}

void OrvBtQueueManager::onErrorTimerTimeout()
{
    if (record().connected)
        linkLossRule();
}

void OrvBtQueueManager::linkLossRule()
{
    if (!record().connected)
        return;
    errorTimer.stop();
    writeTimer.stop();
    OrvBtOtaUpload& upload = record().upload;
    if (upload.state == OrvBtOtaState::Idle) {
        queue(OrvBtEventType::Disconnected, true);
        return;
    }
    // What the old link had in flight or queued does not go to the new one.
    queueController().stop();
    queueController().packetQueue.clear();
    if (++reconnections > reconnectionLimit) {
        failUpdate();
        return;
    }
    switch (upload.state) {
    case OrvBtOtaState::RebootToOta:
        upload.state = OrvBtOtaState::OtaTransfer;
        emit reconnectDevice(rebootReconnectMs);
        break;
    case OrvBtOtaState::OtaTransfer:
        status(QStringLiteral("reconnect"));
        upload.countChunks();
        emit reconnectDevice(reconnectMs);
        break;
    case OrvBtOtaState::Finalizing:
        emit reconnectDevice(reconnectMs);
        break;
    default:
        break;
    }
}

void OrvBtQueueManager::failUpdate()
{
    record().upload.state = OrvBtOtaState::Idle;
    status(QStringLiteral("failure"));
    queue(OrvBtEventType::Disconnected, true);
}

void OrvBtQueueManager::storeConnectionTimes(int connectionTime, int responseTime)
{
    record().connectionTime = connectionTime;
    record().responseTime = responseTime;
}

void OrvBtQueueManager::packetUnanswered(const BleLinkCommandPacket& packet)
{
    if (packet.responseId != int(OrvBtResponseId::PinReply))
        return;
    // An unanswered PIN ends the attempt as failed; during an update's reconnection it counts
    // as a lost link.
    if (attemptUnderWay()) {
        endInFailure();
    } else if (record().connected && record().upload.state != OrvBtOtaState::Idle) {
        linkLossRule();
        communicationManager().communication.disconnectFromDevice();
    }
}

void OrvBtQueueManager::endInFailure()
{
    if (!attemptUnderWay())
        return;
    errorTimer.stop();
    record().reset();
    failAttempt();
}

void OrvBtQueueManager::onUpdateFirmwareFromFile(QString filePath)
{
    OrvBtBleDevice& unit = record();
    if (!unit.connected || unit.upload.state != OrvBtOtaState::Idle || filePath.isEmpty())
        return;
    QFile file(QUrl::fromUserInput(filePath).toLocalFile());
    // An empty image would be a transfer of nothing, a huge one a read of hours' worth on
    // this thread: neither is started, nor is a file that cannot be read.
    QByteArray image;
    if (file.open(QIODevice::ReadOnly) && file.size() > 0
        && file.size() <= OrvBtOtaUpload::largestImage)
        image = file.readAll();
    if (image.isEmpty() || image.size() != file.size()) {
        status(QStringLiteral("init_failed"));
        return;
    }
    unit.upload.reset();
    unit.upload.image = image;
    unit.upload.fileName = file.fileName();
    unit.upload.state =
        unit.firmware.inBootloader ? OrvBtOtaState::OtaTransfer : OrvBtOtaState::RebootToOta;
    reconnections = 0;
    queue(OrvBtEventType::StartOta, false);
    status(QStringLiteral("init"));
}

void OrvBtQueueManager::onAbortFirmwareUpdate()
{
    // Outside an update there is nothing to abort: the unit stays connected.
    if (record().upload.state == OrvBtOtaState::Idle)
        return;
    record().upload.state = OrvBtOtaState::Idle;
    status(QStringLiteral("failure"));
    queue(OrvBtEventType::Disconnected, true);
}
