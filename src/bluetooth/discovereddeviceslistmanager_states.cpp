// The device list's flags and counts, and how it follows the states that the Bluetooth link
// and the wired link report for their devices.

#include "discovereddeviceslistmanager.h"

void DiscoveredDevicesListManager::onDeviceStateChanged(QString deviceType, QString state,
                                                        QString data)
{
    if (deviceType == QLatin1String("cordex"))
        onCordexStateChanged(state, data);
    else
        onFamilyStateChanged(deviceType, state, data);
}

void DiscoveredDevicesListManager::onFamilyStateChanged(const QString& deviceType,
                                                        const QString& state,
                                                        const QString& data)
{
    // Checked up front because an unknown type would otherwise still reset the list, end the
    // connecting state and raise events.
    if (deviceType != QLatin1String("wavlet") && deviceType != QLatin1String("tallo")
        && deviceType != QLatin1String("orvbt"))
        return;
    if (state == QLatin1String("connected")) {
        // The flag goes first: resetList leaves out the devices of connected families and reads
        // the connection count that this change updates.
        setFamilyConnection(deviceType, true);
        resetList();
        setConnectingState(false);
        emit eventOccurred(QStringLiteral("connected"));
    } else if (state == QLatin1String("error")) {
        // Clearing the flag before the reset brings the family's remembered rows back. Of the
        // errors only "wrong_pin" raises an event; others just end the connecting state.
        setFamilyConnection(deviceType, false);
        resetList();
        setConnectingState(false);
        if (data == QLatin1String("wrong_pin"))
            emit eventOccurred(QStringLiteral("wrong_pin"));
    } else if (state == QLatin1String("disconnected")) {
        // After disconnectDevice the flag is already clear, so this sends no second change signal.
        setFamilyConnection(deviceType, false);
        setConnectingState(false);
    }
}

void DiscoveredDevicesListManager::onCordexStateChanged(const QString& state, const QString& data)
{
    if (state == QLatin1String("ready_to_connect")) {
        // Kept apart from the row because resetList deletes the row and needs the name to make it
        // again.
        m_cordexName = data;
        appendCordexItem();
        emit newDevicesChanged();
        setCordexConnection(true);
        setCordexActivationState(false);
    } else if (state == QLatin1String("connected")) {
        // Both flags are set before the reset, whose condition reads them: with no Bluetooth
        // family connected, the activated adapter's row disappears.
        setCordexConnection(true);
        setCordexActivationState(true);
        resetList();
    } else if (state == QLatin1String("disconnected")) {
        // Name and flags are cleared first, so the reset does not make the adapter's row again.
        m_cordexName.clear();
        setCordexConnection(false);
        setCordexActivationState(false);
        resetList();
    }
}

void DiscoveredDevicesListManager::onBtDeviceConnectionStateChanged()
{
    // Recounted from the flags instead of stepped up and down, so it cannot drift from them;
    // "wavlet" and "orvbt" connected give 2.
    const unsigned int count = (m_wavletConnection ? 1 : 0) + (m_talloConnection ? 1 : 0)
                               + (m_orv2BtConnection ? 1 : 0);
    if (count == m_btConnectionsCount)
        return;
    m_btConnectionsCount = count;
    emit btConnectionsCountChanged();
}

bool DiscoveredDevicesListManager::isFamilyConnected(const QString& deviceType) const
{
    if (deviceType == QLatin1String("wavlet"))
        return m_wavletConnection;
    if (deviceType == QLatin1String("tallo"))
        return m_talloConnection;
    if (deviceType == QLatin1String("orvbt"))
        return m_orv2BtConnection;
    // "cordex" and unknown types end here, so callers treat them as not connected.
    return false;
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

// Every setter tells QML only of a change.
namespace {
// A free function can emit these signals because Qt declares signals as public members. The
// private field comes in by reference from the member setters.
template <typename Signal>
void assign(DiscoveredDevicesListManager* list, bool& field, bool value, Signal changed)
{
    if (field == value)
        return;
    // Stored before the signal, since directly connected slots read the field at once;
    // onBtDeviceConnectionStateChanged does so for the family flags.
    field = value;
    emit(list->*changed)();
}
} // namespace

void DiscoveredDevicesListManager::setWavletConnection(bool state)
{
    assign(this, m_wavletConnection, state, &DiscoveredDevicesListManager::wavletConnectionChanged);
}

void DiscoveredDevicesListManager::setTalloConnection(bool state)
{
    assign(this, m_talloConnection, state, &DiscoveredDevicesListManager::talloConnectionChanged);
}

void DiscoveredDevicesListManager::setOrv2BtConnection(bool state)
{
    assign(this, m_orv2BtConnection, state, &DiscoveredDevicesListManager::orv2BtConnectionChanged);
}

// The adapter's flags do not enter btConnectionsCount, which covers the Bluetooth families only.
void DiscoveredDevicesListManager::setCordexConnection(bool state)
{
    assign(this, m_cordexConnection, state, &DiscoveredDevicesListManager::cordexConnectionChanged);
}

void DiscoveredDevicesListManager::setCordexActivationState(bool state)
{
    assign(this, m_cordexActivationState, state,
           &DiscoveredDevicesListManager::cordexActivationStateChanged);
}

// Also the write side of a QML property; it changes the flag alone and starts no connection.
void DiscoveredDevicesListManager::setConnectingState(bool state)
{
    assign(this, m_connectingState, state, &DiscoveredDevicesListManager::connectingStateChanged);
}

// Likewise only the flag: the scan itself is started and stopped by discover.
void DiscoveredDevicesListManager::setDiscoveringState(bool state)
{
    assign(this, m_discoveringState, state,
           &DiscoveredDevicesListManager::discoveringStateChanged);
}

// Compares by hand because assign takes only bool fields.
void DiscoveredDevicesListManager::setFoundDevicesCount(unsigned int count)
{
    if (m_foundDevicesCount == count)
        return;
    m_foundDevicesCount = count;
    emit foundDevicesCountChanged();
}
