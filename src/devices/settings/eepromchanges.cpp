/*
 * Reads settings through the layout lookup and runs the queue of change sets. apply() and
 * restore() append to the queue and call commit(), which writes the image at once for a preview
 * unit only. For a real unit the change set stays queued until takeNextWrites() is called to turn
 * it into byte writes.
 */
#include "devicekinds.h"
#include "eeprom.h"
#include "mosfet.h"

int Eeprom::getSetting(SettingsList::Name name) const
{
    return readValue(field(name, 0));
}

int Eeprom::getProfilableSetting(SettingsList::Name name, int profile) const
{
    return readValue(field(name, profile));
}

// A setting without per-profile places reads the same address three times, so it is never reported
// as profiled.
bool Eeprom::isSettingProfiled(SettingsList::Name name) const
{
    const int first = getProfilableSetting(name, 0);
    return getProfilableSetting(name, 1) != first || getProfilableSetting(name, 2) != first;
}

QList<int> Eeprom::getProfileSetting(SettingsList::Name name) const
{
    if (owner && owner->firmwareInfo.edition == FirmwareEdition::Expert)
        return {getProfilableSetting(name, 0), getProfilableSetting(name, 1),
                getProfilableSetting(name, 2)};
    const int value = getProfilableSetting(name, 0);
    return {value, value, value};
}

void Eeprom::apply(const SettingsChangeSet& changeSet)
{
    pendingChangeSets.append(changeSet);
    commit();
}

// takeNextWrites() saves the current values again while it handles the restore, so a second
// restore() brings the undone change back.
void Eeprom::restore()
{
    lastChangeSet.reason = QStringLiteral("restore");
    pendingChangeSets.append(lastChangeSet);
    commit();
}

void Eeprom::commit()
{
    if (!owner || !owner->virtualUnit || pendingChangeSets.isEmpty())
        return;
    // Takes one change set per call, the oldest.
    const EepromWriteBatch batch = takeNextWrites(true);
    for (const EepromByteWrite& write : batch.bytes)
        setByte(write.address, write.value);
}

EepromWriteBatch Eeprom::takeNextWrites(bool includeRegionalLock)
{
    EepromWriteBatch batch;
    if (pendingChangeSets.isEmpty())
        return batch;
    const SettingsChangeSet changeSet = pendingChangeSets.takeFirst();

    // Remember the values before this change set, so that restore() can undo it.
    lastChangeSet = changeSet;
    for (Setting& setting : lastChangeSet.settings)
        setting.value = getProfilableSetting(setting.name, setting.profile);

    for (const Setting& setting : changeSet.settings) {
        // Values the image already holds cause no write.
        if (getProfilableSetting(setting.name, setting.profile) == setting.value)
            continue;
        // A lock change held back here is handed over as a setting, not as a byte write.
        if (setting.name == SettingsList::Name::REGIONAL_LOCK && !includeRegionalLock)
            batch.regionalLockSettings.append(setting);
        else
            writeValue(batch.bytes, field(setting.name, setting.profile), setting.value);
    }
    return batch;
}
