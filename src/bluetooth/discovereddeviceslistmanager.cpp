#include "discovereddeviceslistmanager.h"

DiscoveredDevicesListManager::DiscoveredDevicesListManager(QObject* parent) : QObject(parent)
{
    // The remembered devices live in app.db, which is opened once the list holds its entries
    // (with the Bluetooth discovery); nothing is opened yet.
}

DiscoveredDevicesListManager::~DiscoveredDevicesListManager() = default;

void DiscoveredDevicesListManager::connectCordex(bool state)
{
    emit updateCordexConnectionState(state);
}

void DiscoveredDevicesListManager::disconnectDevice(QString deviceType)
{
    setFamilyConnection(deviceType, false);
    // The device lists are rebuilt here once they exist.
    emit disconnectRequest(deviceType);
}

void DiscoveredDevicesListManager::onPairDeviceRequest(QString address, QString deviceName,
                                                       QString serialNumber, QString pin,
                                                       unsigned int id)
{
    // Remembering a paired device needs app.db and the credential store, which come with the
    // pairing store; nothing is stored yet.
    Q_UNUSED(address)
    Q_UNUSED(deviceName)
    Q_UNUSED(serialNumber)
    Q_UNUSED(pin)
    Q_UNUSED(id)
}

// The Bluetooth families' flags follow their links. The list entries that these states also
// keep (the adapter's entry among them) come with the Bluetooth device list.
void DiscoveredDevicesListManager::onDeviceStateChanged(QString deviceType, QString state,
                                                        QString data)
{
    Q_UNUSED(data)
    if (state == QLatin1String("connected"))
        setFamilyConnection(deviceType, true);
    else if (state == QLatin1String("error") || state == QLatin1String("disconnected"))
        setFamilyConnection(deviceType, false);
}

bool DiscoveredDevicesListManager::setFamilyConnection(const QString& deviceType, bool connected)
{
    if (deviceType == QLatin1String("wavlet"))
        setWavletConnection(connected);
    else if (deviceType == QLatin1String("tallo"))
        setTalloConnection(connected);
    else if (deviceType == QLatin1String("orvbt"))
        setOrv2BtConnection(connected);
    else
        return false;
    return true;
}

void DiscoveredDevicesListManager::setWavletConnection(bool state)
{
    if (m_wavletConnection == state)
        return;
    m_wavletConnection = state;
    emit wavletConnectionChanged();
}

void DiscoveredDevicesListManager::setTalloConnection(bool state)
{
    if (m_talloConnection == state)
        return;
    m_talloConnection = state;
    emit talloConnectionChanged();
}

void DiscoveredDevicesListManager::setOrv2BtConnection(bool state)
{
    if (m_orv2BtConnection == state)
        return;
    m_orv2BtConnection = state;
    emit orv2BtConnectionChanged();
}
