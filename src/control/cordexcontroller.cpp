/*
 * Answers the pages' questions about the adapter from the device manager's current state and holds
 * only the list of offered firmware itself. The catalogue enters through updateAvailableFirmware,
 * which fills and sorts the list before its signals go out. The update check and the version texts
 * then read that list.
 */
#include "cordexcontroller.h"

#include "devicemanager.h"
#include "editionname.h"

// The manager is used without a null check, so it must exist and outlive this object.
CordexController::CordexController(DeviceManager* deviceManager, QObject* parent)
    : QObject(parent), deviceManager(deviceManager)
{
}

const Cordex& CordexController::cordex() const
{
    return deviceManager->cordex();
}

bool CordexController::isConnected() const
{
    return cordex().connected;
}
bool CordexController::isMosfetConnected() const
{
    return deviceManager->isMosfetConnected();
}
bool CordexController::isMosfetVirtual() const
{
    return deviceManager->isMosfetVirtual();
}
QString CordexController::serialNumber() const
{
    return cordex().serialNumber(1);
}

QString CordexController::version(QString beta) const
{
    // In the bootloader no program version is reported; updateAvailableFirmware uses the same
    // "n/a" for the installed text.
    if (cordex().inBootloader)
        return QStringLiteral("n/a");
    return cordex().firmwareInfo.program.toString(beta);
}

QString CordexController::firmwareEdition() const
{
    return editionName(cordex().firmwareInfo.edition);
}

bool CordexController::isAdvancedEdition() const
{
    return cordex().firmwareInfo.edition == FirmwareEdition::Advanced;
}

bool CordexController::isInBootloader() const
{
    return cordex().inBootloader;
}
bool CordexController::hasProgram() const
{
    return cordex().firmwareInfo.program.valid;
}
bool CordexController::activationState() const
{
    return cordex().activated;
}

bool CordexController::isFirmwareUpdateAvailable() const
{
    return cordex().connected && !isAdvancedEdition() && !cordex().inBootloader &&
           list.offersUpdateOver(cordex().firmwareInfo.program);
}

QString CordexController::getSelectedFirmwareVersion(int index) const
{
    return list.versionText(index);
}

double CordexController::getFirmwareUploadProgress() const
{
    return cordex().firmwareUpload.progress();
}

QString CordexController::getFirmwareUploadEstimatedTime(QString minHolder,
                                                         QString lessThanMinHolder) const
{
    const FirmwareUpload& upload = cordex().firmwareUpload;
    // A block time of -1 means there is no figure to estimate from.
    if (upload.msPerBlock == -1)
        return QStringLiteral("n/a");
    return uploadTimeEstimate(upload.blocks.size(), upload.progress(), upload.msPerBlock, 5, 19,
                              minHolder, lessThanMinHolder);
}

void CordexController::updateAvailableFirmware(const QJsonArray& array)
{
    // An empty catalogue clears the list, but signals only if there was something to clear.
    if (array.isEmpty()) {
        if (list.isEmpty())
            return;
        clearFirmwareList();
        emit availableFirmwareChanged();
        return;
    }
    const QString installedText = cordex().inBootloader
                                      ? QStringLiteral("n/a")
                                      : cordex().firmwareInfo.program.toString(QStringLiteral("-"));
    // Entries are added to those already held; clearFirmwareList has to come first for a fresh
    // list.
    for (const FirmwareCatalogueEntry& entry : readFirmwareCatalogue(array))
        list.append(entry, installedText);
    list.sort();
    emit firmwareListChanged();
    emit availableFirmwareChanged();
}

void CordexController::clearFirmwareList()
{
    list.clear();
    emit firmwareListChanged();
}
