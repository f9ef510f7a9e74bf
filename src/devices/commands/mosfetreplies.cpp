// The resolvers of the replies that every unit family answers alike or by a family rule.
#include "mosfetcommand.h"

#include "checksums.h"
#include "mosfet.h"
#include "onewiretypes.h"
#include "replyreaders.h"

namespace {

int resolveSerialNumber(Mosfet& unit, const QByteArray& reply, CommonUnitReplies::SerialNumber rule)
{
    const QString reported = readReplyText(reply);
    const QString stored = unit.serialNumber();
    // An empty or "PREVIEW" stored number is replaced even for a Checked family; comparing starts
    // once another number is stored.
    if (rule == CommonUnitReplies::SerialNumber::Stored || stored.isEmpty() ||
        stored == QLatin1String("PREVIEW")) {
        // An empty report is stored as "Unknown", so for a Checked family the next report is
        // compared instead of adopted.
        unit.setSerialNumber(normalisedReplyText(reported));
        return 0;
    }
    // Both sides in stored form: a unit that answered empty is stored as "Unknown".
    return sameSerialNumber(stored, reported) ? 0 : 2;
}

int resolveFastMode(Mosfet& unit, const QByteArray& reply, CommonUnitReplies::FastMode rule)
{
    switch (rule) {
    case CommonUnitReplies::FastMode::ExactlyOneByte:
        if (reply.size() != 1)
            return 1;
        unit.fastMode = reply.at(0) != 0;
        return 0;
    case CommonUnitReplies::FastMode::FirstByte:
        // This rule has no failing case: an empty reply turns fast mode off and still gives 0.
        unit.fastMode = readUInt8(reply, 0) > 0;
        return 0;
    // NotAnswered lands here, and the flag stays untouched.
    default:
        return 1;
    }
}

} // namespace

int MosfetCommand::resolveByKind(const OneWireCommand& command, KindResolver set, KindResolver read,
                                 KindResolver control) const
{
    Mosfet* unit = currentUnit();
    // The resolvers take the unit by reference, so a command that finishes when no unit is current
    // has to stop here.
    if (!unit)
        return 1;
    KindResolver resolver = nullptr;
    switch (command.kind) {
    case OneWireCommandKind::Set:
        resolver = set;
        break;
    case OneWireCommandKind::Read:
        resolver = read;
        break;
    case OneWireCommandKind::Control:
        resolver = control;
        break;
    default:
        break;
    }
    // The null test covers both an unlisted kind and a family that passes no resolver, as Kestro
    // does for Set.
    return resolver ? resolver(*unit, command) : 1;
}

int MosfetCommand::resolveCommonRead(Mosfet& unit, const OneWireCommand& command,
                                     const CommonUnitReplies& rules)
{
    const QByteArray& reply = command.reply.payload;
    switch (command.request.letter) {
    case 'G':
        return resolveSerialNumber(unit, reply, rules.serialNumber);
    case 'P':
        return resolvePcbData(unit, reply);
    case 'T':
        return resolveFastMode(unit, reply, rules.fastMode);
    default:
        // 'V' ends here too, so a family has to resolve its version reply before it calls this
        // method.
        return 1;
    }
}

int MosfetCommand::resolveUpdateReply(Mosfet& unit, const OneWireCommand& command,
                                      const CommonUnitReplies& rules)
{
    const QByteArray& reply = command.reply.payload;
    switch (command.request.letter) {
    case 'c':
        // A reply that is not OK leaves updatePending as it was.
        if (!isOkReply(reply))
            return 1;
        unit.updatePending = false;
        return 0;
    case 'Y':
        if (reply.size() != 1)
            return 1;
        unit.updatePending = reply.at(0) != 0;
        return 0;
    default:
        // The remaining letters work on the unit's own upload record, the one dataBlockCommand()
        // takes its blocks from, with the family's acknowledgement rule.
        return resolveTransferReply(unit.firmwareUpload, command, rules.update);
    }
}

int MosfetCommand::resolvePcbData(Mosfet& unit, const QByteArray& reply)
{
    // An empty reply overwrites earlier text with "Unknown"; no reply counts as a failure here.
    unit.pcbData = readReplyTextOrUnknown(reply);
    return 0;
}
