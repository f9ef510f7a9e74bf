/*
 * Takes the reports of the links and the network client, brings the kept state up to date and
 * passes the reports on to the pages as signals. A status first clears what it makes stale
 * (firmware lists, queued settings, the last sensor map), then is checked for repetition, and only
 * then is sent on. State is changed before the signal, so a listener that reads back at once finds
 * the new state.
 */
#include "devicecontroller.h"

#include <QSet>

namespace {
// Statuses of "mosfet" on which the current unit may be another one than before.
bool changesUnit(const QString& action)
{
    // A status that can swap the unit has to be listed here; otherwise queued settings and the
    // last sensor map would survive the swap.
    static const QSet<QString> actions{
        QStringLiteral("recognizing"),           QStringLiteral("connected"),
        QStringLiteral("connect_preview"),       QStringLiteral("disconnect_preview"),
        QStringLiteral("disconnected"),          QStringLiteral("forced_disconnect"),
        QStringLiteral("connection_interrupted")};
    return actions.contains(action);
}
} // namespace

// A name without a branch clears nothing and raises no error.
void DeviceController::clearFirmwareList(const QString& device)
{
    if (device == QLatin1String("cordex"))
        cordex.clearFirmwareList();
    else if (device == QLatin1String("mosfet"))
        mosfet.clearFirmwareList();
    else if (device == QLatin1String("wavlet"))
        wavlet.clearFirmwareList();
}

void DeviceController::onUpdateDeviceStatus(QString device, QString action, bool force)
{
    // Stands before the repetition check, so a repeated "disconnected" still clears the list
    // although no signal follows.
    if (action == QLatin1String("disconnected") ||
        action == QLatin1String("connection_interrupted"))
        clearFirmwareList(device);
    // Changes queued for one unit (or a preview) are never written into another.
    if (device == QLatin1String("mosfet") && changesUnit(action))
        mosfet.clearPendingSettings();
    // A reading of the unit before is never shown as the current one's.
    if ((device == QLatin1String("mosfet") && changesUnit(action)) ||
        action == QLatin1String("disconnected") ||
        action == QLatin1String("connection_interrupted"))
        lastSensorsData.clear();

    // Stays null for a device without a remembered status; its reports skip the repetition check
    // and are all passed on.
    QString* last = nullptr;
    if (device == QLatin1String("cordex"))
        last = &lastCordexAction;
    else if (device == QLatin1String("mosfet"))
        last = &lastMosfetAction;
    else if (device == QLatin1String("wavlet"))
        last = &lastWavletAction;
    if (last) {
        // Two "connected" in a row give one signal. As the remembered statuses start as
        // "disconnected", a first "disconnected" is dropped too, unless force is set.
        if (*last == action && !force)
            return;
        *last = action;
    }
    emit deviceStatusChanged(device, action);
}

void DeviceController::onUpdateSensorsData(QVariantMap data)
{
    // Stored before the signal, so a listener that calls sensorsData() gets this same map.
    lastSensorsData = data;
    emit sensorsDataChanged(data);
}

QVariantMap DeviceController::sensorsData() const
{
    return lastSensorsData;
}

void DeviceController::onUpdateSettingsData(QString reason, QString error)
{
    emit settingsDataChanged(reason, error);
}

void DeviceController::onUpdateAvailableFirmware(QString target, QJsonArray firmwareList)
{
    if (target == QLatin1String("cordex")) {
        cordex.clearFirmwareList();
        cordex.updateAvailableFirmware(firmwareList);
    } else if (target == QLatin1String("mosfet")) {
        // The update below appends to the lists, so without this clear a second catalogue would
        // show its versions twice.
        mosfet.clearFirmwareList();
        mosfet.updateAvailableFirmware(firmwareList);
    } else if (target == QLatin1String("wavlet")) {
        wavlet.clearFirmwareList();
        wavlet.updateAvailableFirmware(firmwareList);
    }
}

void DeviceController::onUpdateFirmwareUploadStatus(QString device, QString action)
{
    // Other actions leave the lists alone, so they stay usable while an upload runs.
    if (action == QLatin1String("success") || action == QLatin1String("failure"))
        clearFirmwareList(device);
    emit firmwareUploadStatusChanged(device, action);
}
