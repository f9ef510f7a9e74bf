/*
 * Builds the one-wire Set commands that start a Pelvar unit, read its settings image block by
 * block and write it byte by byte. unitFast() picks the time-out in each builder. Read and write
 * payloads begin with a big-endian address, and for a write the class's resolver takes address and
 * value back out of the request.
 */
#include "pelvarcommand.h"

#include "mosfet.h"
#include "onewiretypes.h"
#include "orvikimagereplies.h"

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
    for (const ImageBlock& block : expertImageBlocks()) {
        // The blocks of the first 80 bytes answer sooner; the last block is not re-sent.
        const qint16 timeout = fast ? 120 : (block.address < 128 ? 400 : 450);
        const int retryLimit = block.address == 310 ? 0 : 1;
        // Two address bytes, then the length: the block at 310 is asked for as 0x01 0x36 and its
        // length byte.
        const QByteArray payload = bigEndianAddress(block.address) + char(block.length);
        reads.append(makeCommand(OneWireCommandKind::Set, 'r', timeout, retryLimit, payload));
    }
    return reads;
}

QList<OneWireCommand> PelvarCommand::writeEepromCommands() const
{
    // Without a current unit there is no image to send, so the list stays empty.
    QList<OneWireCommand> writes;
    const Mosfet* unit = currentUnit();
    if (!unit)
        return writes;
    const qint16 timeout = unitFast() ? 120 : 450;
    const QByteArray& image = unit->eeprom.image();
    // One command per byte, 164 in all. The image keeps its 328 bytes, so at() stays in range.
    for (int address = 128; address <= 291; ++address) {
        const QByteArray payload = bigEndianAddress(address) + image.at(address);
        writes.append(makeCommand(OneWireCommandKind::Set, 'w', timeout, 1, payload));
    }
    return writes;
}

// Only the low byte of value is sent, so 256 goes out as 0. The image is not touched here;
// resolveByteWrite() stores the byte once it is acknowledged.
OneWireCommand PelvarCommand::writeByteCommand(int address, int value) const
{
    const QByteArray payload = bigEndianAddress(address) + char(value & 0xFF);
    return makeCommand(OneWireCommandKind::Set, 'w', unitFast() ? 120 : 240, 0, payload);
}
