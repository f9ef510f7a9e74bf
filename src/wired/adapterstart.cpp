// Steps of the adapter's start and end: the port opened, the adapter read, activated (at once,
// or when the user picks it while a Bluetooth device is connected), dropped, or lost.

#include "devicemanager.h"
#include "devicereport.h"
#include "onewireevents.h"
#include "onewirequeuemanager.h"

void OneWireQueueManager::portOpened(QList<OneWireCommand>& commands)
{
    const CordexCommand& adapter = commandSet.cordexCommand;
    OneWireCommand version = adapter.readVersionCommand();
    version.preDelayMs = 100;
    commands.append(version);
    if (cordex->fastModeSupported && cordex->fastMode)
        commands.append(adapter.setFastModeCommand(0));
    commands.append(adapter.readSerialNumberCommand());
    OneWireCommand pcbData = adapter.readPcbDataCommand();
    pcbData.preDelayMs = 1500;
    pcbData.setEvent(Event(OneWireEventType::CheckActivation, false), {0});
    commands.append(pcbData);
}

void OneWireQueueManager::checkActivation()
{
    if (deviceManager->isBleDeviceConnected()) {
        emit updateDeviceStatus(QStringLiteral("cordex"), QStringLiteral("ready_to_connect"));
        emit deviceStateChanged(QStringLiteral("cordex"), QStringLiteral("ready_to_connect"),
                                cordexName());
        return;
    }
    queue(OneWireEventType::ActivateCordex);
}

void OneWireQueueManager::activateCordex()
{
    cordex->connected = true;
    cordex->activated = true;
    emit updateDeviceStatus(QStringLiteral("cordex"), QStringLiteral("connected"));
    emit sendCordexReport();
    emit deviceStateChanged(QStringLiteral("cordex"), QStringLiteral("connected"), cordexName());
    if (cordex->firmwareInfo.edition == FirmwareEdition::Basic)
        emit getCordexFirmwareInfo();
    // An adapter in its bootloader stays connected and idle until its firmware is updated.
    if (!cordex->inBootloader)
        queue(OneWireEventType::DetectUnit);
}

void OneWireQueueManager::deactivateCordex()
{
    emit updateDeviceStatus(QStringLiteral("cordex"), QStringLiteral("disconnected"));
    emit deviceStateChanged(QStringLiteral("cordex"), QStringLiteral("ready_to_connect"),
                            cordexName());
    if (Mosfet* current = unit()) {
        sendUnitReport(DeviceReportType::Disconnection);
        current->reset();
        deviceManager->clearMosfet();
        emit updateDeviceStatus(QStringLiteral("mosfet"), QStringLiteral("disconnected"));
    }
}

void OneWireQueueManager::portLost()
{
    cordex->resetConnection();
    // The closing sequence of the program's exit ends here.
    if (exitRequested)
        return finishExit();
    emit updateDeviceStatus(QStringLiteral("cordex"), QStringLiteral("disconnected"));
    emit deviceStateChanged(QStringLiteral("cordex"), QStringLiteral("disconnected"), QString());
    endSettingsOperation(true);
    if (cordex->firmwareUpload.active) {
        queue(OneWireEventType::CordexUpdateFailed, true);
        return;
    }
    Mosfet* current = unit();
    if (!current || current->virtualUnit)
        return;
    sendUnitReport(DeviceReportType::Disconnection);
    if (current->firmwareUpload.active) {
        queue(OneWireEventType::UnitUpdateFailed, true);
        // The failed update may have dropped the unit already.
        if (Mosfet* stillCurrent = unit())
            stillCurrent->reset();
        deviceManager->clearMosfet();
        emit updateDeviceStatus(QStringLiteral("mosfet"), QStringLiteral("disconnected"));
    } else {
        emit updateDeviceStatus(QStringLiteral("mosfet"), QStringLiteral("connection_interrupted"));
    }
}
