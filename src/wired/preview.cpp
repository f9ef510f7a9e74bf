// A preview unit: a unit object set up from a default image, shown without any hardware.

#include "devicemanager.h"
#include "onewirequeuemanager.h"

void OneWireQueueManager::onShowPreview(QString device, QString deviceVariant,
                                        QString firmwareEdition)
{
    const QString mosfet = QStringLiteral("mosfet");
    if (device == QLatin1String("none")) {
        if (Mosfet* current = unit(); current && current->virtualUnit) {
            current->reset();
            deviceManager->clearMosfet();
        }
        emit updateDeviceStatus(mosfet, QStringLiteral("disconnected"), true);
        emit updateDeviceStatus(mosfet, QStringLiteral("disconnect_preview"), true);
        return;
    }
    int kind = -1;
    if (device == QLatin1String("orvik"))
        kind = MosfetKind::Orvik;
    else if (device == QLatin1String("pelvar"))
        kind = MosfetKind::Pelvar;
    if (kind < 0)
        return;
    // A real unit is let go first, as the pages' disconnection does: its loop then finds a
    // preview, not its own unit, and ends.
    if (Mosfet* current = unit(); current && !current->virtualUnit)
        onDisconnectMosfetEvent();
    else if (current)
        current->reset();
    deviceManager->selectMosfet(kind);
    unit()->setUpPreview(device, deviceVariant, firmwareEdition);
    emit updateDeviceStatus(QStringLiteral("cordex"), QStringLiteral("connect_preview"), true);
    emit updateDeviceStatus(mosfet, QStringLiteral("connected"), true);
    emit updateDeviceStatus(mosfet, QStringLiteral("connect_preview"), true);
    emit updateSettingsData(QStringLiteral("connection"), QString());
}
