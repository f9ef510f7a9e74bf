// The version reply of an Orvik unit: where the unit's variant, edition, firmware type,
// versions and capability flags come from.
#include "orvikcommand.h"

#include "devicekinds.h"
#include "mosfet.h"
#include "replyreaders.h"

namespace {

// Sets the in-bootloader flag and the variant from the family letter; false for a letter
// that is not an Orvik's.
bool readFamilyLetter(Mosfet& unit, char letter)
{
    switch (letter) {
    case 'T':
    case 'u':
    case 'B':
    case 'U':
        unit.variant = MosfetVariant::V2;
        break;
    case 'a':
    case 'q':
    case 'A':
    case 'Q':
        unit.variant = MosfetVariant::V3;
        break;
    case 'n':
    case 'N':
        unit.variant = MosfetVariant::V2Drevo;
        break;
    default:
        return false;
    }
    // Upper case: the bootloader answers; lower case, and the v2 letter 'T': the program.
    unit.inBootloader = letter >= 'A' && letter <= 'Z' && letter != 'T';
    return true;
}

void readSuffix(Mosfet& unit, const VersionReply& version)
{
    if (!version.hasSuffix()) {
        unit.firmwareInfo.edition = FirmwareEdition::Advanced;
        return;
    }
    int edition = FirmwareEdition::Unknown;
    if (version.suffix == 'B')
        edition = FirmwareEdition::Basic;
    else if (version.suffix == 'A')
        edition = FirmwareEdition::Advanced;
    else if (version.suffix == 'P')
        edition = FirmwareEdition::Expert;
    unit.firmwareInfo.edition = edition;
    // The program letter 'T' marks standard firmware whatever its edition.
    if (edition != FirmwareEdition::Unknown && version.letter != 'T')
        unit.firmwareType = FirmwareType::Bae;
}

bool editionKnown(int edition)
{
    return edition == FirmwareEdition::Basic || edition == FirmwareEdition::Advanced ||
           edition == FirmwareEdition::Expert;
}

} // namespace

int OrvikCommand::resolveVersion(Mosfet& unit, const QByteArray& reply)
{
    // A refused reply leaves the unit so: in its bootloader, of unknown edition.
    unit.virtualUnit = false;
    unit.firmwareInfo.program.clear();
    unit.firmwareInfo.edition = FirmwareEdition::Unknown;
    unit.firmwareType = FirmwareType::Standard;
    unit.inBootloader = true;

    const VersionReply version = readVersionReply(reply, VersionReply::UpperCaseSuffix);
    if (!version.matched || !readFamilyLetter(unit, version.letter))
        return 1;
    readSuffix(unit, version);
    if (!version.version.valid)
        return 1;

    if (unit.inBootloader) {
        unit.firmwareInfo.bootloader = version.version;
        unit.locked = false;
        unit.fastModeSupported = version.version >= FirmwareVersion("0.8");
        unit.supported = editionKnown(unit.firmwareInfo.edition);
        return 0;
    }
    unit.firmwareInfo.program = version.version;
    unit.locked = version.version >= FirmwareVersion("9.9-01");
    setProgramCapabilities(unit);
    return 0;
}

void OrvikCommand::setProgramCapabilities(Mosfet& unit)
{
    const int edition = unit.firmwareInfo.edition;
    const FirmwareVersion& program = unit.firmwareInfo.program;
    if (edition == FirmwareEdition::Expert) {
        unit.fastModeSupported = true;
        unit.supported = true;
    } else if (!editionKnown(edition)) {
        // A v2 unit of unknown edition is still worked with, without fast mode.
        unit.fastModeSupported = false;
        unit.supported = unit.variant == MosfetVariant::V2;
    } else if (unit.variant == MosfetVariant::V2) {
        unit.fastModeSupported = program >= FirmwareVersion("2.2-05");
        // Above 1.6 is strict: 1.6 and its pre-releases are not above it.
        unit.supported = unit.firmwareType == FirmwareType::Bae || FirmwareVersion("1.6") < program;
    } else if (unit.variant == MosfetVariant::V3) {
        unit.fastModeSupported = program >= FirmwareVersion("0.3");
        unit.supported = true;
    } else {
        unit.fastModeSupported = true;
        unit.supported = true;
    }
}
