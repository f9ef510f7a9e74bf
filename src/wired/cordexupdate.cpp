// The adapter's firmware update: the unit dropped, the adapter reset into its bootloader, the
// blocks sent and verified, the restart into the new program, and the end either way.

#include "devicemanager.h"
#include "onewireevents.h"
#include "onewirequeuemanager.h"

namespace {
using E = OneWireEventType;
const QString cordexDevice = QStringLiteral("cordex");
// Carries the clear-queue flag because commands may still wait behind the one that failed, as
// verify does behind erase.
const Event failed(E::CordexUpdateFailed, true);
} // namespace

// With the counter spent the update fails; otherwise it is stepped and retryType runs again.
void OneWireQueueManager::stepOrFail(RetryCounter& counter, int retryType, int failType,
                                     bool clearOnRetry)
{
    // Tested before stepping, so a spent counter leads to failType and not to one more try. The
    // failure asks for a cleared queue whatever clearOnRetry says.
    if (counter.isExhausted()) {
        queue(failType, true);
        return;
    }
    counter.step();
    queue(retryType, clearOnRetry);
}

void OneWireQueueManager::startCordexUpdate()
{
    cordex->firmwareUpload.stepRetries.reset();
    emit updateFirmwareUploadStatus(cordexDevice, QStringLiteral("init"));
    Mosfet* current = unit();
    // A preview stays in place, as it is not on the line. A real unit is reset while it is still
    // the current one, then cleared.
    if (current && !current->virtualUnit) {
        current->reset();
        deviceManager->clearMosfet();
        emit updateDeviceStatus(QStringLiteral("mosfet"), QStringLiteral("disconnected"));
    }
    queue(E::EnterCordexBootloader, true);
}

void OneWireQueueManager::enterCordexBootloader(QList<OneWireCommand>& commands)
{
    const CordexCommand& adapter = commandSet.cordexCommand;
    commands.append(adapter.resetCommand());
    // The version command doubles as the probe after the reset: no reply (-1) takes a retry, a
    // readable one (0) goes on to the check in beginCordexUpload(), and 1 ends the update.
    OneWireCommand version = adapter.readVersionCommand();
    version.preDelayMs = 100;
    version.setEvent(Event(E::RetryCordexBootloader, false), {-1});
    version.setEvent(Event(E::BeginCordexUpload, false), {0});
    version.setEvent(Event(E::CordexUpdateFailed, false), {1});
    commands.append(version);
}

void OneWireQueueManager::retryCordexBootloader()
{
    stepOrFail(cordex->firmwareUpload.stepRetries, E::EnterCordexBootloader, E::CordexUpdateFailed,
               false);
}

void OneWireQueueManager::beginCordexUpload(QList<OneWireCommand>& commands)
{
    // A readable version alone does not prove that the bootloader is running. This case takes the
    // same retry path as a missing reply and so uses up the same counter.
    if (!cordex->inBootloader) {
        queue(E::RetryCordexBootloader);
        return;
    }
    // The tries spent on entering the bootloader must not count against the upload. This is the
    // last reset of the counter: block retries and restart retries share it from here on.
    cordex->firmwareUpload.stepRetries.reset();
    OneWireCommand start = commandSet.cordexCommand.startUpdateCommand();
    start.setEvent(Event(E::SendCordexBlock, false), {0});
    start.setEvent(failed, {-1, 1});
    commands.append(start);
}

void OneWireQueueManager::sendCordexBlock(QList<OneWireCommand>& commands)
{
    const CordexCommand& adapter = commandSet.cordexCommand;
    // One block goes out per run, and result 0 queues this step again. The loop passes on to erase
    // and verify only when it finds pendingBlocks empty.
    if (!cordex->firmwareUpload.pendingBlocks.isEmpty()) {
        emit updateFirmwareUploadStatus(cordexDevice, QStringLiteral("in_progress"));
        OneWireCommand block = adapter.dataBlockCommand();
        block.setEvent(Event(E::SendCordexBlock, false), {0});
        block.setEvent(failed, {-1, 1});
        commands.append(block);
        return;
    }
    emit updateFirmwareUploadStatus(cordexDevice, QStringLiteral("finalizing"));
    // Erase sets no follow-up for result 0, since verify is appended right behind it and carries
    // the update on. Only its failures need an event.
    OneWireCommand erase = adapter.eraseCommand();
    erase.setEvent(failed, {-1, 1});
    commands.append(erase);
    OneWireCommand verify = adapter.verifyCommand();
    verify.setEvent(Event(E::RestartCordex, false), {0});
    verify.setEvent(failed, {-1, 1});
    // Result 2 is the one verify outcome that may be repeated. The retry runs sendCordexBlock()
    // again, which sends whatever pendingBlocks then holds, or repeats erase and verify if it is
    // empty.
    verify.setEvent(Event(E::RetryCordexBlocks, false), {2});
    commands.append(verify);
}

void OneWireQueueManager::retryCordexBlocks()
{
    stepOrFail(cordex->firmwareUpload.stepRetries, E::SendCordexBlock, E::CordexUpdateFailed,
               false);
}

void OneWireQueueManager::restartCordex(QList<OneWireCommand>& commands)
{
    const CordexCommand& adapter = commandSet.cordexCommand;
    commands.append(adapter.finishUpdateCommand());
    OneWireCommand version = adapter.readVersionCommand();
    version.preDelayMs = 100;
    version.setEvent(Event(E::RetryCordexRestart, false), {-1});
    version.setEvent(Event(E::CheckCordexRestart, false), {0});
    version.setEvent(Event(E::CordexUpdateFailed, false), {1});
    commands.append(version);
}

void OneWireQueueManager::retryCordexRestart()
{
    // Tries already used by retryCordexBlocks() are missing here, because the counter was not
    // reset after the upload.
    stepOrFail(cordex->firmwareUpload.stepRetries, E::RestartCordex, E::CordexUpdateFailed, true);
}

// An adapter that keeps answering from its bootloader did not take the new program: the check
// steps the shared retry counter, as the unit's does, so that the failure is reported at last.
void OneWireQueueManager::checkCordexRestart()
{
    if (cordex->inBootloader) {
        stepOrFail(cordex->firmwareUpload.stepRetries, E::RestartCordex, E::CordexUpdateFailed,
                   true);
        return;
    }
    queue(E::CordexUpdateSucceeded);
}

void OneWireQueueManager::cordexUpdateSucceeded()
{
    // Cleared before anything else, because portLost() takes a set flag as a running update and
    // would queue a failure for one that has succeeded.
    cordex->firmwareUpload.active = false;
    emit updateDeviceStatus(cordexDevice, QStringLiteral("connected"), true);
    emit updateFirmwareUploadStatus(cordexDevice, QStringLiteral("success"));
    emit sendCordexReport();
    emit getCordexFirmwareInfo();
    // The update dropped the unit at its start, so the detection loop has to be entered again.
    queue(E::UnitNotFound);
}

void OneWireQueueManager::cordexUpdateFailed(QList<OneWireCommand>& commands)
{
    cordex->firmwareUpload.active = false;
    emit updateFirmwareUploadStatus(cordexDevice, QStringLiteral("failure"));
    // This step also runs after a lost port, where mayRun() lets it through. The failure is still
    // reported then, but no reset may be sent.
    if (!portOpen || !cordex->connected)
        return;
    OneWireCommand reset = commandSet.cordexCommand.resetCommand();
    // A reset that succeeds leads back to the adapter's normal start, from reading its version to
    // the activation check.
    reset.setEvent(Event(E::PortOpened, false), {0});
    commands.append(reset);
}
