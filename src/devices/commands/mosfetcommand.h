#pragma once

#include "devicecommand.h"
#include "updatereplies.h"

#include <QList>

struct ImageBlock;

// How a unit family answers the read and firmware-update commands that all units share.
struct CommonUnitReplies
{
    enum class SerialNumber {
        // The family recognises its units by it: a number that differs from the stored one
        // is another unit (result 2).
        Checked,
        // The reported number is stored ("Unknown" when empty).
        Stored,
    };
    enum class FastMode {
        NotAnswered,    // 'T' gives 1
        ExactlyOneByte, // any other length gives 1 and keeps the flag
        FirstByte,      // no length test: an empty reply counts as the byte 0
    };

    SerialNumber serialNumber;
    FastMode fastMode;
    UpdateReplies update;
};

// The factory of a unit family: the commands common to all units, and the five operations
// that each family class answers in its own way.
class MosfetCommand : public DeviceCommand
{
public:
    explicit MosfetCommand(DeviceManager* owner);
    ~MosfetCommand() override;

    // The activation command sent before settings work; by default none (a default command
    // that is not valid, which the wired link passes as result 0 without sending it).
    virtual OneWireCommand startCommand() const;
    // The block reads of the whole settings image; by default none.
    virtual QList<OneWireCommand> readEepromCommands() const;
    // The writes of image bytes 128 to 291 that put settings back after an update; by default
    // none.
    virtual QList<OneWireCommand> writeEepromCommands() const;
    // One settings-image byte write; by default none.
    virtual OneWireCommand writeByteCommand(int address, int value) const;
    // Turns a finished command's reply into 0, 1 or 2 and stores what it carries in the
    // current unit.
    virtual int resolve(const OneWireCommand& command) = 0;

    OneWireCommand readVersionCommand() const;
    OneWireCommand readSerialNumberCommand() const;
    OneWireCommand updatePendingCommand() const;
    OneWireCommand readPcbDataCommand() const;
    OneWireCommand setFastModeCommand(quint8 mode) const;
    // Carries the current profile when the unit's edition is expert.
    OneWireCommand readSensorsCommand() const;
    OneWireCommand clearDtcCommand() const;
    // The mask is sent only when it is not 0.
    OneWireCommand restoreDefaultCommand(quint8 mask) const;
    OneWireCommand restoreFactoryCommand() const;

protected:
    // A family's resolver of the replies to one command kind, on the current unit.
    using KindResolver = int (*)(Mosfet& unit, const OneWireCommand& command);

    // Hands a finished command to the family's resolver of its kind (set, read or control).
    // Without a current unit, for a kind the family does not answer (nullptr) and for any
    // other kind: 1.
    int resolveByKind(const OneWireCommand& command, KindResolver set, KindResolver read,
                      KindResolver control) const;
    // The read replies every unit answers: 'G' serial number and 'P' PCB data text, and 'T'
    // fast mode, by the family's rules. Any other letter: 1.
    static int resolveCommonRead(Mosfet& unit, const OneWireCommand& command,
                                 const CommonUnitReplies& rules);
    // The firmware-update replies: 'c' start (exactly "OK" clears the update-pending flag),
    // 'Y' update pending (exactly one byte sets the flag to whether it is not 0), and the
    // transfer replies by the family's rules. Any other letter: 1.
    static int resolveUpdateReply(Mosfet& unit, const OneWireCommand& command,
                                  const CommonUnitReplies& rules);
    // PCB reply: the text is stored ("Unknown" when empty): 0.
    static int resolvePcbData(Mosfet& unit, const QByteArray& reply);

    // Builders of the families whose units have a settings image.
    // A block read with a two-byte address, as the expert structure is read.
    OneWireCommand expertBlockReadCommand(const ImageBlock& block, qint16 timeoutMs,
                                          int retryLimit) const;
    // One write per image byte from 128 to 291, two address bytes each; none without a current
    // unit.
    QList<OneWireCommand> imageWriteBackCommands() const;
    // One settings-image byte write with a two-byte or a one-byte address.
    OneWireCommand byteWriteCommand(int address, int value, bool twoByteAddress) const;
};
