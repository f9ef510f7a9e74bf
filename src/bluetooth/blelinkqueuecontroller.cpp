/*
 * Hands packets out one at a time and decides when events may run. An event that arrives while the
 * controller is busy is set aside; otherwise it is emitted, and the receiver appends packets and
 * calls executeNext. That call takes one packet, sets its timeout and emits it by kind. Once the
 * controller is idle again, runPendingEvents takes up the waiting events.
 */
#include "blelinkqueuecontroller.h"

BleLinkQueueController::BleLinkQueueController(QObject* parent) : QObject(parent)
{
    timeoutTimer.setSingleShot(true);
    connect(&timeoutTimer, &QTimer::timeout, this, &BleLinkQueueController::commandTimeoutOccured);
}

BleLinkQueueController::~BleLinkQueueController() = default;

bool BleLinkQueueController::sendsKind(BleLinkPacketKind kind) const
{
    return kind == BleLinkPacketKind::Frame;
}

void BleLinkQueueController::queueEvent(const BleLinkEvent& event)
{
    if (busy) {
        pendingEvents.append(event);
        return;
    }
    // Runs ahead of events still set aside: after stop, a timeout event goes first and the older
    // waiting ones follow.
    run(event);
    runPendingEvents();
}

void BleLinkQueueController::run(const BleLinkEvent& event)
{
    if (event.clearQueue)
        packetQueue.clear();
    emit executeEvent(event);
}

void BleLinkQueueController::runPendingEvents()
{
    // An event run from here may queue more: the outer loop takes them in turn.
    if (runningPending)
        return;
    runningPending = true;
    while (!busy && !pendingEvents.isEmpty())
        run(pendingEvents.takeFirst());
    runningPending = false;
}

void BleLinkQueueController::appendPackets(const QList<BleLinkCommandPacket>& packets)
{
    for (const BleLinkCommandPacket& packet : packets)
        packetQueue.enqueue(packet);
}

void BleLinkQueueController::executeNext()
{
    if (busy || packetQueue.isEmpty())
        return;
    inFlight = packetQueue.dequeue();
    if (becomesBusy())
        busy = true;
    if (inFlight.timeoutMs >= 0) {
        timeoutTimer.start(inFlight.timeoutMs);
    } else {
        timeoutTimer.stop();
        // Under the Wavlet policy the controller is idle again before this packet is even sent;
        // the next packet still waits for another executeNext call.
        if (endsUnawaitedPackets()) {
            inFlight.valid = false;
            busy = false;
        }
    }
    if (inFlight.kind == BleLinkPacketKind::Stop && stopsOnStopPacket()) {
        timeoutTimer.stop();
        busy = false;
        return;
    }
    send();
}

void BleLinkQueueController::stop()
{
    // inFlight keeps its contents, which the timeout handling reads after this call.
    timeoutTimer.stop();
    busy = false;
    if (stopInvalidates())
        inFlight.valid = false;
}

void BleLinkQueueController::resend()
{
    if (inFlight.timeoutMs >= 0)
        timeoutTimer.start(inFlight.timeoutMs);
    send();
}

void BleLinkQueueController::send()
{
    if (sendsKind(inFlight.kind))
        emit sendCommand(inFlight);
    else if (inFlight.kind == BleLinkPacketKind::ReadCharacteristic)
        emit executeOperation(inFlight.operation);
}
