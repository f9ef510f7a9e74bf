/*
 * Resolves the replies of a unit whose family is not recognised. Reads go to resolveRead, which
 * handles the version reply itself and leaves other letters to the shared read resolver with the
 * reply table below. A version reply is stored in steps, so one that ends in 1 may already have
 * changed the unit.
 */
#include "unknowndevicecommand.h"

#include "mosfet.h"
#include "onewiretypes.h"
#include "unitversionreply.h"
#include "unknowndevice.h"

namespace {

// Only 'G' and 'P' of the shared replies are answered.
const CommonUnitReplies unknownReplies{
    CommonUnitReplies::SerialNumber::Stored,
    CommonUnitReplies::FastMode::NotAnswered,
    {BlockAcknowledgement::XorAfterOneByteIndex, false},
};

} // namespace

UnknownDeviceCommand::UnknownDeviceCommand(DeviceManager* owner) : MosfetCommand(owner) {}

UnknownDeviceCommand::~UnknownDeviceCommand() = default;

int UnknownDeviceCommand::resolve(const OneWireCommand& command)
{
    return resolveByKind(command, nullptr, &resolveRead, nullptr);
}

int UnknownDeviceCommand::resolveRead(Mosfet& unit, const OneWireCommand& command)
{
    if (command.request.letter == 'V')
        return resolveVersion(unit, command.reply.payload);
    return resolveCommonRead(unit, command, unknownReplies);
}

int UnknownDeviceCommand::resolveVersion(Mosfet& unit, const QByteArray& reply)
{
    // Unlike the known families, any letter is taken and the virtual flag stays as it was.
    const VersionReply version = beginVersionReply<UnknownDevice>(unit, reply);
    if (!version.matched)
        return 1;
    unit.inBootloader = UnknownDevice::isBootloaderLetter(version.letter);
    unit.firmwareInfo.edition = UnknownDevice::editionOfSuffix(version.suffix);
    unit.firmwareType = UnknownDevice::firmwareTypeOf(version.letter, version.suffix);
    // The letter and suffix have been applied by now: a matched reply with an invalid version
    // returns 1 but keeps the three fields set above.
    if (!version.version.valid)
        return 1;
    storeReportedVersion<UnknownDevice>(unit, version.version);
    unit.supported = UnknownDevice::firmwareSupported(unit);
    return 0;
}
