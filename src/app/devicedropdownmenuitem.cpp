/*
 * Holds the values of one device menu entry and emits deviceChanged when a setter really alters
 * one of them. The device type is set at construction and has no setter here.
 */
#include "devicedropdownmenuitem.h"

DeviceDropdownMenuItem::DeviceDropdownMenuItem(const QString& deviceType,
                                               const QString& connectionType, const QString& name,
                                               const QString& firmwareEdition)
    : m_deviceType(deviceType), m_connectionType(connectionType), m_name(name),
      m_firmwareEdition(firmwareEdition)
{
}

// Like the other setters, this stores the value before it emits, so a handler reads the new state.
// Changing both name and edition emits deviceChanged twice.
void DeviceDropdownMenuItem::setSelectionState(bool selected)
{
    if (m_selectionState == selected)
        return;
    m_selectionState = selected;
    emit deviceChanged();
}

void DeviceDropdownMenuItem::setConnectionType(const QString& connectionType)
{
    if (m_connectionType == connectionType)
        return;
    m_connectionType = connectionType;
    emit deviceChanged();
}

void DeviceDropdownMenuItem::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit deviceChanged();
}

void DeviceDropdownMenuItem::setFirmwareEdition(const QString& firmwareEdition)
{
    if (m_firmwareEdition == firmwareEdition)
        return;
    m_firmwareEdition = firmwareEdition;
    emit deviceChanged();
}
