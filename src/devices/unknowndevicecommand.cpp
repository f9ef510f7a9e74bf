/*
 * Reads the replies to three kinds of read request into the current unit, with the request's
 * letter picking the reader. The version reader returns 0 once a version is stored and 1 when the
 * reply is unusable. It first puts the unit into a default state and then refines it from the
 * suffix, so an unmatched reply leaves the defaults behind rather than an earlier edition.
 */
#include "unknowndevicecommand.h"

#include "devicekinds.h"
#include "mosfet.h"
#include "onewiretypes.h"
#include "replyreaders.h"

UnknownDeviceCommand::UnknownDeviceCommand(DeviceManager* owner) : MosfetCommand(owner) {}

UnknownDeviceCommand::~UnknownDeviceCommand() = default;

int UnknownDeviceCommand::resolve(const OneWireCommand& command)
{
    Mosfet* unit = currentUnit();
    if (!unit || command.kind != OneWireCommandKind::Read)
        return 1;
    const QByteArray& reply = command.reply.payload;
    switch (command.request.letter) {
    case 'G':
        return resolveSerialNumberStore(*unit, reply);
    case 'P':
        return resolvePcbData(*unit, reply);
    case 'V':
        return resolveVersion(*unit, reply);
    default:
        return 1;
    }
}

int UnknownDeviceCommand::resolveVersion(Mosfet& unit, const QByteArray& reply)
{
    unit.firmwareInfo.program.clear();
    unit.inBootloader = true;
    unit.firmwareInfo.edition = FirmwareEdition::Unknown;
    unit.firmwareType = FirmwareType::Standard;

    const VersionReply version = readVersionReply(reply, VersionReply::UpperCaseSuffix);
    if (!version.matched)
        return 1;
    // Whatever the letter, the version is taken as a bootloader's.
    unit.inBootloader = true;

    switch (version.suffix) {
    // No suffix means the advanced edition but keeps the standard type set above; the suffix of a
    // known edition switches the type to bae.
    case 0:
        unit.firmwareInfo.edition = FirmwareEdition::Advanced;
        break;
    case 'B':
        unit.firmwareInfo.edition = FirmwareEdition::Basic;
        unit.firmwareType = FirmwareType::Bae;
        break;
    case 'P':
        unit.firmwareInfo.edition = FirmwareEdition::Expert;
        unit.firmwareType = FirmwareType::Bae;
        break;
    case 'A':
        unit.firmwareInfo.edition = FirmwareEdition::Advanced;
        unit.firmwareType = FirmwareType::Bae;
        break;
    default:
        break;
    }
    // The number is checked after edition and type are set, so on failure these two are kept while
    // the stored bootloader version and the flags below stay as they were.
    if (!version.version.valid)
        return 1;

    unit.fastModeSupported = false;
    unit.supported = false;
    unit.firmwareInfo.bootloader = version.version;
    unit.locked = false;
    return 0;
}
