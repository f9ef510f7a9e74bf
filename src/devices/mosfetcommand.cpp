/*
 * Supplies the one-wire commands that unit families share and the reply handlers they can call
 * from their own resolve. The builders only read the current unit, mostly to pick smaller figures
 * when unitFast says so; the handlers write to the unit they are given. Operations that a family
 * may lack return an empty command or list here, so a family overrides only those it has.
 */
#include "mosfetcommand.h"

#include "devicekinds.h"
#include "mosfet.h"
#include "onewiretypes.h"
#include "replyreaders.h"

MosfetCommand::MosfetCommand(DeviceManager* owner) : DeviceCommand(owner, UnitFactory) {}

MosfetCommand::~MosfetCommand() = default;

OneWireCommand MosfetCommand::startCommand() const
{
    return OneWireCommand();
}

QList<OneWireCommand> MosfetCommand::readEepromCommands() const
{
    return {};
}

QList<OneWireCommand> MosfetCommand::writeEepromCommands() const
{
    return {};
}

OneWireCommand MosfetCommand::writeByteCommand(int, int) const
{
    return OneWireCommand();
}

OneWireCommand MosfetCommand::readVersionCommand() const
{
    return makeCommand(OneWireCommandKind::Read, 'V', unitFast() ? 80 : 160, 10);
}

OneWireCommand MosfetCommand::readSerialNumberCommand() const
{
    return makeCommand(OneWireCommandKind::Read, 'G', unitFast() ? 120 : 180, 1);
}

OneWireCommand MosfetCommand::updatePendingCommand() const
{
    return makeCommand(OneWireCommandKind::Control, 'Y', 150, 0);
}

OneWireCommand MosfetCommand::readPcbDataCommand() const
{
    return makeCommand(OneWireCommandKind::Read, 'P', unitFast() ? 150 : 200, 1);
}

OneWireCommand MosfetCommand::setFastModeCommand(quint8 mode) const
{
    // This changes a mode but is sent as a Read command, and the families look for 'T' among their
    // read replies. Under another kind its reply would reach a branch without that letter and be
    // refused.
    return makeCommand(OneWireCommandKind::Read, 'T', 150, 0, QByteArray(1, char(mode)));
}

OneWireCommand MosfetCommand::readSensorsCommand() const
{
    const Mosfet* unit = currentUnit();
    QByteArray payload;
    // Without a unit, or with another edition, the request goes out with an empty payload.
    if (unit && unit->firmwareInfo.edition == FirmwareEdition::Expert)
        payload.append(char(quint8(unit->profile)));
    const bool fast = unitFast();
    return makeCommand(OneWireCommandKind::Set, 'A', fast ? 80 : 280, fast ? 2 : 5, payload);
}

OneWireCommand MosfetCommand::clearDtcCommand() const
{
    // The kind is part of the meaning: 'C' as a Set command clears trouble codes, while as a
    // Control command its reply is resolved as the verification of an upload. 'D' has two meanings
    // in the same way.
    return makeCommand(OneWireCommandKind::Set, 'C', 800, 0);
}

OneWireCommand MosfetCommand::restoreDefaultCommand(quint8 mask) const
{
    const QByteArray payload = mask != 0 ? QByteArray(1, char(mask)) : QByteArray();
    return makeCommand(OneWireCommandKind::Set, 'd', 1500, 0, payload);
}

OneWireCommand MosfetCommand::restoreFactoryCommand() const
{
    return makeCommand(OneWireCommandKind::Set, 'D', 2000, 0);
}

int MosfetCommand::resolveSerialNumberCheck(Mosfet& unit, const QByteArray& reply)
{
    const QString reported = readReplyText(reply);
    const QString stored = unit.serialNumber();
    // "PREVIEW" counts as no number, so the first real unit to answer gives its own. Once a number
    // is stored, a different one gives 2 and does not replace it.
    if (stored.isEmpty() || stored == QLatin1String("PREVIEW")) {
        unit.setSerialNumber(normalisedReplyText(reported));
        return 0;
    }
    return sameSerialNumber(stored, reported) ? 0 : 2;
}

int MosfetCommand::resolveSerialNumberStore(Mosfet& unit, const QByteArray& reply)
{
    // The stored number is overwritten without a comparison, so this handler never reports another
    // unit.
    unit.setSerialNumber(readReplyTextOrUnknown(reply));
    return 0;
}

int MosfetCommand::resolvePcbData(Mosfet& unit, const QByteArray& reply)
{
    unit.pcbData = readReplyTextOrUnknown(reply);
    return 0;
}

int MosfetCommand::resolveUpdatePending(Mosfet& unit, const QByteArray& reply)
{
    // The length test also protects the read of the first byte. After a reply of another length
    // the flag keeps its earlier value.
    if (reply.size() != 1)
        return 1;
    unit.updatePending = reply.at(0) != 0;
    return 0;
}

int MosfetCommand::resolveStartUpdate(Mosfet& unit, const QByteArray& reply)
{
    // A refused start leaves the update-pending flag as it was.
    if (!isOkReply(reply))
        return 1;
    unit.updatePending = false;
    return 0;
}
