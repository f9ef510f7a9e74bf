#pragma once

#include <QByteArray>
#include <QList>

class Eeprom;

// Settings-image replies that the Orvik and Pelvar families answer alike.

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

// Regional-lock reply: "OK" puts the first request byte into the regional-lock byte.
int resolveRegionalLockReply(Eeprom& image, const QByteArray& request, const QByteArray& reply);

// Trouble-code clearing: "OK" zeroes the five trouble-code bytes of the image's structure.
int resolveClearDtcReply(Eeprom& image, const QByteArray& reply);
