// The unit's update decision on every catalogue: a lock firmware, a firmware type the cloud
// orders or holds for the unit, and a forced version may start a download without the user;
// otherwise the catalogue is published for the pages.

#include "devicekinds.h"
#include "devicemanager.h"
#include "devicenetworkmanager.h"
#include "firmwarecatalogue.h"

namespace {

// Accepts exactly "1" to "5". The size is tested first so that at(0) is never reached for an empty
// text.
bool isFirmwareTypeCode(const QString& code)
{
    return code.size() == 1 && code.at(0) >= QLatin1Char('1') && code.at(0) <= QLatin1Char('5');
}

} // namespace

// Works down a fixed precedence: lock firmware, locked unit, "UPG", "firmware_type", and last
// plain publication. Each matching stage returns, so "UPG" hides a "firmware_type" in the same
// catalogue.
void DeviceNetworkManager::decideUpdate(const QJsonObject& catalogue, const QJsonArray& firmware,
                                        Mosfet& unit)
{
    QList<FirmwareVersion> versions = parseFirmwareChangelogs(firmware).keys();
    // The lock search gets its own copy, so whatever it does to the list leaves versions as parsed
    // for the later selections.
    QList<FirmwareVersion> sorted = versions;
    const FirmwareVersion lock = selectFirmwareVersion(QStringLiteral("lock"), sorted);
    // A lock version ends the decision even for a unit that is already locked: nothing is
    // downloaded then, and nothing is published.
    if (lock.valid) {
        if (!unit.locked)
            onExecuteDeviceUpdate(QStringLiteral("mosfet"), lock.toString(QStringLiteral("-")));
        return;
    }
    // The unit is locked but the catalogue offers no lock version, so it is given ordinary
    // firmware.
    if (unit.locked) {
        downloadUnitFirmware(QStringLiteral("last_stable"), versions);
        return;
    }
    const QString unitType = unit.reportValue(QStringLiteral("device_firmware_type"));
    const QString upgradeKey = QStringLiteral("UPG");
    const QString typeKey = QStringLiteral("firmware_type");
    if (catalogue.contains(upgradeKey)) {
        const QString upgrade = catalogue.value(upgradeKey).toString();
        // A malformed code stops here without a download and without publishing the catalogue.
        if (!isFirmwareTypeCode(upgrade))
            return;
        // The acknowledgement waits until the unit runs the ordered type. With "UPG" at "3", a
        // unit of type "1" starts a download; once it reports "3", a catalogue still ordering "3"
        // is acknowledged.
        if (upgrade == unitType) {
            sendUpgradeAcknowledgement(unit);
            applyForcedRule(firmware, versions, unit);
        } else {
            downloadUnitFirmware(QStringLiteral("last_stable"), versions);
        }
        return;
    }
    if (catalogue.contains(typeKey)) {
        const QString held = catalogue.value(typeKey).toString();
        if (!isFirmwareTypeCode(held))
            return;
        if (held == unitType) {
            applyForcedRule(firmware, versions, unit);
            return;
        }
        // An advanced Orvik v2 of the standard type in its bootloader: the user chooses.
        const bool orvikV2Bootloader =
            unit.reportValue(QStringLiteral("device_type")) == QLatin1String("1") &&
            unitType == QLatin1String("1") && unit.inBootloader;
        if (orvikV2Bootloader)
            emit updateAvailableFirmware(QStringLiteral("mosfet"), firmware);
        else
            downloadUnitFirmware(QStringLiteral("last_stable"), versions);
        return;
    }
    // With neither key present the catalogue is only published; the forced version is not looked
    // at.
    emit updateAvailableFirmware(QStringLiteral("mosfet"), firmware);
}

void DeviceNetworkManager::applyForcedRule(const QJsonArray& firmware,
                                           QList<FirmwareVersion> versions, Mosfet& unit)
{
    const FirmwareVersion forced = parseFirmwareVersions(firmware);
    // The comparison is strict, so a unit already at the forced version publishes the catalogue
    // instead. A unit in its bootloader does too.
    if (forced.valid && !unit.inBootloader && unit.firmwareInfo.program < forced) {
        // The forced version only triggers the download and picks the mode; the version fetched is
        // the one that mode selects from versions.
        downloadUnitFirmware(forced.hasRevision() ? QStringLiteral("last")
                                                  : QStringLiteral("last_stable"),
                             versions);
        return;
    }
    emit updateAvailableFirmware(QStringLiteral("mosfet"), firmware);
}

// An empty catalogue selects nothing, and nothing is downloaded.
void DeviceNetworkManager::downloadUnitFirmware(const QString& mode,
                                                QList<FirmwareVersion> versions)
{
    const FirmwareVersion chosen = selectFirmwareVersion(mode, versions);
    if (chosen.valid)
        onExecuteDeviceUpdate(QStringLiteral("mosfet"), chosen.toString(QStringLiteral("-")));
}

void DeviceNetworkManager::sendUpgradeAcknowledgement(const Mosfet& unit)
{
    // Units of other kinds, such as Wavlet, are not acknowledged, but decideUpdate still applies
    // the forced rule to them.
    const bool acknowledging = unit.kind == MosfetKind::Orvik || unit.kind == MosfetKind::Kestro ||
                               unit.kind == MosfetKind::Pelvar;
    if (!deviceManager->isMosfetConnected() || !acknowledging)
        return;
    Post post(Post::DEVICE_UPGRADE_ACK);
    post.addQueryItem(QStringLiteral("device_serial_number"), unit.serialNumber());
    send(post);
}
