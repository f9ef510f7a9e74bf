/*
 * Holds the Orvik family's rules. The letter and suffix of a version reply give variant, edition
 * and firmware type; those values, once stored in the unit, decide fast mode, support and which
 * packages fit. The variant mapping is the base of the letter tests, so a new letter has to be
 * added there first. Cloud codes are derived from the same stored values.
 */
#include "orvik.h"

#include "devicekinds.h"
#include "firmwarepackagecheck.h"
#include "sensorreport.h"

namespace {

bool basicOrAdvanced(int edition)
{
    return edition == FirmwareEdition::Basic || edition == FirmwareEdition::Advanced;
}

} // namespace

bool Orvik::isFamilyLetter(char letter)
{
    return variantOfLetter(letter) >= 0;
}

bool Orvik::isBootloaderLetter(char letter)
{
    // 'T' is the one capital that belongs to a running program, so the capital test alone would
    // take it for a bootloader.
    return isFamilyLetter(letter) && letter >= 'A' && letter <= 'Z' && letter != 'T';
}

int Orvik::variantOfLetter(char letter)
{
    switch (letter) {
    case 'T':
    case 'u':
    case 'B':
    case 'U':
        return MosfetVariant::V2;
    case 'a':
    case 'q':
    case 'A':
    case 'Q':
        return MosfetVariant::V3;
    case 'n':
    case 'N':
        return MosfetVariant::V2Drevo;
    default:
        return -1;
    }
}

int Orvik::editionOfSuffix(char suffix)
{
    // Without a suffix the edition is Advanced; an unfamiliar suffix gives Unknown, not an error.
    return suffix == '\0' ? int(FirmwareEdition::Advanced) : FirmwareEdition::ofLetter(suffix);
}

int Orvik::firmwareTypeOf(char letter, char suffix)
{
    const bool editionSuffix = FirmwareEdition::isKnown(FirmwareEdition::ofLetter(suffix));
    // 'u' with suffix 'P' is Bae; 'T' with 'B' is Standard, and so is any letter without a suffix.
    return editionSuffix && letter != 'T' ? FirmwareType::Bae : FirmwareType::Standard;
}

bool Orvik::isUnsupportedBoard(int variant, const QString& pcbData)
{
    return variant == MosfetVariant::V2 && (pcbData == QLatin1String("2016_08_03_P_1.0") ||
                                            pcbData == QLatin1String("2016_07_13_P_1.0"));
}

bool Orvik::fastModeCapable(const Mosfet& unit)
{
    const int edition = unit.firmwareInfo.edition;
    const FirmwareVersion& program = unit.firmwareInfo.program;
    // Must be tested first: in the bootloader only the bootloader version is reported, so the
    // program comparisons below would have nothing to go by.
    if (unit.inBootloader)
        return unit.firmwareInfo.bootloader >= FirmwareVersion("0.8");
    if (edition == FirmwareEdition::Expert)
        return true;
    if (!basicOrAdvanced(edition))
        return false;
    // Only Basic and Advanced get here, and each variant has its own lowest program version.
    switch (unit.variant) {
    case MosfetVariant::V2:
        return program >= FirmwareVersion("2.2-05");
    case MosfetVariant::V3:
        return program >= FirmwareVersion("0.3");
    case MosfetVariant::V2Drevo:
        return true;
    default:
        return false;
    }
}

bool Orvik::firmwareSupported(const Mosfet& unit)
{
    const int edition = unit.firmwareInfo.edition;
    // No version is compared in the bootloader; a known edition is enough.
    if (unit.inBootloader)
        return FirmwareEdition::isKnown(edition);
    if (edition == FirmwareEdition::Expert)
        return true;
    if (unit.variant == MosfetVariant::V2) {
        // A v2 unit of unknown edition is still worked with.
        if (!basicOrAdvanced(edition))
            return true;
        // Strictly above: 1.6 and its pre-releases are not.
        return unit.firmwareType == FirmwareType::Bae ||
               FirmwareVersion("1.6") < unit.firmwareInfo.program;
    }
    // Reached by variants other than V2. Expert has already returned, so only an Unknown edition
    // is refused here.
    return basicOrAdvanced(edition);
}

bool Orvik::prepareFirmware(const QList<QByteArray>& parts)
{
    static const PackageRules rules{"BUQN", "BAPS", 27775};
    PackageContents package;
    if (!readFirmwarePackage(parts, rules, package))
        return false;
    const bool bae = firmwareType == FirmwareType::Bae;
    bool fits = false;
    // Each package letter fits exactly one pair of variant and firmware type. A 'U' package on a
    // V2 unit with Standard firmware is refused, and a V3 unit with Standard firmware matches no
    // letter at all.
    switch (package.familyLetter) {
    case 'B':
        fits = variant == MosfetVariant::V2 && !bae;
        break;
    case 'U':
        fits = variant == MosfetVariant::V2 && bae;
        break;
    case 'Q':
        fits = variant == MosfetVariant::V3 && bae;
        break;
    case 'N':
        fits = variant == MosfetVariant::V2Drevo && bae;
        break;
    }
    // Refusing before the plan is made leaves the upload record untouched.
    if (!fits)
        return false;
    // 'S' marks the advanced edition, as 'A' does.
    const int edition = package.editionLetter == 'S'
                            ? int(FirmwareEdition::Advanced)
                            : FirmwareEdition::ofLetter(package.editionLetter);
    // Here ofLetter alone would not do, as it returns Unknown for 'S'; the plan needs the mapped
    // edition.
    planEditionChange(edition, package.version);
    loadFirmwareUpload(firmwareUpload, package);
    return true;
}

QString Orvik::reportValue(const QString& key) const
{
    if (key == QLatin1String("device_type")) {
        switch (variant) {
        case MosfetVariant::V2:
            return QStringLiteral("1");
        case MosfetVariant::V3:
            return QStringLiteral("2");
        case MosfetVariant::V2Drevo:
            return QStringLiteral("3");
        default:
            return QString();
        }
    }
    if (key == QLatin1String("device_firmware_type")) {
        const bool bae = firmwareType == FirmwareType::Bae;
        // Basic reports 2 for both firmware types, while Advanced and Expert have a separate code
        // for each. An Unknown edition reports 99, not an empty text.
        switch (firmwareInfo.edition) {
        case FirmwareEdition::Basic:
            return QStringLiteral("2");
        case FirmwareEdition::Advanced:
            return bae ? QStringLiteral("3") : QStringLiteral("1");
        case FirmwareEdition::Expert:
            return bae ? QStringLiteral("4") : QStringLiteral("5");
        default:
            return QStringLiteral("99");
        }
    }
    if (key == QLatin1String("r_sensors")) {
        const QVariantMap sensors = sensorMap;
        // Without readings the key yields an empty text rather than a summary of nothing.
        if (sensors.isEmpty())
            return QString();
        // The summary depends on the layout of the current image, not on the edition.
        const bool expert = eeprom.hasExpertEepromStructure();
        return encodeSensorSummary(orvikSensorSummary(sensors, variant, expert));
    }
    return QString();
}
