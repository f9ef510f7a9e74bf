// The detection loop: the adapter's line is switched off and on and probed with the
// identification command until a unit answers.

#include "devicemanager.h"
#include "onewireevents.h"
#include "onewirequeuemanager.h"
#include "onewiretypes.h"

namespace {
// Which half of each alternation the next call takes; shared by the whole run.
bool lineDelayFlipped = false;
bool identifyDelayFlipped = false;
} // namespace

int OneWireQueueManager::nextDetectionDelay(int which)
{
    bool& flipped = which == 0 ? lineDelayFlipped : identifyDelayFlipped;
    const int delay = which == 0 ? (flipped ? 150 : 40) : (flipped ? 200 : 80);
    flipped = !flipped;
    return delay;
}

OneWireCommand OneWireQueueManager::makeIdentifyCommand()
{
    OneWireCommand command(OneWireTarget::Identification, OneWireCommandKind::Read, 'V');
    command.timeoutMs = 120;
    setRetryLimit(command, 1);
    return command;
}

void OneWireQueueManager::detectUnit(QList<OneWireCommand>& commands)
{
    const CordexCommand& adapter = commandSet.cordexCommand;
    commands.append(adapter.setLineCommand(0));
    OneWireCommand lineOn = adapter.setLineCommand(1);
    lineOn.preDelayMs = nextDetectionDelay(0);
    commands.append(lineOn);
    OneWireCommand identify = makeIdentifyCommand();
    identify.preDelayMs = nextDetectionDelay(1);
    identify.setEvent(Event(OneWireEventType::UnitNotFound, false), {-1, 1});
    identify.setEvent(Event(OneWireEventType::ReadUnitVersion, false), {0});
    commands.append(identify);
}

void OneWireQueueManager::unitNotFound(QList<OneWireCommand>& commands)
{
    // A preview shown meanwhile is not disturbed.
    if (!deviceManager->isMosfetVirtual())
        emit updateDeviceStatus(QStringLiteral("mosfet"), QStringLiteral("recognizing_failed"));
    const CordexCommand& adapter = commandSet.cordexCommand;
    if (cordex->modeByte != 2)
        commands.append(adapter.setModeCommand(2));
    if (cordex->fastModeSupported && cordex->fastMode)
        commands.append(adapter.setFastModeCommand(0));
    if (commands.isEmpty())
        queue(OneWireEventType::DetectUnit);
    else
        commands.last().setEvent(Event(OneWireEventType::DetectUnit, false), {0});
}
