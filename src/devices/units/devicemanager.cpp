/*
 * Answers which unit is current and switches between the embedded unit objects. The state queries
 * go through one pointer, which is null until a unit is selected and again after clearMosfet.
 */
#include "devicemanager.h"

DeviceManager::DeviceManager(QObject* parent) : QObject(parent) {}

DeviceManager::~DeviceManager() = default;

bool DeviceManager::isMosfetDetected() const
{
    return current != nullptr;
}

bool DeviceManager::isMosfetConnected() const
{
    return current && current->connected;
}

bool DeviceManager::isMosfetVirtual() const
{
    return current && current->virtualUnit;
}

bool DeviceManager::isBleDeviceConnected() const
{
    return m_wavletBleDevice.connected || m_talloBleDevice.connected || m_orvBtBleDevice.connected;
}

Mosfet* DeviceManager::mosfet(int kind)
{
    switch (kind) {
    case MosfetKind::Orvik:
        return &m_orvik;
    case MosfetKind::Kestro:
        return &m_kestro;
    case MosfetKind::Pelvar:
        return &m_pelvar;
    case MosfetKind::Wavlet:
        return &m_wavlet;
    case MosfetKind::Unknown:
        return &m_unknownDevice;
    default:
        return nullptr;
    }
}

void DeviceManager::selectMosfet(int kind)
{
    // An unknown kind yields nullptr here, so the previous unit stays current.
    if (Mosfet* unit = mosfet(kind))
        current = unit;
}

void DeviceManager::clearMosfet()
{
    // Only the pointer is dropped; the unit object keeps its state until its own reset is called.
    current = nullptr;
}
