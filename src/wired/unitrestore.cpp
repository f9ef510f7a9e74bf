// The settings put back into the unit after its update: the image read before the update
// written back, or, when the layout changes, the factory settings with the converted values.

#include "devicemanager.h"
#include "onewireevents.h"
#include "onewirequeuemanager.h"

namespace {
using E = OneWireEventType;

// Every restore command ends the restore with the unit disconnected when it fails.
void appendRestoring(QList<OneWireCommand>& commands, OneWireCommand command)
{
    command.setEvent(Event(E::DisconnectUnit, OneWireResultAction::DisconnectedDuringRestore, true),
                     {-1, 1});
    commands.append(command);
}
} // namespace

void OneWireQueueManager::restoreUnitSettings(QList<OneWireCommand>& commands)
{
    if (unitGone())
        return;
    Mosfet& current = *unit();
    MosfetCommand& unitClass = *commandSet.current();
    const FirmwareUpload& upload = current.firmwareUpload;
    if (cordex->fastModeSupported && current.fastModeSupported) {
        appendRestoring(commands, unitClass.setFastModeCommand(1));
        appendRestoring(commands, commandSet.cordexCommand.setFastModeCommand(1));
    }
    // The factory settings and cleared trouble codes that a layout change starts from.
    auto appendFactoryStart = [&] {
        appendRestoring(commands, unitClass.restoreFactoryCommand());
        appendRestoring(commands, unitClass.clearDtcCommand());
    };
    if (current.eeprom.isLoaded()) {
        appendRestoring(commands, unitClass.startCommand());
        const bool expertNow = upload.layoutNow == Eeprom::ExpertLayout;
        const bool expertAfter = upload.layoutAfter == Eeprom::ExpertLayout;
        if (expertNow && expertAfter) {
            for (const OneWireCommand& write : unitClass.writeEepromCommands())
                appendRestoring(commands, write);
            if (upload.packageEdition == FirmwareEdition::Expert &&
                upload.mode == QLatin1String("upgrade")) {
                appendRestoring(commands, unitClass.restoreDefaultCommand(2));
                appendRestoring(commands, unitClass.restoreDefaultCommand(4));
            }
        } else if (expertNow != expertAfter) {
            appendFactoryStart();
            const QString direction =
                expertNow ? QStringLiteral("zev_to_nzev") : QStringLiteral("nzev_to_zev");
            for (const EepromByteWrite& write : current.eeprom.convertLayout(direction))
                appendRestoring(commands, unitClass.writeByteCommand(write.address, write.value));
        }
    } else if (upload.packageEdition == FirmwareEdition::Expert) {
        appendRestoring(commands, unitClass.startCommand());
        appendFactoryStart();
    }
    if (commands.isEmpty())
        queue(E::UnitUpdateSucceeded, true);
    else
        commands.last().setEvent(Event(E::UnitUpdateSucceeded, false), {0});
}
