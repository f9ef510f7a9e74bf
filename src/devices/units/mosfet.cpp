/*
 * Implements what the unit families share: returning a reused object to its blank state, reading
 * sensors, building a preview and planning an edition change. Since one object serves many units
 * in turn, per-unit state added to the class needs a matching line in reset. The families call
 * planEditionChange from their own package checks.
 */
#include "mosfet.h"

#include "defaultimages.h"
#include "devicekinds.h"
#include "firmwarepackagecheck.h"

// The image receives this pointer while the unit is still being built: kind and variant are
// already set, but members declared after eeprom, such as pin and sensorMap, are not.
Mosfet::Mosfet(int kind) : kind(kind), eeprom(this) {}

Mosfet::~Mosfet() = default;

void Mosfet::reset()
{
    resetState();
    degraded = false;
    supported = false;
    locked = false;
    updatePending = false;
    virtualUnit = false;
    identifyCounter.reset();
    linkErrorCounter.reset();
    sensorMap.clear();
    profile = 0;
    restoreList.clear();
    // Queued change sets belong to the unit that is let go: kept, a save interrupted by a
    // disconnection would write them into the next unit of this kind, or into a preview.
    eeprom.reset();
    pin.clear();
    linkId = -1;
}

int Mosfet::getSensorData(const QString& key) const
{
    const QVariant value = sensorMap.value(key);
    bool ok = false;
    // Fractions are cut towards zero; QVariant::toInt would round them.
    if (value.userType() == QMetaType::Double || value.userType() == QMetaType::Float) {
        const double number = value.toDouble(&ok);
        // 3.9 gives 3 and -3.9 gives -3. Values beyond the limit give 0 instead of an undefined
        // cast, and so does NaN, because its comparison is false.
        return ok && qAbs(number) < 2147483647.0 ? int(number) : 0;
    }
    const int number = value.toInt(&ok);
    return ok ? number : 0;
}

void Mosfet::setUpPreview(const QString& device, const QString& deviceVariant,
                          const QString& firmwareEdition)
{
    virtualUnit = true;
    // An unrecognised variant text keeps the present variant, while an unrecognised edition text
    // below sets the edition to Unknown.
    if (deviceVariant == QLatin1String("v2"))
        variant = MosfetVariant::V2;
    else if (deviceVariant == QLatin1String("v3"))
        variant = MosfetVariant::V3;
    else if (deviceVariant == QLatin1String("v2_drevo"))
        variant = MosfetVariant::V2Drevo;

    if (firmwareEdition == QLatin1String("basic"))
        firmwareInfo.edition = FirmwareEdition::Basic;
    else if (firmwareEdition == QLatin1String("advanced"))
        firmwareInfo.edition = FirmwareEdition::Advanced;
    else if (firmwareEdition == QLatin1String("expert"))
        firmwareInfo.edition = FirmwareEdition::Expert;
    else
        firmwareInfo.edition = FirmwareEdition::Unknown;

    inBootloader = false;
    firmwareType = FirmwareType::Bae;
    firmwareInfo.program = FirmwareVersion("4.0");
    firmwareInfo.bootloader.clear();
    setSerialNumber(QStringLiteral("PREVIEW"));
    locked = false;
    degraded = false;
    supported = true;

    // Comes last because the default image is picked by the variant and edition set above. Any
    // other device text leaves the image unchanged.
    if (device == QLatin1String("orvik"))
        eeprom.replaceImage(OrvikEeprom::defaultImage(variant, firmwareInfo.edition));
    else if (device == QLatin1String("pelvar"))
        eeprom.replaceImage(PelvarEeprom::defaultImage(variant, firmwareInfo.edition));
}

bool Mosfet::runsLockFirmware() const
{
    // A unit in its bootloader reports no program version, so the comparison counts only while the
    // program runs.
    return !inBootloader && firmwareInfo.program >= FirmwareVersion("9.9-01");
}

void Mosfet::planEditionChange(int packageEdition, const FirmwareVersion& target)
{
    // Compares the installed edition with the package's, so it must run while firmwareInfo still
    // describes the old firmware. In the layout fields 1 means expert and 0 older.
    firmwareUpload.mode = editionChangeMode(firmwareInfo.edition, packageEdition);
    firmwareUpload.packageEdition = packageEdition;
    firmwareUpload.layoutNow = eeprom.hasExpertEepromStructure() ? 1 : 0;
    firmwareUpload.layoutAfter =
        usesExpertEepromStructure(kind, variant, packageEdition, target) ? 1 : 0;
}
