/*
 * Turns controller calls into JSON requests on one channel, and the channel's events back into
 * state changes and signals. The connection state gates both directions: a call made in the wrong
 * state is mostly ignored, while an event that does not fit it usually ends the link. Events that
 * name a service go to the matching service object, which sends its own requests through this
 * controller. When the connection ends, the service objects go invalid before the new state is
 * signalled.
 */
#include "blesimcontroller.h"

#include "blesimchannel.h"
#include "blesimservice.h"

BleSimController::BleSimController(const QBluetoothDeviceInfo& device, BleSimChannel* channel)
    : device(device), channel(channel)
{
    channel->setParent(this);
    connect(channel, &BleSimChannel::received, this, &BleSimController::onReceived);
    connect(channel, &BleSimChannel::closed, this, &BleSimController::onChannelClosed);
}

BleSimController::~BleSimController()
{
    // The channel is a child object and is deleted only after this body, so it is cut off first: a
    // late signal must not reach a half-destroyed controller.
    channel->disconnect(this);
    // Service objects have no parent here and may outlive the controller; this makes them drop
    // their pointer to it.
    invalidateServices();
}

void BleSimController::connectToDevice()
{
    if (controllerState != QLowEnergyController::UnconnectedState)
        return;
    if (channel->isClosed()) {
        // A failed link is not opened again: a new controller brings a new channel.
        reportError(QLowEnergyController::ConnectionError, tr("Simulator link closed"));
        return;
    }
    // The state changes before open() because the channel may close inside that call, and
    // onChannelClosed() ignores a close while unconnected. After such a failure the state is
    // unconnected again and sendRequest() drops the connect request.
    setState(QLowEnergyController::ConnectingState);
    channel->open();
    sendRequest({{"op", "connect"}, {"address", device.address().toString()}});
}

void BleSimController::disconnectFromDevice()
{
    if (controllerState == QLowEnergyController::UnconnectedState)
        return;
    // The state stays at closing until a "disconnected" event arrives or the channel closes.
    setState(QLowEnergyController::ClosingState);
    sendRequest({{"op", "disconnect"}});
}

void BleSimController::discoverServices()
{
    // Once a discovery has finished the state is DiscoveredState, so a further call does nothing
    // until the device has been connected anew.
    if (controllerState != QLowEnergyController::ConnectedState)
        return;
    discovered.clear();
    setState(QLowEnergyController::DiscoveringState);
    sendRequest({{"op", "discover_services"}});
}

GattService* BleSimController::createServiceObject(const QBluetoothUuid& uuid)
{
    const auto found = discovered.constFind(uuid);
    // A stored value of true means the simulator offers no object for this service, so the caller
    // gets null just as for an unknown UUID.
    if (found == discovered.constEnd() || found.value())
        return nullptr;
    auto* service = new BleSimService(this, uuid);
    // The list holds guarded pointers, so the caller may delete the service at any time.
    services.append(service);
    return service;
}

void BleSimController::sendRequest(const QJsonObject& request)
{
    if (!channel->isClosed())
        channel->send(request);
}

void BleSimController::failLink(const QString& why)
{
    qWarning("Bluetooth simulator: %s", qPrintable(why));
    // abort() sends no closed signal, so the close is handled by the direct call below;
    // disconnecting first keeps it from being handled twice.
    channel->disconnect(this);
    channel->abort();
    onChannelClosed(why);
}

void BleSimController::onReceived(const QJsonObject& event)
{
    const QString op = event.value("op").toString();
    if (op == QLatin1String("connected")) {
        if (controllerState != QLowEnergyController::ConnectingState)
            return failLink(QStringLiteral("\"connected\" while not connecting"));
        setState(QLowEnergyController::ConnectedState);
        emit connected();
    } else if (op == QLatin1String("disconnected")) {
        if (controllerState == QLowEnergyController::UnconnectedState)
            return;
        invalidateServices();
        setState(QLowEnergyController::UnconnectedState);
        emit disconnected();
    } else if (op == QLatin1String("error")) {
        const int code = event.value("code").toInt();
        // Code 0 is NoError, which makes no sense in an error event and therefore fails the link
        // too.
        if (code <= QLowEnergyController::NoError
            || code > QLowEnergyController::RemoteHostClosedError)
            return failLink(QStringLiteral("unknown controller error %1").arg(code));
        // An error ends a connection attempt, but an established connection keeps its state until
        // "disconnected" comes.
        if (controllerState == QLowEnergyController::ConnectingState)
            setState(QLowEnergyController::UnconnectedState);
        reportError(QLowEnergyController::Error(code), event.value("text").toString());
    } else if (op == QLatin1String("service")) {
        if (controllerState != QLowEnergyController::DiscoveringState)
            return failLink(QStringLiteral("a service outside a discovery"));
        if (discovered.size() >= 64)
            return failLink(QStringLiteral("too many services"));
        const QBluetoothUuid uuid(event.value("uuid").toString());
        discovered.insert(uuid, event.value("null").toBool());
        emit serviceDiscovered(uuid);
    } else if (op == QLatin1String("discovery_finished")) {
        if (controllerState != QLowEnergyController::DiscoveringState)
            return failLink(QStringLiteral("a discovery end outside a discovery"));
        setState(QLowEnergyController::DiscoveredState);
        emit discoveryFinished();
    } else if (BleSimService* service = serviceFor(event)) {
        if (!service->handleEvent(event))
            failLink(QStringLiteral("\"%1\" does not fit the service").arg(op));
    } else if (event.contains("service")) {
        // An event for a service object the station has released: nobody listens.
    } else {
        failLink(QStringLiteral("unexpected \"%1\"").arg(op));
    }
}

void BleSimController::onChannelClosed(const QString& reason)
{
    const QLowEnergyController::ControllerState before = controllerState;
    if (before == QLowEnergyController::UnconnectedState)
        return;
    invalidateServices();
    setState(QLowEnergyController::UnconnectedState);
    // No connected signal went out for an attempt still in progress, so it ends with an error
    // alone. In the other states the error is followed by disconnected.
    if (before == QLowEnergyController::ConnectingState) {
        reportError(QLowEnergyController::ConnectionError, reason);
        return;
    }
    reportError(QLowEnergyController::RemoteHostClosedError, reason);
    emit disconnected();
}

void BleSimController::setState(QLowEnergyController::ControllerState state)
{
    if (controllerState == state)
        return;
    controllerState = state;
    emit stateChanged(state);
}

void BleSimController::reportError(QLowEnergyController::Error error, const QString& text)
{
    // Stored before the signal, so that a slot calling error() or errorString() reads the new
    // values.
    lastError = error;
    lastErrorText = text;
    emit errorOccurred(error);
}

void BleSimController::invalidateServices()
{
    // invalidate() emits signals whose slots may delete services or change the member list, so the
    // loop walks a copy and tests each pointer just before use.
    const QList<QPointer<BleSimService>> list = services;
    services.clear();
    for (const QPointer<BleSimService>& service : list)
        if (service)
            service->invalidate();
}

BleSimService* BleSimController::serviceFor(const QJsonObject& event)
{
    if (!event.contains("service"))
        return nullptr;
    const QBluetoothUuid uuid(event.value("service").toString());
    for (const QPointer<BleSimService>& service : qAsConst(services))
        if (service && service->serviceUuid() == uuid
            && service->state() != QLowEnergyService::InvalidService)
            return service;
    return nullptr;
}
