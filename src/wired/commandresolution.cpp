// The wired queue manager's handling of a finished command: its result code, the result
// action of its follow-up event, and the follow-up itself.

#include "devicemanager.h"
#include "firmwarepackage.h"
#include "onewireevents.h"
#include "onewirequeuemanager.h"
#include "onewiretypes.h"

void OneWireQueueManager::onResolveOneWireCommand(OneWireCommand command)
{
    const Event event = command.eventFor(resultOf(command));
    runResultAction(event.sub);
    queueController.queueEvent(event);
}

int OneWireQueueManager::resultOf(const OneWireCommand& command)
{
    if (command.timeoutMs == -1)
        return 0;
    if (!command.reply.valid)
        return -1;
    if (command.target == OneWireTarget::Cordex)
        return commandSet.cordexCommand.resolve(command);
    if (command.target >= OneWireTarget::Orvik && command.target <= OneWireTarget::Unknown) {
        // The unit may have been dropped, or replaced by a preview, while its command was out:
        // nothing may read the reply then, which every step's map takes as no reply.
        MosfetCommand* unitClass = commandSet.current();
        if (!unitClass || deviceManager->isMosfetVirtual())
            return -1;
        return unitClass->resolve(command);
    }
    if (command.target == OneWireTarget::Identification && command.request.letter == 'V')
        return resolveIdentification(command);
    return 1;
}

// Picks the unit class from the family letter of the reply to the identification command,
// then lets that class read the reply.
int OneWireQueueManager::resolveIdentification(const OneWireCommand& command)
{
    char letter = 0;
    if (versionFamilyLetter(command.reply.payload, letter) != 0)
        return 1;

    if (deviceManager->isMosfetVirtual()) {
        unit()->reset();
        deviceManager->clearMosfet();
        runResultAction(OneWireResultAction::ForcedDisconnect);
    }

    int kind = MosfetKind::Unknown;
    if (QByteArrayLiteral("ABNQTUanqu").contains(letter))
        kind = MosfetKind::Orvik;
    else if (QByteArrayLiteral("XZxz").contains(letter))
        kind = MosfetKind::Pelvar;
    else if (letter == 'K' || letter == 'k')
        kind = MosfetKind::Kestro;
    else if (letter == 'C' || letter == 'c')
        kind = MosfetKind::Wavlet;

    const Mosfet* current = unit();
    if ((kind == MosfetKind::Orvik || kind == MosfetKind::Pelvar) && current &&
        current->connected && current->kind != kind)
        runResultAction(OneWireResultAction::ForcedDisconnect);

    deviceManager->selectMosfet(kind);
    return commandSet.current()->resolve(command);
}

void OneWireQueueManager::runResultAction(int sub)
{
    using A = OneWireResultAction;
    Mosfet* current = unit();
    // A settings operation's own result ends it. A refused write does not: the save goes on.
    if (sub == A::SettingsWritten || (sub >= A::DefaultsRestored && sub <= A::FactoryRestoreFailed) ||
        sub == A::DtcCleared || sub == A::DtcClearFailed)
        unfinishedSettingsAction = 0;
    switch (sub) {
    case A::PublishSensors:
        if (current)
            emit updateSensorsData(current->sensorMap);
        break;
    case A::DefaultsRestored:
        emit updateSettingsData(QStringLiteral("restore_default_settings"), QString());
        break;
    case A::DefaultsRestoreFailed:
        emit updateSettingsData(QStringLiteral("restore_default_settings"),
                                QStringLiteral("error"));
        break;
    case A::FactoryRestored:
        emit updateSettingsData(QStringLiteral("restore_factory_settings"), QString());
        break;
    case A::FactoryRestoreFailed:
        emit updateSettingsData(QStringLiteral("restore_factory_settings"),
                                QStringLiteral("error"));
        break;
    case A::SettingsRead:
        if (current) {
            current->eeprom.saving = false;
            current->eeprom.setLoaded(true);
        }
        break;
    case A::ForcedDisconnect:
        emit updateDeviceStatus(QStringLiteral("mosfet"), QStringLiteral("forced_disconnect"));
        break;
    case A::DisconnectedDuringRestore:
        emit updateFirmwareUploadStatus(QStringLiteral("mosfet"),
                                        QStringLiteral("disconnected_during_restoring_settings"));
        break;
    case A::ResetLinkErrorCounter:
        if (current)
            current->linkErrorCounter.reset();
        break;
    case A::PinRejected:
        emit updateDeviceStatus(QStringLiteral("mosfet"),
                                QStringLiteral("pin_authorization_failed"), true);
        break;
    case A::PinAccepted:
        emit updateDeviceStatus(QStringLiteral("mosfet"),
                                QStringLiteral("pin_authorization_success"), true);
        break;
    case A::DtcCleared:
        emit updateSettingsData(QStringLiteral("clear_dtc"), QString());
        break;
    case A::DtcClearFailed:
        emit updateSettingsData(QStringLiteral("clear_dtc"), QStringLiteral("error"));
        break;
    case A::SettingsWritten:
        settingsWritten();
        break;
    case A::SettingWriteFailed:
        settingWriteFailed();
        break;
    default:
        // Sub codes above the last do nothing.
        break;
    }
}
