/*
 * Sorts a catalogue's entries into the standard and the talloReady list, and answers which
 * versions are offered, whether one is an update and how far an upload has come. Entries are only
 * ever added to what is there, so the device controller clears the lists before it passes on a new
 * catalogue. Pages then pick a version by list name and position, and the update check compares
 * the installed version with the newest entry of the list that suits the unit.
 */
#include "mosfetcontroller.h"

#include "devicemanager.h"
#include "versionthresholds.h"

using namespace VersionThreshold;

namespace {
// The catalogue's "version" value that sends an entry to the talloReady list.
constexpr int talloReadyListVersion = 2;
} // namespace

void MosfetController::updateAvailableFirmware(const QJsonArray& array)
{
    // An empty catalogue is announced only if there was something to remove, so repeated empty
    // ones cause no signals.
    if (array.isEmpty()) {
        if (standardList.isEmpty() && talloReadyList.isEmpty())
            return;
        clearFirmwareList();
        emit availableFirmwareChanged();
        return;
    }
    // Without a unit, or in the bootloader, this text matches no version and no entry is marked as
    // installed.
    const QString installedText = (!unit() || unit()->inBootloader)
                                      ? QStringLiteral("n/a")
                                      : installed().toString(QStringLiteral("-"));
    for (const FirmwareCatalogueEntry& entry : readFirmwareCatalogue(array)) {
        // Value 2 goes to the talloReady list; 1, 3 and 0, which also covers a missing key, go to
        // the standard list. An entry with another value, such as 4, is left out.
        if (entry.listVersion == talloReadyListVersion)
            talloReadyList.append(entry, installedText);
        else if (entry.listVersion == 0 || entry.listVersion == 1 || entry.listVersion == 3)
            standardList.append(entry, installedText);
    }
    // Both lists must be in order before the signals, because pages address entries by position
    // and the update check reads only the first one.
    standardList.sort();
    talloReadyList.sort();
    emit firmwareListChanged();
    emit availableFirmwareChanged();
}

// Signals even if both lists were empty. The signal comes after the items are deleted, so a page
// that reads the lists again gets no old objects.
void MosfetController::clearFirmwareList()
{
    talloReadyList.clear();
    standardList.clear();
    emit firmwareListChanged();
}

QString MosfetController::getSelectedFirmwareVersion(QString list, int index,
                                                     QString betaHolder) const
{
    if (list == QLatin1String("standard"))
        return standardList.versionText(index, betaHolder);
    if (list == QLatin1String("talloReady"))
        return talloReadyList.versionText(index, betaHolder);
    return QStringLiteral("n/a");
}

bool MosfetController::isFirmwareUpdateAvailable() const
{
    if (!unit() || unit()->inBootloader)
        return false;
    // A pelvar in this range is compared with the talloReady list alone; a newer entry in the
    // standard list does not count as an update for it.
    const bool talloReady = unit()->kind == MosfetKind::Pelvar && runsTalloReadyRange();
    return (talloReady ? talloReadyList : standardList).offersUpdateOver(installed());
}

bool MosfetController::isZEVv2FirmwareUpdateAvailable() const
{
    for (int i = 0; i < standardList.size(); ++i) {
        if (standardList.at(i)->version() >= zevV2From)
            return true;
    }
    for (int i = 0; i < talloReadyList.size(); ++i) {
        if (zevV2From < talloReadyList.at(i)->version())
            return true;
    }
    return false;
}

// Judges an offered version given as text, while isCustomTriggerSupported judges the installed
// one.
bool MosfetController::hasFirmwareCustomTriggerSupport(QString version) const
{
    return unit() && unit()->kind == MosfetKind::Pelvar && unit()->variant == MosfetVariant::V2 &&
           FirmwareVersion(version) >= customTrigger;
}

bool MosfetController::hasFirmwareTALLOReadySupport(QString version) const
{
    const FirmwareVersion v(version);
    // Only the pelvar has an upper bound; for an orvik every version from talloReadyFrom on
    // qualifies.
    switch (unit() ? unit()->kind : -1) {
    case MosfetKind::Orvik:
        return v >= talloReadyFrom;
    case MosfetKind::Pelvar:
        return v >= talloReadyFrom && v < zevV2From;
    default:
        return false;
    }
}

double MosfetController::getFirmwareUploadProgress() const
{
    // Without a unit the upload counts as complete, so nothing appears to be left.
    return unit() ? unit()->firmwareUpload.progress() : 1.0;
}

QString MosfetController::getFirmwareUploadEstimatedTime(QString minHolder,
                                                         QString lessThanMinHolder) const
{
    if (!unit() || unit()->firmwareUpload.msPerBlock == -1)
        return QStringLiteral("n/a");
    const FirmwareUpload& upload = unit()->firmwareUpload;
    const int offset = unit()->kind == MosfetKind::Wavlet ? 0 : 20;
    // A Wavlet with 100 blocks at progress 0.5 and 100 ms each has 5 seconds left, which is within
    // 19 and gives lessThanMinHolder. Another kind with 300 blocks at 0.5 and 400 ms has 60 + 20 =
    // 80 seconds and gives 2 minutes.
    return uploadTimeEstimate(upload.blocks.size(), upload.progress(), upload.msPerBlock, offset,
                              19, minHolder, lessThanMinHolder);
}
