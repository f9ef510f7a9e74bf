#pragma once

#include <QByteArray>
#include <QList>

class Eeprom;
struct OneWireCommand;

// Replies of the unit families with a settings image (Orvik, Pelvar) that they answer alike.

// One block read of the settings image.
struct ImageBlock
{
    quint16 address;
    quint8 length;
};

// An image address as two bytes, high byte first, as the block reads and writes carry it.
QByteArray bigEndianAddress(int address);

// The blocks of the expert structure, in read order: bytes 0 to 79, 128 to 187 and 190 to 327.
const QList<ImageBlock>& expertImageBlocks();

// A set command acknowledged with exactly "OK": 0; two other bytes (a refusal): 2; a reply
// of any other length: 1.
int acknowledgementResult(const QByteArray& reply);

// Block-read reply of the expert structure. The request carries the block's address in its
// first two bytes, big-endian. A reply of exactly the block's length is stored there: 0; of
// another length: 1, nothing stored. An address that is no block start: 0, nothing stored.
int storeExpertBlockReply(Eeprom& image, const QByteArray& request, const QByteArray& reply);

// Byte-write reply: "OK" stores the written value, the request carrying [address high byte]
// [address low byte][value] with a two-byte address, else [address][value].
int resolveByteWriteReply(Eeprom& image, const QByteArray& request, const QByteArray& reply,
                          bool twoByteAddress);

// Start reply ('I', and the Orvik's 'U'): exactly one byte, 1 when the unit took the command:
// 0; anything else 1.
int resolveStartReply(const QByteArray& reply);

// The other set replies both families answer alike, chosen by the request's letter (not the
// reply's: the regional-lock request '6' is answered with 'w'):
// - '6' regional lock: "OK" puts the first request byte into the regional-lock byte;
// - 'C' trouble codes: "OK" zeroes the five trouble-code bytes of the image's structure;
// - 'D', 'd' restores: "OK" stores nothing;
// each by the rule of acknowledgementResult. Any other letter: 1.
int resolveSettingsReply(Eeprom& image, const OneWireCommand& command);
