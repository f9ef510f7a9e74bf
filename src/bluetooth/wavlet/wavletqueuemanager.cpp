/*
 * Runs a Wavlet's connection and its firmware upload as one event-driven machine. A connection
 * goes from the PIN to the state read, then the identity reads, then Connected. An upload reuses
 * that path: it sends the unit into a restart, lets the link drop, reconnects, and onConnected()
 * resumes according to the upload phase kept in the device record. Replies are parsed into the
 * record before they are dispatched, and the parse leaves behind the characteristic and the
 * command echo that the dispatch decides on.
 */
#include "wavletqueuemanager.h"

#include "devicemanager.h"

WavletQueueManager::WavletQueueManager(DeviceManager* deviceManager, BleBackend& backend,
                                       QObject* parent)
    : WavletQueueManager(deviceManager, std::make_unique<Links>(backend), parent)
{
}

// The base class needs references to the controller and the keeper, so they are built first on the
// heap; moving the pointer into links does not move the objects.
WavletQueueManager::WavletQueueManager(DeviceManager* deviceManager,
                                       std::unique_ptr<Links> parts, QObject* parent)
    : BleLinkQueueManager(deviceManager, parts->queueController, parts->communicationManager,
                          parent),
      links(std::move(parts)), requestBuilder(deviceManager), responseParser(deviceManager)
{
    restartTimer.setSingleShot(true);
    connect(&restartTimer, &QTimer::timeout, this, &WavletQueueManager::onRestartBoundPassed);
    // The reconnection of an upload waits its full delay.
    disconnect(this, &BleLinkQueueManager::reconnectDevice, &communicationManager(),
               &BleLinkCommunicationManager::onReconnectDevice);
    // Had the base's connection been left in place, one reconnectDevice signal would also reach
    // onReconnectDevice(), which does not go through the delay timer.
    connect(this, &BleLinkQueueManager::reconnectDevice, &communicationManager(),
            &WavletCommunicationManager::onReconnectAfterDelay);
}

WavletQueueManager::~WavletQueueManager() = default;

BleDevice& WavletQueueManager::familyRecord() const
{
    return deviceManager->wavletBleDevice();
}

WavletBleDevice& WavletQueueManager::record() const
{
    return deviceManager->wavletBleDevice();
}

void WavletQueueManager::queue(WavletEventType type, bool clearQueue)
{
    queueController().queueEvent(WavletEvent(int(type), clearQueue));
}

void WavletQueueManager::status(const QString& action)
{
    emit updateFirmwareUploadStatus(QStringLiteral("wavlet"), action);
}

bool WavletQueueManager::uploading() const
{
    // Finalizing counts as uploading too, so a link lost during the last restart is still
    // reconnected.
    return record().upload.phase != WavletUploadPhase::Idle;
}

void WavletQueueManager::onQueueEvent(WavletEvent event)
{
    queueController().queueEvent(event);
}

void WavletQueueManager::connectToDevice(const QBluetoothDeviceInfo& device)
{
    // A reconnection still waiting on its timer would otherwise fire into the attempt started
    // here.
    communicationManager().cancelReconnect();
    communicationManager().connectToDevice(device);
}

void WavletQueueManager::disconnectFromDevice()
{
    restartTimer.stop();
    communicationManager().cancelReconnect();
    // The upload is ended before the link is closed: with the phase still active, onLinkLost()
    // would treat the drop as a restart and reconnect.
    if (uploading()) {
        record().upload.reset();
        status(QStringLiteral("failure"));
    }
    communicationManager().disconnectFromDevice();
}

void WavletQueueManager::runEvent(const BleLinkEvent& event)
{
    // Given to the read packets as the event to run when a read stays unanswered, so a silent
    // adapter ends as disconnected.
    const int disconnectedEvent = int(WavletEventType::Disconnected);
    switch (WavletEventType(event.type)) {
    case WavletEventType::Continue:
        break;
    case WavletEventType::SendPin:
        queueController().appendPackets({requestBuilder.pinPacket()});
        break;
    case WavletEventType::ReadState:
        queueController().appendPackets({WavletRequestBuilder::readPacket(
            QStringLiteral("read_wavlet_state"), int(WavletResponseId::StateRead),
            disconnectedEvent)});
        break;
    case WavletEventType::ReadIdentity:
        queueController().appendPackets({requestBuilder.serialNumberPacket(),
                                         requestBuilder.pcbDataPacket(),
                                         requestBuilder.fillPatternPacket()});
        break;
    case WavletEventType::ReadDeviceInformation:
        // Two reads in a row: the answer to the first continues the queue, the answer to the
        // second completes the identity and queues Connected.
        queueController().appendPackets(
            {WavletRequestBuilder::readPacket(QStringLiteral("read_serial_number"),
                                              int(WavletResponseId::Next), disconnectedEvent),
             WavletRequestBuilder::readPacket(QStringLiteral("read_pcb_data"),
                                              int(WavletResponseId::IdentityComplete),
                                              disconnectedEvent)});
        break;
    case WavletEventType::Connected:
        onConnected();
        break;
    case WavletEventType::Disconnected:
        onDisconnectedEvent();
        break;
    case WavletEventType::ReadEtuInfo:
        queueController().appendPackets({requestBuilder.etuInfoPacket()});
        break;
    case WavletEventType::ReadEeprom:
        // The length comes from the parser's own constant, so the request and the code that reads
        // the image agree on its size.
        queueController().appendPackets(
            {requestBuilder.eepromPreReadPacket(),
             requestBuilder.eepromReadPacket(0, WavletResponseParser::settingsImageLength)});
        break;
    case WavletEventType::SendOptionByte:
        queueController().appendPackets({requestBuilder.optionBytePacket(0x01)});
        break;
    case WavletEventType::StartFirmwareUpload:
        startFirmwareUpload();
        break;
    case WavletEventType::BeginFirmwareTransfer:
        // The upload may have ended between the queueing of this event and its turn; then nothing
        // is sent.
        if (record().upload.phase == WavletUploadPhase::Transfer)
            queueController().appendPackets({requestBuilder.beginTransferPacket()});
        break;
    case WavletEventType::SendNextChunk:
        sendNextChunk();
        break;
    }
}

void WavletQueueManager::onConnected()
{
    WavletBleDevice& wavlet = record();
    communicationManager().stopRetrying();
    wavlet.connected = true;
    endAttempt();
    emit updateDeviceState(QStringLiteral("wavlet"), QStringLiteral("connected"), QString());
    // The phase tells why the link came up: Transfer means the unit is back for its chunks,
    // Finalizing that it restarted after the last one, and otherwise this is an ordinary
    // connection.
    switch (wavlet.upload.phase) {
    case WavletUploadPhase::Transfer:
        queue(WavletEventType::BeginFirmwareTransfer);
        break;
    case WavletUploadPhase::Finalizing: {
        emit getFirmwareInfo();
        // Only the phase is changed, since the version stored in the upload is still needed for
        // the comparison below. It goes back to Idle before the result is reported.
        wavlet.upload.phase = WavletUploadPhase::Idle;
        // The application version was cleared when 'N' went out: only the state read after
        // the last restart can show the new application.
        const FirmwareVersion& running = wavlet.firmware.applicationVersion;
        const FirmwareVersion& installed = wavlet.upload.version;
        // Equality is expressed as neither version being less than the other. With 2.1 installed,
        // a running 2.1 is a success; a running 2.0 or 2.2 is a failure, and so is a unit still in
        // its bootloader.
        const bool installedNow = !wavlet.firmware.inBootloader && running.valid
            && !(running < installed) && !(installed < running);
        status(installedNow ? QStringLiteral("success") : QStringLiteral("failure"));
        break;
    }
    default:
        emit getFirmwareInfo();
        break;
    }
}

void WavletQueueManager::onDisconnectedEvent()
{
    restartTimer.stop();
    communicationManager().cancelReconnect();
    // An upload cut short here (a reconnection's reads unanswered) ends as failed.
    const bool wasUploading = uploading();
    record().reset();
    endAttempt();
    if (wasUploading)
        status(QStringLiteral("failure"));
    emit updateDeviceState(QStringLiteral("wavlet"), QStringLiteral("disconnected"), QString());
    // "disconnected" is never reported with the link still open.
    communicationManager().disconnectFromDevice();
}

void WavletQueueManager::startFirmwareUpload()
{
    WavletBleDevice& wavlet = record();
    // The phase must have been set to Transfer before this event runs; otherwise the event does
    // nothing.
    if (wavlet.upload.phase != WavletUploadPhase::Transfer)
        return;
    wavlet.upload.reconnectAttempts.reset();
    wavlet.upload.stepRetries.reset();
    // Each upload measures its own chunk interval.
    wavlet.upload.chunkIntervalMeasured = false;
    wavlet.upload.msPerChunk = -1;
    wavlet.upload.firstEchoTime = 0;
    // An accepted chunk does not clear this flag, so one left over from an earlier upload would
    // end the new one at its first echo.
    echoBoundSpent = false;
    status(QStringLiteral("init"));
    // A unit already in its bootloader needs no restart and starts the transfer at once. Otherwise
    // the restart drops the link, and onConnected() queues the same event after the reconnection.
    if (wavlet.firmware.inBootloader)
        queue(WavletEventType::BeginFirmwareTransfer);
    else
        awaitRestart(requestBuilder.enterBootloaderPacket());
}

void WavletQueueManager::sendNextChunk()
{
    WavletBleDevice& wavlet = record();
    WavletFirmwareUpload& upload = wavlet.upload;
    if (upload.phase != WavletUploadPhase::Transfer)
        return;
    // A chunk stays in the list until its echo is accepted, so running this event again after a
    // refused echo sends the same chunk again.
    if (!upload.pendingChunks.isEmpty()) {
        status(QStringLiteral("in_progress"));
        queueController().appendPackets({requestBuilder.chunkPacket()});
        return;
    }
    status(QStringLiteral("finalizing"));
    // Set before the restart is requested, so that the next onConnected() checks the result and
    // does not begin another transfer.
    upload.phase = WavletUploadPhase::Finalizing;
    wavlet.firmware.applicationVersion.clear();
    awaitRestart(requestBuilder.finishTransferPacket());
}

void WavletQueueManager::awaitRestart(const WavletCommandPacket& packet)
{
    // The bound starts before the packet is queued, so it also covers a packet that is never
    // answered. A lost link stops it in uploadLinkLost().
    restartTimer.start(restartBound);
    queueController().appendPackets({packet});
}

void WavletQueueManager::onRestartBoundPassed()
{
    // Reached when the unit has not dropped the link in time: the link is then closed from this
    // side. The record stays connected while an upload reconnects, so the flag says that the
    // adapter was connected, not that the link is up.
    if (record().connected && uploading())
        closeAndReconnect();
}

void WavletQueueManager::parseReply(const QString& characteristic, const QByteArray& data,
                                    const BleLinkCommandPacket& inFlight)
{
    // Kept for dispatchesReply(), which is given only the packet in flight; it therefore relies on
    // this method having run first for the same reply.
    replyCharacteristic = characteristic;
    // The echo is the third byte, so at least three bytes are needed. The value -1 means no echo
    // and lies outside the 0 to 255 of a command byte.
    replyCommand = characteristic == QLatin1String("communication") && data.size() > 2
        ? quint8(data.at(2))
        : -1;
    WavletFirmwareUpload& upload = record().upload;
    // Counted before the parser runs, because a shorter list afterwards is the sign that the chunk
    // was accepted.
    const int pendingBefore = upload.pendingChunks.size();
    QVariantMap readings;
    if (responseParser.parse(characteristic, data, inFlight, &readings))
        emit updateEtuSensorsData(readings);
    // Both the packet in flight and the reply must carry the chunk command; a stray notification
    // must not count as a refused chunk.
    const bool chunkEcho = inFlight.valid && inFlight.kind == BleLinkPacketKind::Frame
        && inFlight.command.command == WavletRequestBuilder::chunkCommand
        && characteristic == QLatin1String("communication") && data.size() > 2
        && quint8(data.at(2)) == WavletRequestBuilder::chunkCommand;
    if (!chunkEcho)
        return;
    // With five chunks pending, four after the parse means accepted, and the retry count starts
    // afresh; still five means refused, and one retry is used up.
    if (upload.pendingChunks.size() < pendingBefore) {
        upload.stepRetries.reset();
        return;
    }
    // The chunk goes out again, as long as the upload allows.
    upload.stepRetries.step();
    // Only noted here. The reply is acted on later, in actOnReply(), which ends the upload when
    // the flag is set.
    echoBoundSpent = upload.stepRetries.isExhausted();
}

bool WavletQueueManager::dispatchesReply(const BleLinkCommandPacket& inFlight) const
{
    // A reply without a valid packet in flight has still been parsed into the record, but it moves
    // the machine no further.
    if (!inFlight.valid)
        return false;
    const QString& ch = replyCharacteristic;
    if (inFlight.kind == BleLinkPacketKind::ReadCharacteristic) {
        // A read counts as answered only by its own characteristic, so a notification from another
        // one in the meantime does not end it.
        return (inFlight.operation == QLatin1String("read_wavlet_state")
                && ch == QLatin1String("wavlet_state"))
            || (inFlight.operation == QLatin1String("read_serial_number")
                && ch == QLatin1String("serial_number"))
            || (inFlight.operation == QLatin1String("read_pcb_data")
                && ch == QLatin1String("pcb_data"));
    }
    if (inFlight.kind != BleLinkPacketKind::Frame)
        return false;
    // ETU information and EEPROM data come back on characteristics of their own, where no command
    // echo is checked; the other commands are answered on "communication".
    switch (inFlight.command.command) {
    case WavletRequestBuilder::etuInfoCommand:
        return ch == QLatin1String("etu_info2");
    case WavletRequestBuilder::eepromReadCommand:
        return ch == QLatin1String("data");
    default:
        // The reply echoes the command it answers.
        return ch == QLatin1String("communication") && replyCommand == inFlight.command.command;
    }
}

void WavletQueueManager::actOnReply(int responseId)
{
    switch (WavletResponseId(responseId)) {
    case WavletResponseId::Next:
        queueController().stop();
        queue(WavletEventType::Continue);
        break;
    case WavletResponseId::PinReply:
        onPinReply();
        break;
    case WavletResponseId::StateRead:
        queueController().stop();
        // A valid application version is taken as the sign that the application is running. The
        // call leads on to finishConnection(), which queues the identity reads.
        communicationManager().communication.finishStateRead(
            record().firmware.applicationVersion.valid);
        break;
    case WavletResponseId::IdentityComplete:
        queueController().stop();
        queue(WavletEventType::Connected);
        break;
    case WavletResponseId::EtuInfoReply:
        queueController().stop();
        queue(WavletEventType::ReadEeprom, true);
        break;
    case WavletResponseId::ChunkReply:
        queueController().stop();
        // The flag was set while this same reply was parsed. Otherwise SendNextChunk serves both
        // cases, the next chunk or the refused one again.
        if (echoBoundSpent)
            failUploadKeepingLink();
        else
            queue(WavletEventType::SendNextChunk);
        break;
    // Nothing follows from the reply itself: the next step is the restart, seen as a lost link or
    // forced when restartTimer runs out.
    case WavletResponseId::FinalizeReply:
        break;
    }
}

void WavletQueueManager::onPinReply()
{
    queueController().stop();
    WavletBleDevice& wavlet = record();
    if (wavlet.pinAccepted) {
        queue(WavletEventType::ReadState, true);
        return;
    }
    communicationManager().stopRetrying();
    // A wrong PIN during an upload's reconnection ends the upload.
    if (uploading())
        status(QStringLiteral("failure"));
    // uploading() reads this record, so the check above has to come before the reset.
    wavlet.reset();
    endAttempt();
    emit updateDeviceState(QStringLiteral("wavlet"), QStringLiteral("error"),
                           QStringLiteral("wrong_pin"));
    queue(WavletEventType::Disconnected, true);
}

BleLinkEvent WavletQueueManager::pinEvent() const
{
    return WavletEvent(int(WavletEventType::SendPin), false);
}

void WavletQueueManager::onLinkLost()
{
    if (!uploading()) {
        queue(WavletEventType::Disconnected, true);
        return;
    }
    uploadLinkLost();
}

void WavletQueueManager::uploadLinkLost()
{
    // One loss is handled once: its error and its drop, in either order.
    if (communicationManager().reconnectPending())
        return;
    // The awaited restart, if there was one, has shown itself as this loss; the bound must not
    // fire into the new connection.
    restartTimer.stop();
    // What the old link had in flight or queued does not go to the new one.
    queueController().stop();
    queueController().packetQueue.clear();
    queueController().pendingEvents.clear();
    WavletFirmwareUpload& upload = record().upload;
    upload.reconnectAttempts.step();
    if (upload.reconnectAttempts.isExhausted()) {
        // Set to Idle before Disconnected is queued: onDisconnectedEvent() then sees no upload and
        // does not report the failure a second time.
        upload.phase = WavletUploadPhase::Idle;
        status(QStringLiteral("failure"));
        queue(WavletEventType::Disconnected, true);
        return;
    }
    // Starts the delay timer through onReconnectAfterDelay(). While it runs, reconnectPending() is
    // true, and that is what filters out the second report of the same loss.
    emit reconnectDevice();
}

void WavletQueueManager::closeAndReconnect()
{
    // The loss is handled before the link is closed, so that, when a reconnection was started, the
    // drop caused by the next line finds it pending and does not use up another attempt.
    uploadLinkLost();
    communicationManager().communication.disconnectFromDevice();
}

void WavletQueueManager::failUploadKeepingLink()
{
    // A restart bound left running would have no upload to watch. The link is not touched, so the
    // adapter stays connected and can be given another upload.
    restartTimer.stop();
    echoBoundSpent = false;
    record().upload.reset();
    status(QStringLiteral("failure"));
}

void WavletQueueManager::finishConnection(bool support)
{
    WavletBleDevice& wavlet = record();
    wavlet.supported = support;
    // Without a valid application version, or in the middle of a transfer, the identity is asked
    // for with command frames; otherwise it is read from the device information characteristics.
    // An upload in Finalizing takes the second way if the new application shows its version.
    if (!wavlet.firmware.applicationVersion.valid
        || wavlet.upload.phase == WavletUploadPhase::Transfer)
        queue(WavletEventType::ReadIdentity);
    else
        queue(WavletEventType::ReadDeviceInformation);
}

void WavletQueueManager::familyError(const QString& error)
{
    Q_UNUSED(error)
    if (!record().connected) {
        // The keeper gave up on a connection attempt (its third error).
        endInFailure();
        return;
    }
    // An upload's reconnection that fails to connect counts as a lost link; other errors of
    // a connected adapter come with the drop that follows them.
    if (uploading())
        uploadLinkLost();
}

void WavletQueueManager::storeConnectionTimes(int connectionTime, int responseTime)
{
    record().connectionTime = connectionTime;
    record().responseTime = responseTime;
}

void WavletQueueManager::packetUnanswered(const BleLinkCommandPacket& packet)
{
    // An unanswered PIN fails a first connection through endInFailure(). In an upload's
    // reconnection no attempt is under way but the record still says connected, so the upload is
    // failed first and the phase set to Idle, which keeps the failure from being reported twice.
    if (packet.responseId == int(WavletResponseId::PinReply)) {
        if (attemptUnderWay()) {
            endInFailure();
        } else if (record().connected && uploading()) {
            // During an upload's reconnection: the upload ends, then the connection.
            record().upload.phase = WavletUploadPhase::Idle;
            status(QStringLiteral("failure"));
            queue(WavletEventType::Disconnected, true);
        }
        return;
    }
    // A chunk left unanswered costs a reconnection, not the upload: the pending chunks are not
    // cleared, and onConnected() queues BeginFirmwareTransfer when the link is back.
    if (packet.responseId == int(WavletResponseId::ChunkReply) && record().connected
        && record().upload.phase == WavletUploadPhase::Transfer)
        closeAndReconnect();
}

void WavletQueueManager::endInFailure()
{
    // Several errors can follow one failed attempt; those that come after its end are dropped
    // here.
    if (!attemptUnderWay())
        return;
    restartTimer.stop();
    // The record is cleared before the failure is reported, so a listener does not find data of
    // the failed attempt in it.
    record().reset();
    failAttempt();
}
