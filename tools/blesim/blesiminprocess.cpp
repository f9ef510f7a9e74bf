/*
 * Connects a station backend to a simulator in the same process through a link, without a socket.
 * Requests go from send to the link, and events come back through onEvent as the received signal;
 * both are encoded and decoded on the way, and a message that fails this ends the process. A
 * channel opens at most once: after abort, or an open without a simulator, it stays closed.
 */
#include "blesiminprocess.h"

#include "blesimbackend.h"
#include "blesimulator.h"
#include "simlink.h"

namespace {

// The message as the other side's decoder reads it.
QList<QJsonObject> roundTrip(const QJsonObject& message, BleSimDirection direction,
                             QString& error)
{
    BleSimMessageDecoder decoder(direction);
    if (!decoder.feed(encodeBleSimMessage(message)))
        error = decoder.errorString();
    return decoder.takeMessages();
}

} // namespace

BleSimInProcessChannel::BleSimInProcessChannel(BleSimulator* simulator) : simulator(simulator) {}

BleSimInProcessChannel::~BleSimInProcessChannel()
{
    // The link's callback holds a bare this, so the link has to be closed before the channel goes.
    abort();
}

void BleSimInProcessChannel::open()
{
    if (link || closedFlag)
        return;
    if (!simulator) {
        closedFlag = true;
        emit closed(QStringLiteral("the simulator is gone"));
        return;
    }
    link = simulator->openLink([this](const QJsonObject& event) { onEvent(event); });
}

void BleSimInProcessChannel::send(const QJsonObject& request)
{
    if (closedFlag)
        return;
    // The first request opens the link if open was not called before. The link stays null when the
    // simulator is gone.
    open();
    if (!link)
        return;
    QString error;
    const QList<QJsonObject> messages = roundTrip(request, BleSimDirection::ToSimulator, error);
    if (!error.isEmpty())
        qFatal("station sent a malformed simulator request: %s", qPrintable(error));
    for (const QJsonObject& message : messages)
        link->handle(message);
}

void BleSimInProcessChannel::abort()
{
    closedFlag = true;
    // The simulator owns its links: once it is gone, the pointer may only be forgotten, not used.
    // An abort emits no closed signal.
    if (link && simulator)
        simulator->closeLink(link);
    link = nullptr;
}

void BleSimInProcessChannel::onEvent(const QJsonObject& event)
{
    QString error;
    const QList<QJsonObject> messages = roundTrip(event, BleSimDirection::ToStation, error);
    if (!error.isEmpty())
        qFatal("simulator sent a malformed event: %s", qPrintable(error));
    for (const QJsonObject& message : messages)
        emit received(message);
}

std::unique_ptr<BleBackend> createInProcessBleBackend(BleSimulator& simulator)
{
    QPointer<BleSimulator> host(&simulator);
    return std::make_unique<BleSimBackend>([host] {
        // A simulator that is gone leaves channels that close as they open.
        return new BleSimInProcessChannel(host.data());
    });
}
