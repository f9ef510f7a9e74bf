// The settings save: the queued change sets written to the unit byte by byte, each save
// opened and closed like every settings operation, with its result for the pages.

#include "devicemanager.h"
#include "onewireevents.h"
#include "onewirequeuemanager.h"

namespace {
using E = OneWireEventType;
using A = OneWireResultAction;
} // namespace

void OneWireQueueManager::onSaveSettings()
{
    Mosfet* current = unit();
    if (current && current->virtualUnit) {
        // A preview's image took the change already; there is nothing to write.
        current->eeprom.saving = false;
        emit updateSettingsData(current->eeprom.lastChangeSet.reason, QString());
        return;
    }
    queue(E::SaveSettings);
}

bool OneWireQueueManager::openForWriting(QList<OneWireCommand>& commands, int failureAction)
{
    if (loopUnitGone())
        return false;
    unfinishedSettingsAction = failureAction;
    commands.append(commandSet.cordexCommand.setModeCommand(4));
    OneWireCommand start = commandSet.current()->startCommand();
    start.setEvent(Event(E::DisconnectUnit, failureAction, true), {-1, 1});
    commands.append(start);
    return true;
}

void OneWireQueueManager::closeForWriting(QList<OneWireCommand>& commands, int successAction)
{
    OneWireCommand close = commandSet.cordexCommand.setModeCommand(3);
    close.setEvent(Event(E::PollSensors, successAction, false), {0});
    commands.append(close);
}

void OneWireQueueManager::saveSettings(QList<OneWireCommand>& commands)
{
    if (!openForWriting(commands, A::SettingWriteFailed))
        return;
    Mosfet& current = *unit();
    MosfetCommand& unitClass = *commandSet.current();
    const EepromWriteBatch batch = current.eeprom.takeNextWrites(false);
    QList<OneWireCommand> writes;
    for (const EepromByteWrite& write : batch.bytes)
        writes.append(unitClass.writeByteCommand(write.address, write.value));
    for (const Setting& setting : batch.regionalLockSettings) {
        if (setting.name != SettingsList::Name::REGIONAL_LOCK)
            continue;
        if (cordex->firmwareInfo.edition == FirmwareEdition::Advanced)
            writes.append(commandSet.cordexCommand.regionalLockCommand(setting.value == 1 ? 1 : 0));
        else
            writes.append(unitClass.writeByteCommand(Eeprom::regionalLockAddress, setting.value));
    }
    for (OneWireCommand& write : writes) {
        write.setEvent(Event(E::DisconnectUnit, A::SettingWriteFailed, true), {-1, 1});
        write.setEvent(Event(E::None, A::SettingWriteFailed, false), {2});
        commands.append(write);
    }
    closeForWriting(commands, A::SettingsWritten);
}

void OneWireQueueManager::settingsWritten()
{
    Mosfet* current = unit();
    if (!current)
        return;
    Eeprom& image = current->eeprom;
    if (!image.pendingChangeSets.isEmpty()) {
        queue(E::SaveSettings);
        return;
    }
    image.saving = false;
    emit updateSettingsData(image.lastChangeSet.reason,
                            image.writeErrors > 0 ? QStringLiteral("error") : QString());
    image.writeErrors = 0;
}

void OneWireQueueManager::settingWriteFailed()
{
    Mosfet* current = unit();
    if (!current)
        return;
    current->eeprom.writeErrors += 1;
    emit updateSettingsData(current->eeprom.lastChangeSet.reason, QStringLiteral("error"));
}

// Some ends of a settings operation carry no result of their own: the adapter lost on its
// mode commands or during the operation, and the unit dropped after the factory restore's
// profilability write. The pages would wait for the answer for ever; they get "error".
void OneWireQueueManager::endSettingsOperation(bool report)
{
    const int failureAction = unfinishedSettingsAction;
    unfinishedSettingsAction = 0;
    if (!report || failureAction == 0)
        return;
    runResultAction(failureAction);
    Mosfet* current = unit();
    if (failureAction == A::SettingWriteFailed && current) {
        // The save is over: what was queued behind the failed change set goes with it.
        Eeprom& image = current->eeprom;
        image.saving = false;
        image.writeErrors = 0;
        image.pendingChangeSets.clear();
    }
}
