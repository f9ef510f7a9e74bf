/*
 * Decides which firmware of the Wavlet counts as supported, takes in a firmware package and
 * answers the report keys. Only the edition of suffix 'A' passes firmwareSupported(); 'B' and 'P'
 * are recognised as editions but refused there.
 */
#include "wavlet.h"

#include "devicekinds.h"
#include "firmwarepackagecheck.h"

int Wavlet::editionOfSuffix(char suffix)
{
    switch (suffix) {
    case 'A':
        return FirmwareEdition::Advanced;
    case 'B':
        return FirmwareEdition::Basic;
    case 'P':
        return FirmwareEdition::Expert;
    default:
        return FirmwareEdition::Unknown;
    }
}

int Wavlet::firmwareTypeOf(char letter, char suffix)
{
    Q_UNUSED(letter)
    Q_UNUSED(suffix)
    return FirmwareType::Bae;
}

bool Wavlet::firmwareSupported() const
{
    return firmwareInfo.edition == FirmwareEdition::Advanced;
}

bool Wavlet::prepareFirmware(const QList<QByteArray>& parts)
{
    static const PackageRules rules{"C", "A", 104575};
    PackageContents package;
    // The upload is filled only after the rules are met, so a refused package leaves it unchanged.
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
