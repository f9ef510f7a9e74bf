/*
 * Accepts firmware packages and answers report keys for the Wavlet, with fixed report values that
 * do not depend on the unit's state.
 */
#include "wavlet.h"

#include "devicekinds.h"
#include "firmwarepackagecheck.h"

bool Wavlet::firmwareSupported(const Mosfet& unit)
{
    return unit.firmwareInfo.edition == FirmwareEdition::Advanced;
}

bool Wavlet::prepareFirmware(const QList<QByteArray>& parts)
{
    static const PackageRules rules{"C", "A", 104575};
    PackageContents package;
    // A package that breaks the rules stops here, before firmwareUpload is loaded.
    if (!readFirmwarePackage(parts, rules, package))
        return false;
    loadFirmwareUpload(firmwareUpload, package);
    return true;
}

QString Wavlet::reportValue(const QString& key) const
{
    if (key == QLatin1String("device_type"))
        return QStringLiteral("7");
    if (key == QLatin1String("device_firmware_type"))
        return QStringLiteral("3");
    return QString();
}
