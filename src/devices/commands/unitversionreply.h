#pragma once

#include "devicekinds.h"
#include "mosfet.h"
#include "replyreaders.h"

#include <QByteArray>

// The steps of a unit's version reply ('V'). The steps and their order are the resolver's;
// every rule a step applies is the unit family's own (Family: Orvik, Pelvar, Kestro, Wavlet or
// UnknownDevice), so that what a letter, a suffix or a version means is said once, there.

// Before anything of the reply is read the unit has no program version, runs its bootloader,
// and has an unknown edition and the family's firmware type of a reply without a suffix; a
// reply refused later leaves it so. Then the reply is read (suffix letters upper case).
template <typename Family> VersionReply beginVersionReply(Mosfet& unit, const QByteArray& reply)
{
    unit.firmwareInfo.program.clear();
    unit.inBootloader = true;
    unit.firmwareInfo.edition = FirmwareEdition::Unknown;
    unit.firmwareType = Family::firmwareTypeOf('\0', '\0');
    return readVersionReply(reply, VersionReply::UpperCaseSuffix);
}

// A valid version becomes the bootloader's or the program's, by the in-bootloader flag; the
// locked and fast-mode-supported flags follow from it.
template <typename Family> void storeReportedVersion(Mosfet& unit, const FirmwareVersion& version)
{
    if (unit.inBootloader)
        unit.firmwareInfo.bootloader = version;
    else
        unit.firmwareInfo.program = version;
    unit.locked = Family::firmwareLocked(unit);
    unit.fastModeSupported = Family::fastModeCapable(unit);
}

// Orvik and Pelvar units: the family letter also names the variant, and whether the unit is
// supported is known once its version is.
template <typename Family> int resolveUnitVersionReply(Mosfet& unit, const QByteArray& reply)
{
    unit.virtualUnit = false;
    const VersionReply version = beginVersionReply<Family>(unit, reply);
    if (!version.matched || !Family::isFamilyLetter(version.letter))
        return 1;
    unit.variant = Family::variantOfLetter(version.letter);
    unit.inBootloader = Family::isBootloaderLetter(version.letter);
    unit.firmwareInfo.edition = Family::editionOfSuffix(version.suffix);
    unit.firmwareType = Family::firmwareTypeOf(version.letter, version.suffix);
    if (!version.version.valid)
        return 1;
    storeReportedVersion<Family>(unit, version.version);
    unit.supported = Family::firmwareSupported(unit);
    return 0;
}

// The Kestro card and the Wavlet: no variant, and the suffix alone says whether the unit is
// supported, before its version is checked.
template <typename Family> int resolveCardVersionReply(Mosfet& unit, const QByteArray& reply)
{
    unit.virtualUnit = false;
    const VersionReply version = beginVersionReply<Family>(unit, reply);
    if (!version.matched || !Family::isFamilyLetter(version.letter))
        return 1;
    unit.inBootloader = Family::isBootloaderLetter(version.letter);
    unit.firmwareInfo.edition = Family::editionOfSuffix(version.suffix);
    unit.supported = Family::firmwareSupported(unit);
    if (!version.version.valid)
        return 1;
    storeReportedVersion<Family>(unit, version.version);
    return 0;
}
