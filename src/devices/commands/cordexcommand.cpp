/*
 * Builds the wired link's commands to the adapter and turns their replies into state of the
 * manager's Cordex object. resolve() splits finished commands by kind and then by request letter,
 * so the kind and letter a builder chooses decide which branch reads the answer. A Set reply is
 * just an acknowledgement, so the value stored comes from the request, while a Read reply carries
 * the value itself. Control replies other than the start go to the shared transfer resolver with
 * the adapter's upload record.
 */
#include "cordexcommand.h"

#include "devicekinds.h"
#include "devicemanager.h"
#include "onewiretypes.h"
#include "replyreaders.h"
#include "updatereplies.h"

CordexCommand::CordexCommand(DeviceManager* owner) : DeviceCommand(owner, AdapterFactory) {}

CordexCommand::~CordexCommand() = default;

OneWireCommand CordexCommand::readVersionCommand() const
{
    return makeCommand(OneWireCommandKind::Read, 'v', 100, 0);
}

OneWireCommand CordexCommand::setModeCommand(quint8 mode) const
{
    return makeCommand(OneWireCommandKind::Set, '2', 120, 0, QByteArray(1, char(mode)));
}

OneWireCommand CordexCommand::readPcbDataCommand() const
{
    return makeCommand(OneWireCommandKind::Read, '5', 180, 0);
}

OneWireCommand CordexCommand::readSerialNumberCommand() const
{
    return makeCommand(OneWireCommandKind::Read, '4', 120, 0);
}

OneWireCommand CordexCommand::setLineCommand(quint8 line) const
{
    return makeCommand(OneWireCommandKind::Set, '3', 120, 0, QByteArray(1, char(line)));
}

OneWireCommand CordexCommand::setFastModeCommand(quint8 mode) const
{
    // The kind is Read although a mode is sent, because resolveRead() is where the 't' reply is
    // taken and its byte stored as the flag.
    return makeCommand(OneWireCommandKind::Read, 't', 120, 0, QByteArray(1, char(mode)));
}

OneWireCommand CordexCommand::regionalLockCommand(quint8 value) const
{
    const Mosfet* unit = currentUnit();
    int lockTarget = OneWireTarget::Identification;
    if (unit && unit->kind == MosfetKind::Orvik)
        lockTarget = OneWireTarget::Orvik;
    else if (unit && unit->kind == MosfetKind::Pelvar)
        lockTarget = OneWireTarget::Pelvar;

    OneWireCommand command(lockTarget, OneWireCommandKind::Set, '6');
    command.reply.letter = 'w';
    command.timeoutMs = 150;
    setRetryLimit(command, 0);
    // A target other than Identification implies a current unit, and a unit implies an owner, so
    // neither needs a null test below.
    if (lockTarget != OneWireTarget::Identification) {
        command.request.payload.append(char(value));
        // From 0.6 on the payload is two bytes: value 1 goes out as 01 01 with an expert image and
        // as 01 00 with another.
        if (owner->cordex().firmwareInfo.program >= FirmwareVersion("0.6"))
            command.request.payload.append(char(unit->eeprom.hasExpertEepromStructure() ? 1 : 0));
    }
    return command;
}

OneWireCommand CordexCommand::resetCommand() const
{
    return makeCommand(OneWireCommandKind::Read, 'R', -1, 0);
}

int CordexCommand::resolve(const OneWireCommand& command)
{
    if (!owner)
        return 1;
    Cordex& cordex = owner->cordex();
    switch (command.kind) {
    case OneWireCommandKind::Set:
        return resolveSet(cordex, command);
    case OneWireCommandKind::Read:
        return resolveRead(cordex, command);
    case OneWireCommandKind::Control:
        return resolveControl(cordex, command);
    default:
        return 1;
    }
}

int CordexCommand::resolveSet(Cordex& cordex, const OneWireCommand& command) const
{
    const QByteArray& sent = command.request.payload;
    const quint8 letter = command.request.letter;
    // The sent payload is tested too, because its first byte is what gets stored after an OK.
    if ((letter != '2' && letter != '3') || !isOkReply(command.reply.payload) || sent.isEmpty())
        return 1;
    if (letter == '2')
        cordex.modeByte = quint8(sent.at(0));
    else
        cordex.lineByte = quint8(sent.at(0));
    return 0;
}

int CordexCommand::resolveRead(Cordex& cordex, const OneWireCommand& command) const
{
    const QByteArray& reply = command.reply.payload;
    switch (command.request.letter) {
    case '4':
        cordex.setSerialNumber(readReplyTextOrUnknown(reply));
        return 0;
    case '5':
        cordex.pcbData = readReplyTextOrUnknown(reply);
        return 0;
    case 'R':
        return 0;
    case 't':
        // A wrong length keeps the previous flag; any non-zero single byte turns it on.
        if (reply.size() != 1)
            return 1;
        cordex.fastMode = reply.at(0) != 0;
        return 0;
    case 'v':
        return resolveVersion(cordex, reply);
    default:
        return 1;
    }
}

int CordexCommand::resolveControl(Cordex& cordex, const OneWireCommand& command) const
{
    // The adapter has no update-pending flag: its start reply is only acknowledged.
    if (command.request.letter == 'c')
        return isOkReply(command.reply.payload) ? 0 : 1;
    static const UpdateReplies adapterUpdates{BlockAcknowledgement::XorAfterOneByteIndex, true};
    return resolveTransferReply(cordex.firmwareUpload, command, adapterUpdates);
}

int CordexCommand::resolveVersion(Cordex& cordex, const QByteArray& reply)
{
    // These are set before parsing, so an unmatched reply leaves the adapter counted as in its
    // bootloader, with no program version and an unknown edition.
    cordex.firmwareInfo.program.clear();
    cordex.inBootloader = true;
    cordex.firmwareInfo.edition = FirmwareEdition::Unknown;
    cordex.firmwareType = FirmwareType::Standard;

    const VersionReply version = readVersionReply(reply, VersionReply::AnyCaseSuffix);
    if (!version.matched)
        return 1;
    if (version.letter == 'P')
        cordex.inBootloader = true;
    else if (version.letter == 'p')
        cordex.inBootloader = false;
    else
        return 1;

    // A suffix other than 'a' keeps the edition Unknown. The edition is already stored when an
    // invalid version returns 1 below.
    if (!version.hasSuffix())
        cordex.firmwareInfo.edition = FirmwareEdition::Basic;
    else if (version.suffix == 'a')
        cordex.firmwareInfo.edition = FirmwareEdition::Advanced;
    if (!version.version.valid)
        return 1;

    // Letter 'p', version 0.6 and suffix 'a' end as an Advanced program 0.6 with fast mode
    // supported. In the bootloader the program version stays cleared, while a stored bootloader
    // version survives a later program reply.
    if (cordex.inBootloader) {
        cordex.firmwareInfo.bootloader = version.version;
        cordex.fastModeSupported = false;
    } else {
        cordex.firmwareInfo.program = version.version;
        cordex.fastModeSupported = version.version >= FirmwareVersion("0.5");
    }
    return 0;
}
