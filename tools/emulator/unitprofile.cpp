/*
 * Builds the description of an emulated unit and answers the questions that depend on it. Each
 * builder starts from base(), which sets letters, versions, serial and board text, and then adds
 * what its family differs in; forDeviceType picks the builder from a text. The queries work out
 * their answers from the fields at each call, so a field changed later, as a finished upload does,
 * takes effect at once. hasSettingsImage comes first in both expertStructure and acceptsStart,
 * which keeps the families without an image out of the variant and edition rules.
 */
#include "unitprofile.h"

#include "defaultimages.h"
#include "devicekinds.h"
#include "firmwareversion.h"
#include "mosfet.h"

namespace {

// finishUpload gives an uploaded image's edition the same three letters, so a change here belongs
// there too. Expert is 'P'.
char editionLetterFor(int edition)
{
    switch (edition) {
    case FirmwareEdition::Basic:
        return 'B';
    case FirmwareEdition::Advanced:
        return 'A';
    case FirmwareEdition::Expert:
        return 'P';
    default:
        return 'X'; // a letter that names no edition
    }
}

// Sensor replies with a room-temperature reading (raw 195), the selector in its middle
// position and the trigger released, in each family's layout.
QByteArray orvikSensors(int variant)
{
    // The temperature 195 is 0x00c3, high byte first, at the front of all three Orvik replies.
    // This reply and the V3 one are 11 bytes long.
    if (variant == MosfetVariant::V2)
        return QByteArray::fromHex("00c3010000800102000000");
    if (variant == MosfetVariant::V3)
        return QByteArray::fromHex("00c3012c00fa0108000000");
    // Any variant other than V2 and V3 ends up here, with a reply of only 8 bytes.
    return QByteArray::fromHex("00c3012c00fa4010");
}

QByteArray pelvarSensors()
{
    // The temperature 0x00c3 stands at bytes 2 and 3 here, not at the front as in the Orvik
    // replies.
    return QByteArray::fromHex("00fa00c302000c80012c00801000000000");
}

// Fields not set here keep the defaults of the struct, among them the edition letter 'A'. A
// builder that wants no letter must clear it: wavlet() does not, so its program reports "c2.1A".
UnitProfile base(int kind, char program, char bootloader, const char* version, const char* serial)
{
    UnitProfile unit;
    unit.kind = kind;
    unit.programLetter = program;
    unit.bootloaderLetter = bootloader;
    unit.programVersion = QString::fromLatin1(version);
    unit.bootloaderVersion = QStringLiteral("1.0");
    unit.serial = QString::fromLatin1(serial);
    unit.pcb = QStringLiteral("2020_05_14_P_2.3");
    return unit;
}

} // namespace

UnitProfile UnitProfile::orvik(int variant, int edition, int firmwareType)
{
    static const char* serials[] = {"ORV2A10417", "ORV3A20533", "ORVDA30871"};
    const bool v2 = variant == MosfetVariant::V2;
    // The firmware type counts for V2 hardware alone; for other variants the argument is ignored
    // and Bae is stored.
    const bool standard = v2 && firmwareType == FirmwareType::Standard;
    char program = standard ? 'T' : v2 ? 'u' : variant == MosfetVariant::V3 ? 'a' : 'n';
    char bootloader = standard ? 'B' : v2 ? 'U' : variant == MosfetVariant::V3 ? 'A' : 'N';
    // The bound keeps the index inside the three serials: a variant of 7 takes the last one, -1
    // the first.
    UnitProfile unit =
        base(MosfetKind::Orvik, program, bootloader, "3.5", serials[qBound(0, variant, 2)]);
    unit.variant = variant;
    unit.edition = edition;
    unit.firmwareType = v2 ? firmwareType : FirmwareType::Bae;
    unit.editionLetter = editionLetterFor(edition);
    unit.fastModeSupported = true;
    // The image is made for this variant and edition once; changing those fields afterwards does
    // not remake it.
    unit.image = OrvikEeprom::defaultImage(variant, edition);
    unit.sensorReply = orvikSensors(variant);
    return unit;
}

UnitProfile UnitProfile::pelvar(int variant, int edition)
{
    const bool v2 = variant == MosfetVariant::V2;
    UnitProfile unit = base(MosfetKind::Pelvar, v2 ? 'x' : 'z', v2 ? 'X' : 'Z', "3.1",
                            v2 ? "PLV2B11802" : "PLV3B22919");
    unit.variant = variant;
    unit.edition = edition;
    // With an unknown edition the reply ends after the version: "x3.1" for a V2 program, against
    // "x3.1P" for an expert one.
    unit.editionLetter = edition == FirmwareEdition::Unknown ? 0 : editionLetterFor(edition);
    unit.bootloaderVersion = QStringLiteral("1.2");
    unit.fastModeSupported = true;
    unit.image = PelvarEeprom::defaultImage(variant, edition);
    unit.sensorReply = pelvarSensors();
    return unit;
}

UnitProfile UnitProfile::kestro()
{
    UnitProfile unit = base(MosfetKind::Kestro, 'k', 'K', "1.3", "KST0C00451");
    // Zero keeps versionText from adding a letter, so the program reports "k1.3".
    unit.editionLetter = 0;
    unit.firmwareType = FirmwareType::Standard;
    return unit;
}

UnitProfile UnitProfile::wavlet(const QString& pin)
{
    UnitProfile unit = base(MosfetKind::Wavlet, 'c', 'C', "2.1", "WVL0D07713");
    unit.pin = pin;
    return unit;
}

UnitProfile UnitProfile::unknown()
{
    // Program and bootloader share the letter 'M', so only the version tells them apart: "M2.0" or
    // "M1.0".
    UnitProfile unit = base(MosfetKind::Unknown, 'M', 'M', "2.0", "UNK0E00001");
    unit.editionLetter = 0;
    unit.firmwareType = FirmwareType::Standard;
    return unit;
}

// The edition reaches the Orvik and Pelvar builders only. The comparison is exact, so capitals in
// the type text give no profile.
std::optional<UnitProfile> UnitProfile::forDeviceType(const QString& type, int edition)
{
    if (type == QLatin1String("orvik_v2"))
        return orvik(MosfetVariant::V2, edition);
    if (type == QLatin1String("orvik_v3"))
        return orvik(MosfetVariant::V3, edition);
    if (type == QLatin1String("orvik_v2_drevo"))
        return orvik(MosfetVariant::V2Drevo, edition);
    if (type == QLatin1String("pelvar_v2"))
        return pelvar(MosfetVariant::V2, edition);
    if (type == QLatin1String("pelvar_v3"))
        return pelvar(MosfetVariant::V3, edition);
    if (type == QLatin1String("kestro"))
        return kestro();
    if (type == QLatin1String("wavlet"))
        return wavlet();
    if (type == QLatin1String("unknown_device"))
        return unknown();
    return std::nullopt;
}

QByteArray UnitProfile::versionText(bool bootloader) const
{
    // A standard V2 Orvik of the advanced edition gives "T3.5A" from its program and "B1.0" from
    // its bootloader.
    QByteArray text(1, bootloader ? bootloaderLetter : programLetter);
    text.append((bootloader ? bootloaderVersion : programVersion).toUtf8());
    // A standard Orvik bootloader names no edition, which the station reads as standard.
    const bool standardBootloader =
        bootloader && firmwareType == FirmwareType::Standard && kind == MosfetKind::Orvik;
    // A letter of 0 must be skipped, or the reply would end in a zero byte.
    if (editionLetter && !standardBootloader)
        text.append(editionLetter);
    return text;
}

bool UnitProfile::expertStructure() const
{
    // The program version is parsed at each call, so an upload that changes version or edition can
    // also change the structure and, with it, the start command that is accepted.
    return hasSettingsImage() &&
           usesExpertEepromStructure(kind, variant, edition, FirmwareVersion(programVersion));
}

bool UnitProfile::hasSettingsImage() const
{
    return kind == MosfetKind::Orvik || kind == MosfetKind::Pelvar;
}

bool UnitProfile::acceptsStart(quint8 letter, const QByteArray& payload) const
{
    // The size test must come before the payload byte is read, as an empty payload has none.
    if (payload.size() != 1 || !hasSettingsImage())
        return false;
    const char byte = payload.at(0);
    // Pelvar is decided before the structure is looked at, so its start byte is 's' even with the
    // expert structure.
    if (kind == MosfetKind::Pelvar)
        return letter == 'I' && byte == 's';
    // This comes before the V2 rule: a V2 unit with the expert structure takes 'X', not 'S'.
    if (expertStructure())
        return letter == 'I' && byte == 'X';
    if (variant == MosfetVariant::V2) {
        const bool advancedStandard =
            edition == FirmwareEdition::Advanced && firmwareType == FirmwareType::Standard;
        // The case of the byte matters: V2 takes a capital 'S', while the remaining Orvik variants
        // take the small 's' below.
        return letter == (advancedStandard ? 'U' : 'I') && byte == 'S';
    }
    return letter == 'I' && byte == 's';
}

int UnitProfile::editionFromText(const QString& text)
{
    if (text == QLatin1String("basic"))
        return FirmwareEdition::Basic;
    if (text == QLatin1String("advanced"))
        return FirmwareEdition::Advanced;
    if (text == QLatin1String("expert"))
        return FirmwareEdition::Expert;
    return -1;
}
