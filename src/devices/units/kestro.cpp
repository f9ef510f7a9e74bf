/*
 * Supplies the card's rules for editions, packages and cloud codes. The edition read from the
 * reply suffix decides later whether the firmware is supported.
 */
#include "kestro.h"

#include "devicekinds.h"
#include "firmwarepackagecheck.h"

int Kestro::editionOfSuffix(char suffix)
{
    return suffix == '\0' ? FirmwareEdition::Advanced : FirmwareEdition::Unknown;
}

bool Kestro::firmwareSupported(const Mosfet& unit)
{
    return unit.firmwareInfo.edition == FirmwareEdition::Advanced;
}

bool Kestro::prepareFirmware(const QList<QByteArray>& parts)
{
    static const PackageRules rules{"K", "S", 27775};
    PackageContents package;
    // The upload record is touched only after the package has passed, so a refusal keeps the
    // earlier plan.
    if (!readFirmwarePackage(parts, rules, package))
        return false;
    loadFirmwareUpload(firmwareUpload, package);
    return true;
}

QString Kestro::reportValue(const QString& key) const
{
    if (key == QLatin1String("device_type"))
        return QStringLiteral("0");
    if (key == QLatin1String("device_firmware_type"))
        return QStringLiteral("2");
    return QString();
}
