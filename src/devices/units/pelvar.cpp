/*
 * Ties the family letter, the generation and the firmware of one unit family together. The letter
 * gives the variant, the variant decides which firmware package the unit takes, and variant,
 * edition and sensor map supply the values of the usage report. prepareFirmware() plans and loads
 * nothing until the package, the firmware type and the generation have all passed.
 */
#include "pelvar.h"

#include "devicekinds.h"
#include "firmwarepackagecheck.h"
#include "sensorreport.h"

bool Pelvar::isFamilyLetter(char letter)
{
    return variantOfLetter(letter) >= 0;
}

bool Pelvar::isBootloaderLetter(char letter)
{
    return letter == 'X' || letter == 'Z';
}

int Pelvar::variantOfLetter(char letter)
{
    switch (letter) {
    case 'x':
    case 'X':
        return MosfetVariant::V2;
    case 'z':
    case 'Z':
        return MosfetVariant::V3;
    default:
        return -1;
    }
}

bool Pelvar::firmwareSupported(const Mosfet& unit)
{
    return unit.firmwareInfo.edition != FirmwareEdition::Unknown;
}

bool Pelvar::prepareFirmware(const QList<QByteArray>& parts)
{
    static const PackageRules rules{"XZ", "BPA", 27775};
    PackageContents package;
    if (!readFirmwarePackage(parts, rules, package) || firmwareType != FirmwareType::Bae)
        return false;
    // The rules admit both letters, so this comparison keeps the generations apart: a 'Z' package
    // wants V3 and is refused on a V2 unit.
    const int wanted = package.familyLetter == 'X' ? MosfetVariant::V2 : MosfetVariant::V3;
    if (variant != wanted)
        return false;
    planEditionChange(editionOfSuffix(package.editionLetter), package.version);
    loadFirmwareUpload(firmwareUpload, package);
    return true;
}

QString Pelvar::reportValue(const QString& key) const
{
    if (key == QLatin1String("device_type")) {
        switch (variant) {
        case MosfetVariant::V2:
            return QStringLiteral("8");
        case MosfetVariant::V3:
            return QStringLiteral("9");
        default:
            return QStringLiteral("99");
        }
    }
    if (key == QLatin1String("device_firmware_type")) {
        switch (firmwareInfo.edition) {
        case FirmwareEdition::Basic:
            return QStringLiteral("2");
        case FirmwareEdition::Advanced:
            return QStringLiteral("3");
        case FirmwareEdition::Expert:
            return QStringLiteral("4");
        default:
            return QStringLiteral("99");
        }
    }
    if (key == QLatin1String("r_sensors")) {
        const QVariantMap sensors = sensorMap;
        // A missing key would read as 0, so without this test an empty map would be reported as if
        // it held real readings.
        if (sensors.isEmpty())
            return QString();
        return encodeSensorSummary(pelvarSensorSummary(sensors, variant));
    }
    return QString();
}
