#include "devicedropdownmenuhelper.h"

#include "devicedropdownmenuitem.h"

#include <QQmlEngine>

DeviceDropdownMenuHelper::DeviceDropdownMenuHelper(QObject* parent) : QObject(parent) {}

// QML may still hold entries it read from `devices`: they go once control is back in the
// event loop, never in the middle of a binding or handler.
DeviceDropdownMenuHelper::~DeviceDropdownMenuHelper()
{
    for (QObject* entry : qAsConst(entries))
        entry->deleteLater();
}

QVariant DeviceDropdownMenuHelper::devices() const
{
    return QVariant::fromValue(entries);
}

void DeviceDropdownMenuHelper::addDevice(const QString& deviceType, const QString& connectionType,
                                         const QString& name, const QString& firmwareEdition)
{
    const int index = indexOf(deviceType);
    if (index >= 0) {
        DeviceDropdownMenuItem* entry = entryAt(index);
        entry->setConnectionType(connectionType);
        entry->setName(name);
        entry->setFirmwareEdition(firmwareEdition);
        emit currentDeviceChanged(deviceType, connectionType, name, firmwareEdition);
    } else {
        auto* entry = new DeviceDropdownMenuItem(deviceType, connectionType, name, firmwareEdition);
        QQmlEngine::setObjectOwnership(entry, QQmlEngine::CppOwnership);
        entries.append(entry);
    }
    emit devicesChanged();
}

void DeviceDropdownMenuHelper::selectDevice(const QString& deviceType)
{
    for (int i = 0; i < entries.size(); ++i) {
        DeviceDropdownMenuItem* entry = entryAt(i);
        if (entry->deviceType() == deviceType) {
            entry->setSelectionState(true);
            emit currentDeviceChanged(entry->deviceType(), entry->connectionType(), entry->name(),
                                      entry->firmwareEdition());
        } else {
            entry->setSelectionState(false);
        }
    }
    emit devicesChanged();
}

// Returns the type now listed first ("none" for an empty list), which the menu selects next,
// or "no_action_required" when the type was not listed.
QString DeviceDropdownMenuHelper::removeDevice(const QString& deviceType)
{
    const int index = indexOf(deviceType);
    if (index < 0)
        return QStringLiteral("no_action_required");
    entries.takeAt(index)->deleteLater();
    emit devicesChanged();
    return entries.isEmpty() ? QStringLiteral("none") : entryAt(0)->deviceType();
}

int DeviceDropdownMenuHelper::indexOf(const QString& deviceType) const
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entryAt(i)->deviceType() == deviceType)
            return i;
    }
    return -1;
}

DeviceDropdownMenuItem* DeviceDropdownMenuHelper::entryAt(int index) const
{
    return static_cast<DeviceDropdownMenuItem*>(entries.at(index));
}
