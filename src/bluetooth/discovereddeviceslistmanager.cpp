#include "discovereddeviceslistmanager.h"

DiscoveredDevicesListManager::DiscoveredDevicesListManager(QObject* parent) : QObject(parent) {}

void DiscoveredDevicesListManager::connectCordex(bool state)
{
    emit updateCordexConnectionState(state);
}

// The list entries that these states keep (the adapter's entry among them) come with the
// Bluetooth device list; until then the states reach the list and change nothing.
void DiscoveredDevicesListManager::onDeviceStateChanged(QString deviceType, QString state,
                                                        QString data)
{
    Q_UNUSED(deviceType)
    Q_UNUSED(state)
    Q_UNUSED(data)
}
