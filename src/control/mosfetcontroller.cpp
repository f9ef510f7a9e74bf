/*
 * Answers the pages' questions about the identity and version of the current unit. Everything goes
 * through unit(), which asks the device manager anew, so the answers follow a change of unit
 * without any notice. The version rules build on installed(), and the text queries turn a missing
 * unit into -1 so that it ends in the same default branch as an unknown number.
 */
#include "mosfetcontroller.h"

#include "devicemanager.h"
#include "editionname.h"
#include "versionthresholds.h"

using namespace VersionThreshold;

MosfetController::MosfetController(DeviceManager* deviceManager, QObject* parent)
    : QObject(parent), deviceManager(deviceManager)
{
}

MosfetController::~MosfetController() = default;

// May be null, and may be another unit on the next call, so the pointer should not be kept beyond
// the current step.
Mosfet* MosfetController::unit() const
{
    return deviceManager->currentMosfet();
}

// Does not look at the bootloader state; callers for which that matters, such as isZEVv2, check it
// themselves.
FirmwareVersion MosfetController::installed() const
{
    return unit() ? unit()->firmwareInfo.program : FirmwareVersion();
}

QString MosfetController::firmwareEdition() const
{
    return editionName(unit() ? unit()->firmwareInfo.edition : -1);
}

QString MosfetController::firmwareType() const
{
    switch (unit() ? unit()->firmwareType : -1) {
    case FirmwareType::Standard:
        return QStringLiteral("standard");
    case FirmwareType::Bae:
        return QStringLiteral("bae");
    default:
        return QStringLiteral("unknown");
    }
}

QString MosfetController::firmwareVersion(QString beta) const
{
    // In the bootloader no version is shown, even if firmwareInfo holds one.
    if (!unit() || unit()->inBootloader)
        return QStringLiteral("n/a");
    return unit()->firmwareInfo.program.toString(beta);
}

bool MosfetController::isConnected() const
{
    return deviceManager->isMosfetConnected();
}
bool MosfetController::isDetected() const
{
    return deviceManager->isMosfetDetected();
}
bool MosfetController::isInBootloader() const
{
    return unit() && unit()->inBootloader;
}
bool MosfetController::hasProgram() const
{
    return installed().valid;
}
bool MosfetController::isLocked() const
{
    return unit() && unit()->locked;
}
bool MosfetController::isVirtual() const
{
    return unit() && unit()->virtualUnit;
}
bool MosfetController::isSupported() const
{
    return unit() && unit()->supported;
}

bool MosfetController::hasExpertEepromStructure() const
{
    return unit() && unit()->eeprom.hasExpertEepromStructure();
}

bool MosfetController::isCustomTriggerSupported() const
{
    return unit() && unit()->kind == MosfetKind::Pelvar && installed() >= customTrigger;
}

bool MosfetController::isZEVv2() const
{
    return unit() && !unit()->inBootloader && installed() >= zevV2From;
}

// The range includes talloReadyFrom and excludes zevV2From, so no version counts both here and in
// isZEVv2. It checks neither the kind of unit nor the bootloader; isFirmwareUpdateAvailable shares
// it and adds both checks.
bool MosfetController::runsTalloReadyRange() const
{
    const FirmwareVersion v = installed();
    return v >= talloReadyFrom && v < zevV2From;
}

bool MosfetController::hasDedicatedTALLOReadyFirmware() const
{
    return unit() && !unit()->inBootloader && runsTalloReadyRange();
}

QString MosfetController::serialNumber() const
{
    return unit() ? unit()->serialNumber(1) : QStringLiteral("n/a");
}

QString MosfetController::version(QString beta) const
{
    return firmwareVersion(beta);
}

QString MosfetController::fullName() const
{
    // Read once, so that kind and variant come from the same unit.
    const Mosfet* mosfet = unit();
    const int kind = mosfet ? mosfet->kind : -1;
    const int variant = mosfet ? mosfet->variant : -1;
    // Indexed by the variant number: 0, 1 and 2 give the "_v2", "_v3" and "_v2_drevo" names.
    // Another variant needs an entry in both arrays and a wider range in knownVariant.
    static const char* const orvik[] = {"orvik_v2", "orvik_v3", "orvik_v2_drevo"};
    static const char* const pelvar[] = {"pelvar_v2", "pelvar_v3", "pelvar_v2_drevo"};
    // Keeps the index inside the arrays; the -1 of a missing unit fails here too. An orvik or
    // pelvar with a variant outside the range falls through to "unknown_device".
    const bool knownVariant = variant >= 0 && variant <= 2;
    if (kind == MosfetKind::Orvik && knownVariant)
        return QLatin1String(orvik[variant]);
    if (kind == MosfetKind::Pelvar && knownVariant)
        return QLatin1String(pelvar[variant]);
    // The kinds from here on have one name each, so their variant is not looked at.
    if (kind == MosfetKind::Kestro)
        return QStringLiteral("kestro");
    if (kind == MosfetKind::Wavlet)
        return QStringLiteral("wavlet");
    return QStringLiteral("unknown_device");
}

// Unlike fullName it ignores the variant, so an orvik with an unknown variant is still "orvik"
// here.
QString MosfetController::type() const
{
    switch (unit() ? unit()->kind : -1) {
    case MosfetKind::Orvik:
        return QStringLiteral("orvik");
    case MosfetKind::Kestro:
        return QStringLiteral("kestro");
    case MosfetKind::Pelvar:
        return QStringLiteral("pelvar");
    case MosfetKind::Wavlet:
        return QStringLiteral("wavlet");
    default:
        return QStringLiteral("unknown_device");
    }
}

QString MosfetController::variant() const
{
    switch (unit() ? unit()->variant : -1) {
    case MosfetVariant::V2:
        return QStringLiteral("v2");
    case MosfetVariant::V3:
        return QStringLiteral("v3");
    case MosfetVariant::V2Drevo:
        return QStringLiteral("v2_drevo");
    default:
        return QStringLiteral("unknown");
    }
}
