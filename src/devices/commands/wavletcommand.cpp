/*
 * Builds the PIN command of a Wavlet and resolves its replies. Reads and control commands have
 * separate resolvers; both hand the shared letters on with the same reply table, so the two cannot
 * disagree on how blocks are acknowledged.
 */
#include "wavletcommand.h"

#include "mosfet.h"
#include "onewiretypes.h"
#include "replyreaders.h"
#include "unitversionreply.h"
#include "wavlet.h"

namespace {

constexpr quint8 pinLetter = 0xB0;
constexpr int pinLength = 6;

// The Wavlet gives no fast-mode reply on the wired link and is never verified or erased; its
// blocks carry a two-byte index and are acknowledged by CRC-8.
const CommonUnitReplies wavletReplies{
    CommonUnitReplies::SerialNumber::Stored,
    CommonUnitReplies::FastMode::NotAnswered,
    {BlockAcknowledgement::Crc8AfterTwoByteIndex, false},
};

} // namespace

WavletCommand::WavletCommand(DeviceManager* owner) : MosfetCommand(owner) {}

WavletCommand::~WavletCommand() = default;

OneWireCommand WavletCommand::pinCommand(const QString& pin) const
{
    OneWireCommand command(OneWireTarget::Wavlet, OneWireCommandKind::Read, pinLetter);
    // The limit counts UTF-8 bytes, not characters: a PIN of four two-byte characters takes eight
    // bytes, and only the first three characters are sent.
    command.request.payload = pin.toUtf8().left(pinLength);
    command.timeoutMs = 250;
    setRetryLimit(command, 0);
    return command;
}

int WavletCommand::resolve(const OneWireCommand& command)
{
    return resolveByKind(command, nullptr, &resolveRead, &resolveControl);
}

int WavletCommand::resolveRead(Mosfet& unit, const OneWireCommand& command)
{
    switch (command.request.letter) {
    case 'V':
        return resolveCardVersionReply<Wavlet>(unit, command.reply.payload);
    case pinLetter:
        return resolvePin(unit, command);
    default:
        return resolveCommonRead(unit, command, wavletReplies);
    }
}

int WavletCommand::resolveControl(Mosfet& unit, const OneWireCommand& command)
{
    return resolveUpdateReply(unit, command, wavletReplies);
}

int WavletCommand::resolvePin(Mosfet& unit, const OneWireCommand& command)
{
    const QByteArray& reply = command.reply.payload;
    if (replyStartsWith(reply, "OK")) {
        // The PIN is taken from the request, since the reply is only tested for its OK; the
        // command must therefore arrive here with its payload intact.
        unit.pin = readReplyText(command.request.payload);
        return 0;
    }
    return replyStartsWith(reply, "ER") ? 2 : 1;
}
