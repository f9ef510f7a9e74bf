/*
 * Gives the pages the state of the Wavlet adapter and keeps the list of firmware offered for it.
 * State is read from the device manager's record on each call, while the list is filled from a
 * JSON catalogue and changes only through updateAvailableFirmware() and clearFirmwareList(). Both
 * announce the change by signal after the list is in its final state.
 */
#include "wavletcontroller.h"

#include "devicemanager.h"

WavletController::WavletController(DeviceManager* deviceManager, QObject* parent)
    : QObject(parent), deviceManager(deviceManager)
{
}

const WavletBleDevice& WavletController::wavlet() const
{
    return deviceManager->wavletBleDevice();
}

bool WavletController::isConnected() const
{
    return wavlet().connected;
}
QString WavletController::serialNumber() const
{
    return wavlet().serialNumber;
}

QString WavletController::version(QString beta) const
{
    if (wavlet().firmware.inBootloader)
        return QStringLiteral("n/a");
    return wavlet().firmware.applicationVersion.toString(beta);
}

bool WavletController::isInBootloader() const
{
    return wavlet().firmware.inBootloader;
}
QString WavletController::address() const
{
    return wavlet().address;
}
bool WavletController::hasProgram() const
{
    return wavlet().firmware.applicationVersion.valid;
}

QString WavletController::getSelectedFirmwareVersion(int index) const
{
    return list.versionText(index);
}

bool WavletController::isFirmwareUpdateAvailable() const
{
    // In the bootloader no update is reported, whatever the list holds; otherwise the list decides
    // by comparing with the installed version.
    return deviceManager->isBleDeviceConnected() && wavlet().connected &&
           !wavlet().firmware.inBootloader &&
           list.offersUpdateOver(wavlet().firmware.applicationVersion);
}

double WavletController::getFirmwareUploadProgress() const
{
    return wavlet().upload.progress();
}

QString WavletController::getFirmwareUploadEstimatedTime(QString minHolder,
                                                         QString lessThanMinHolder) const
{
    const WavletFirmwareUpload& upload = wavlet().upload;
    if (!upload.chunkIntervalMeasured)
        return QStringLiteral("n/a");
    return uploadTimeEstimate(upload.chunks.size(), getFirmwareUploadProgress(), upload.msPerChunk,
                              5, 19, minHolder, lessThanMinHolder);
}

// An empty array empties the list, and if it was empty already no signal goes out. Entries of a
// non-empty array are appended to what the list holds; clearFirmwareList() is the way to start
// over.
void WavletController::updateAvailableFirmware(const QJsonArray& array)
{
    if (array.isEmpty()) {
        if (list.isEmpty())
            return;
        clearFirmwareList();
        emit availableFirmwareChanged();
        return;
    }
    const FirmwareVersion& installed = wavlet().firmware.applicationVersion;
    // Without a valid installed version the entries are added with "n/a" as the installed text.
    const QString installedText =
        installed.valid ? installed.toString(QStringLiteral("-")) : QStringLiteral("n/a");
    for (const FirmwareCatalogueEntry& entry : readFirmwareCatalogue(array))
        list.append(entry, installedText);
    // Sorting comes before the signals, so a page that reads the list in its handler gets it in
    // order.
    list.sort();
    emit firmwareListChanged();
    emit availableFirmwareChanged();
}

void WavletController::clearFirmwareList()
{
    list.clear();
    emit firmwareListChanged();
}
