/*
 * Answers queries about one Bluetooth unit by reading its record from the device manager on each
 * call, so no unit state is cached here. Text that cannot be given, such as a version in the
 * bootloader or an index out of range, comes back as "n/a". The firmware queries combine the
 * record with two lists, versions and changelogs, that share their indexes. Progress and remaining
 * time come from the record's upload part, of which only the timing flag is ever changed here.
 */
#include "orvbtcontroller.h"

#include "devicemanager.h"
#include "editionname.h"
#include "firmwarecatalogue.h"
#include "firmwarelist.h"

OrvBtController::OrvBtController(DeviceManager* deviceManager, QObject* parent)
    : QObject(parent), deviceManager(deviceManager)
{
}

const OrvBtBleDevice& OrvBtController::orvBt() const
{
    return deviceManager->orvBtBleDevice();
}

bool OrvBtController::isConnected() const
{
    return orvBt().connected;
}
QString OrvBtController::serialNumber() const
{
    return orvBt().serialNumber;
}

QString OrvBtController::version(QString beta) const
{
    if (orvBt().firmware.inBootloader)
        return QStringLiteral("n/a");
    return orvBt().firmware.applicationVersion.toString(beta);
}

bool OrvBtController::isInBootloader() const
{
    return orvBt().firmware.inBootloader;
}

QString OrvBtController::address() const
{
    return orvBt().address;
}

QString OrvBtController::firmwareEdition() const
{
    // The record keeps its last edition after a reset, so without a connection -1 is passed in
    // place of that stale value.
    return editionName(orvBt().connected ? orvBt().firmware.edition : -1);
}

QString OrvBtController::type() const
{
    return QStringLiteral("orvik");
}
QString OrvBtController::fullName() const
{
    return QStringLiteral("orvbt_v2");
}
bool OrvBtController::isVirtual() const
{
    return false;
}
int OrvBtController::getAvailableFirmwareListCount() const
{
    return versions.size();
}

QString OrvBtController::getAvailableFirmwareVersion(int index, QString beta) const
{
    // A version is given only if a change log exists at the same index: with 3 versions and 2
    // change logs, index 2 gives "n/a".
    if (index < 0 || index >= versions.size() || index >= changelogs.size())
        return QStringLiteral("n/a");
    return versions.at(index).toString(beta);
}

QString OrvBtController::getAvailableFirmwareChangelog(int index) const
{
    if (index < 0 || index >= changelogs.size())
        return QStringLiteral("n/a");
    return changelogs.at(index);
}

QString OrvBtController::getAvailableNewFirmwareVersion(QString beta) const
{
    if (versions.isEmpty() || !orvBt().connected)
        return QStringLiteral("n/a");
    // The selection gets a copy, so versions keeps the order that matches changelogs.
    QList<FirmwareVersion> sorted = versions;
    // In the bootloader there is no application version to compare with, so the last stable
    // version is offered unconditionally.
    if (orvBt().firmware.inBootloader)
        return selectFirmwareVersion(QStringLiteral("last_stable"), sorted).toString(beta);
    const FirmwareVersion last = selectFirmwareVersion(QStringLiteral("last"), sorted);
    if (last.valid && orvBt().firmware.applicationVersion < last)
        return last.toString(beta);
    return QStringLiteral("n/a");
}

double OrvBtController::getFirmwareUploadProgress() const
{
    return orvBt().upload.progress();
}

// Clears only the timing flag: the time estimate reads "n/a" until a new measurement closes, while
// the chunk counts, and with them the progress, stay.
void OrvBtController::resetFirmwareUploadProgress()
{
    deviceManager->orvBtBleDevice().upload.intervalMeasured = false;
}

// No less-than-a-minute range: every measured time reads in minutes.
QString OrvBtController::getFirmwareUploadEstimatedTime(QString minHolder,
                                                        QString lessThanMinHolder) const
{
    const OrvBtOtaUpload& upload = orvBt().upload;
    if (!upload.intervalMeasured)
        return QStringLiteral("n/a");
    return uploadTimeEstimate(upload.chunkCount, getFirmwareUploadProgress(), upload.msPerChunk, 0,
                              -1, minHolder, lessThanMinHolder);
}
