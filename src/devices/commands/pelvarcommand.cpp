/*
 * Builds the start, block-read, write-back and byte-write commands of a Pelvar unit without
 * looking at its edition or version. In the start and block-read commands only the fast mode
 * changes the numbers used.
 */
#include "pelvarcommand.h"

#include "mosfet.h"
#include "onewiretypes.h"
#include "settingsimagereplies.h"

PelvarCommand::PelvarCommand(DeviceManager* owner) : MosfetCommand(owner) {}

PelvarCommand::~PelvarCommand() = default;

OneWireCommand PelvarCommand::startCommand() const
{
    return makeCommand(OneWireCommandKind::Set, 'I', unitFast() ? 100 : 300, 1, "s");
}

QList<OneWireCommand> PelvarCommand::readEepromCommands() const
{
    const bool fast = unitFast();
    QList<OneWireCommand> reads;
    // In fast mode every block gets 120. Otherwise the block at 60 gets 400 and the one at 128
    // gets 450.
    for (const ImageBlock& block : expertImageBlocks()) {
        // The blocks of the first 80 bytes answer sooner; the last block is not re-sent.
        const qint16 timeout = fast ? 120 : (block.address < 128 ? 400 : 450);
        const int retryLimit = block.address == 310 ? 0 : 1;
        reads.append(expertBlockReadCommand(block, timeout, retryLimit));
    }
    return reads;
}

QList<OneWireCommand> PelvarCommand::writeEepromCommands() const
{
    return imageWriteBackCommands();
}

OneWireCommand PelvarCommand::writeByteCommand(int address, int value) const
{
    // The fixed true matches the one in resolveSet, which reads the address back from two bytes.
    return byteWriteCommand(address, value, true);
}
