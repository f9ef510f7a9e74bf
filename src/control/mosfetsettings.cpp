/*
 * Reads the current unit's settings, queues changes to them and hands the unit's reports to the
 * network client. Changes gather in pendingSettings, tied by pendingFor to the unit they were made
 * for, until updateSettings applies them to the eeprom as one set and asks for a save. A change of
 * unit at any point before that drops the queue.
 */
#include "mosfetcontroller.h"

#include "devicemanager.h"
#include "devicereport.h"

namespace {
// Guards the casts to SettingsList::Name. A name added after the last one compared here is refused
// until this bound moves with it.
bool isSettingName(int name)
{
    return name >= 0 && name <= static_cast<int>(SettingsList::Name::VIBRATION_BATTERY_ALERT);
}
} // namespace

int MosfetController::getSetting(int name) const
{
    if (!unit() || !isSettingName(name))
        return 0;
    return unit()->eeprom.getSetting(static_cast<SettingsList::Name>(name));
}

int MosfetController::getProfilableSetting(int name, int profile) const
{
    if (!unit() || !isSettingName(name))
        return 0;
    return unit()->eeprom.getProfilableSetting(static_cast<SettingsList::Name>(name), profile);
}

QList<int> MosfetController::getProfileSetting(int name) const
{
    if (!unit() || !isSettingName(name))
        return {};
    return unit()->eeprom.getProfileSetting(static_cast<SettingsList::Name>(name));
}

bool MosfetController::isSettingProfiled(int name) const
{
    return unit() && isSettingName(name) &&
           unit()->eeprom.isSettingProfiled(static_cast<SettingsList::Name>(name));
}

// A change for no unit, or for an identifier that names no setting, is not queued.
void MosfetController::setSetting(int name, int value, int profile)
{
    if (!unit() || !isSettingName(name))
        return;
    if (pendingFor != unit())
        clearPendingSettings();
    // Set after the clearing above, which resets it to null.
    pendingFor = unit();
    // Changes keep their order, and a second change of the same setting is added rather than
    // replacing the first.
    pendingSettings.append(
        Setting(static_cast<SettingsList::Name>(name), value, static_cast<qint16>(profile)));
}

void MosfetController::clearPendingSettings()
{
    pendingSettings.clear();
    // The pointer is only compared with the current unit and not followed; resetting it leaves no
    // old address for a later unit to match.
    pendingFor = nullptr;
}

void MosfetController::setRestoreDefaultSettingsData(QList<int> data)
{
    if (unit())
        unit()->restoreList = data;
}

void MosfetController::updateSettings(QString reason)
{
    Mosfet* mosfet = unit();
    if (!mosfet) {
        clearPendingSettings();
        return;
    }
    // Handled before the queue is looked at, so a restore goes ahead with no change pending.
    if (reason == QLatin1String("restore")) {
        mosfet->eeprom.restore();
        startSave(mosfet);
        return;
    }
    // Catches a unit that changed since the last setSetting without clearPendingSettings having
    // been called.
    if (pendingFor != mosfet)
        clearPendingSettings();
    if (pendingSettings.isEmpty())
        return;
    SettingsChangeSet changeSet;
    changeSet.settings = pendingSettings;
    changeSet.reason = reason;
    // Must come before startSave: the saveSettings signal carries no data, so the new values have
    // to be in the eeprom by then.
    mosfet->eeprom.apply(changeSet);
    startSave(mosfet);
    clearPendingSettings();
}

void MosfetController::startSave(Mosfet* mosfet)
{
    // While a save is marked as running no second request goes out. The flag is set before the
    // signal, so a slot that runs at once already sees it.
    if (mosfet->eeprom.saving)
        return;
    mosfet->eeprom.saving = true;
    emit saveSettings();
}

qint16 MosfetController::getSensorData(QString key) const
{
    // The value is cut to 16 bits, and a missing unit reads the same as a true 0.
    return unit() ? static_cast<qint16>(unit()->getSensorData(key)) : 0;
}

// Needs no current unit, because the readings are kept in this controller's own window.
double MosfetController::averageTemperature(QString action, double currentTemperature)
{
    return temperatureWindow.average(action, currentTemperature);
}

void MosfetController::updateProfile(int profile)
{
    if (unit())
        unit()->profile = profile;
}

void MosfetController::sendUserReport(QString msg)
{
    if (unit())
        emit sendNetworkCommunicationRequest(
            buildDeviceReport(unit(), DeviceReportType::UserReport, msg));
}

// Sent like a user report but without a message; the answer comes back through the device
// controller's regionalLockChangeNotification.
void MosfetController::sendRegionalLockChangeRequest()
{
    if (unit())
        emit sendNetworkCommunicationRequest(
            buildDeviceReport(unit(), DeviceReportType::RegionalLockChange, QString()));
}
