// The restores of the unit's factory or default settings and the clearing of its trouble
// codes; each opened and closed like a settings save, with its result for the pages.

#include "devicemanager.h"
#include "onewireevents.h"
#include "onewirequeuemanager.h"

namespace {
using E = OneWireEventType;
using A = OneWireResultAction;

// The part byte of 'd' for each entry of the restore list: the settings outside the profiles,
// then profiles 1 to 3.
constexpr quint8 restorePartBytes[] = {8, 1, 2, 4};
} // namespace

void OneWireQueueManager::onRestoreSettings(QString type)
{
    if (type == QLatin1String("default"))
        queue(E::RestoreDefaultSettings);
    else if (type == QLatin1String("factory"))
        queue(E::RestoreFactorySettings);
}

void OneWireQueueManager::onClearDtc()
{
    queue(E::ClearDtc);
}

// The part bytes of a restore list, in list order. An entry that names no part (above 3 or
// below 0) repeats the byte before it; as the first entry it sends no byte.
QList<quint8> OneWireQueueManager::restoreParts(const QList<int>& restoreList)
{
    QList<quint8> parts;
    quint8 previous = 0;
    for (const int entry : restoreList) {
        if (entry >= 0 && entry <= 3)
            previous = restorePartBytes[entry];
        parts.append(previous);
    }
    if (parts.isEmpty())
        parts.append(0);
    return parts;
}

// The image reads that bring a restored image into the settings image. A unit class without
// them has nothing to read back.
void OneWireQueueManager::readBackImage(QList<OneWireCommand>& commands, int failureAction)
{
    for (OneWireCommand& read : commandSet.current()->readEepromCommands()) {
        read.setEvent(Event(E::DisconnectUnit, failureAction, true), {-1, 1});
        commands.append(read);
    }
}

void OneWireQueueManager::restoreFactorySettings(QList<OneWireCommand>& commands)
{
    if (!openForWriting(commands, A::FactoryRestoreFailed))
        return;
    const Mosfet& current = *unit();
    MosfetCommand& unitClass = *commandSet.current();
    OneWireCommand restore = unitClass.restoreFactoryCommand();
    // A refusal is as much a failure as no answer.
    restore.setEvent(Event(E::DisconnectUnit, A::FactoryRestoreFailed, true), {-1, 1, 2});
    commands.append(restore);
    if (current.firmwareInfo.edition == FirmwareEdition::Expert &&
        current.eeprom.hasExpertEepromStructure()) {
        OneWireCommand profilability = unitClass.writeByteCommand(72, 0);
        profilability.setEvent(Event(E::DisconnectUnit, true), {-1, 1});
        commands.append(profilability);
    }
    readBackImage(commands, A::FactoryRestoreFailed);
    closeForWriting(commands, A::FactoryRestored);
}

void OneWireQueueManager::restoreDefaultSettings(QList<OneWireCommand>& commands)
{
    if (!openForWriting(commands, A::DefaultsRestoreFailed))
        return;
    MosfetCommand& unitClass = *commandSet.current();
    for (const quint8 part : restoreParts(unit()->restoreList)) {
        OneWireCommand restore = unitClass.restoreDefaultCommand(part);
        restore.setEvent(Event(E::DisconnectUnit, A::DefaultsRestoreFailed, true), {-1, 1, 2});
        commands.append(restore);
    }
    readBackImage(commands, A::DefaultsRestoreFailed);
    closeForWriting(commands, A::DefaultsRestored);
}

void OneWireQueueManager::clearDtc(QList<OneWireCommand>& commands)
{
    if (!openForWriting(commands, A::DtcClearFailed))
        return;
    OneWireCommand clear = commandSet.current()->clearDtcCommand();
    clear.setEvent(Event(E::DisconnectUnit, A::DtcClearFailed, true), {-1, 1, 2});
    commands.append(clear);
    closeForWriting(commands, A::DtcCleared);
}
