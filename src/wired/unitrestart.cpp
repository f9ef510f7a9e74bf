// The unit's restart after its upload: out of the bootloader, its version read until its new
// program answers, then its settings restored.

#include "devicemanager.h"
#include "onewireevents.h"
#include "onewirequeuemanager.h"

namespace {
using E = OneWireEventType;
const Event failed(E::UnitUpdateFailed, true);
} // namespace

void OneWireQueueManager::restartUnit(QList<OneWireCommand>& commands)
{
    if (unitGone())
        return;
    const Mosfet& current = *unit();
    MosfetCommand& unitClass = *commandSet.current();
    commands.append(unitClass.finishUpdateCommand());
    // Looks at the adapter's own fast mode, not the unit's: the adapter must be slow again before
    // it reads the version of a unit that has just restarted.
    if (cordex->fastModeSupported && cordex->fastMode) {
        OneWireCommand adapterSlow = commandSet.cordexCommand.setFastModeCommand(0);
        adapterSlow.preDelayMs = 30;
        adapterSlow.setEvent(failed, {1});
        commands.append(adapterSlow);
    }
    // An Orvik that moves to the expert layout converts its image as it boots.
    const FirmwareUpload& upload = current.firmwareUpload;
    // An Orvik going from layout 0 to 1 is given 670 ms before its version is read; one that stays
    // at 1 gets 170 ms.
    const bool convertsLayout =
        current.kind == MosfetKind::Orvik && upload.layoutNow == 0 && upload.layoutAfter == 1;
    OneWireCommand version = unitClass.readVersionCommand();
    version.preDelayMs = convertsLayout ? 670 : 170;
    // Result -1 may only mean that the unit is still starting, so the restart is tried again,
    // while result 1 ends the update.
    version.setEvent(Event(E::RetryUnitRestart, false), {-1});
    version.setEvent(Event(E::CheckUnitRestart, false), {0});
    version.setEvent(failed, {1});
    commands.append(version);
}

// Uses the stepRetries counter that retryUnitBlocks steps too, so failed verifications leave fewer
// restarts.
void OneWireQueueManager::retryUnitRestart()
{
    if (unitGone())
        return;
    stepOrFail(unit()->firmwareUpload.stepRetries, E::RestartUnit, E::UnitUpdateFailed, true);
}

void OneWireQueueManager::checkUnitRestart(QList<OneWireCommand>& commands)
{
    if (unitGone())
        return;
    Mosfet& current = *unit();
    // An answer from the bootloader means the new program is not running yet, so it counts as a
    // failed restart on the same counter as no answer.
    if (current.inBootloader) {
        stepOrFail(current.firmwareUpload.stepRetries, E::RestartUnit, E::UnitUpdateFailed, true);
        return;
    }
    if (current.kind == MosfetKind::Wavlet) {
        OneWireCommand pin = commandSet.wavletCommand.pinCommand(current.pin);
        pin.setEvent(Event(E::UnitUpdateSucceeded, false), {0});
        pin.setEvent(failed, {-1, 1, 2});
        commands.append(pin);
        return;
    }
    // A Kestro skips the restore, as the Wavlet above does; the other kinds reach success through
    // restoreUnitSettings.
    queue(current.kind == MosfetKind::Kestro ? E::UnitUpdateSucceeded : E::RestoreUnitSettings);
}
