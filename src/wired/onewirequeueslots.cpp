// The wired queue manager's slots: the port's fate and the requests of the other subsystems,
// each turned into an event of the state machine.

#include "devicemanager.h"
#include "onewireevents.h"
#include "onewirequeuemanager.h"

void OneWireQueueManager::onPortConnected()
{
    portOpen = true;
    queue(OneWireEventType::PortOpened);
}

void OneWireQueueManager::onPortAvailable()
{
    emit updateDeviceStatus(QStringLiteral("cordex"), QStringLiteral("recognizing"));
}

void OneWireQueueManager::onPortNotAvailable()
{
    emit updateDeviceStatus(QStringLiteral("cordex"), QStringLiteral("disconnected"));
}

void OneWireQueueManager::onPortDisconnected()
{
    portOpen = false;
    // The command at the port, if any, is abandoned with the port and never comes back.
    queueController.clear();
    // Whatever adapter comes next on a port is started and identified like a fresh one.
    cordex->forgetAdapterState();
    queue(OneWireEventType::PortLost, true);
}

void OneWireQueueManager::onAbortMosfetUpdate()
{
    const Mosfet* current = unit();
    if (current && current->firmwareUpload.active)
        queue(OneWireEventType::UnitUpdateFailed, true);
}

void OneWireQueueManager::onUpdateSerialPortManagerState(bool state)
{
    scanWanted = state;
    if (state || !cordex->connected)
        emit serialPortManagerState(state);
    else
        queue(OneWireEventType::CloseLink, true);
}

void OneWireQueueManager::onPinAuthorizationRequest(QString pin)
{
    queue(OneWireEventType::AuthorizePin, true, pin);
}

void OneWireQueueManager::onPinAuthorizationAborted()
{
    queue(OneWireEventType::DisconnectUnit, true);
}

void OneWireQueueManager::onUpdateCordexConnectionState(bool state)
{
    cordex->activated = state;
    if (state) {
        emit updateDeviceStatus(QStringLiteral("cordex"), QStringLiteral("activated"));
        queue(OneWireEventType::ActivateCordex, true);
    } else {
        queue(OneWireEventType::DeactivateCordex, true);
    }
}

void OneWireQueueManager::onQueueEvent(Event event)
{
    queueController.queueEvent(event);
}

