#pragma once

#include <QByteArray>
#include <QList>

// Checksums and bit-field helpers shared by the frames, the settings image and the
// Bluetooth links.

// XOR of all bytes; 0 for an empty array.
quint8 xorChecksum(const QByteArray& bytes);
// xorChecksum of blocks[index]; 0 when the index lies outside the list.
quint8 xorOfBlock(const QList<QByteArray>& blocks, quint16 index);
// One xorChecksum byte per block, in list order.
QByteArray xorOfBlocks(const QList<QByteArray>& blocks);
// CRC-8/SMBUS: polynomial 0x07, initial 0x00, no reflection, no final XOR.
quint8 crc8(const QByteArray& bytes);

// The bits of value under mask, shifted down to the mask's lowest set bit.
// A mask with all its bits set returns the value unchanged.
int fieldValue8(int value, quint8 mask);
int fieldValue16(int value, quint16 mask);
quint32 fieldValue32(quint32 value, quint32 mask);

// Big-endian 16-bit word from bytes 0 and 1; -1 when fewer than two bytes are present.
int readUInt16BE(const QByteArray& bytes);
// Reply fields at an offset, for the sensor and reply decoders: the big-endian word at offset
// and offset + 1, or the byte at offset; -1 when the buffer ends before (or offset < 0).
int readUInt16BE(const QByteArray& bytes, int offset);
int readUInt8(const QByteArray& bytes, int offset);

// (old AND NOT mask) OR (bits AND mask).
quint32 setBits(quint32 old, quint32 mask, quint32 bits);
