/*
 * Computes the XOR and CRC-8 checksums and moves values in and out of masked bit fields and
 * big-endian bytes. The functions keep no state. The XOR helpers for blocks build on
 * xorChecksum(), and the field readers shift by lowestSetBit().
 */
#include "checksums.h"

namespace {

// The mask must not be 0, or the loop would never end; the callers return early for it.
int lowestSetBit(quint32 mask)
{
    int k = 0;
    while (!(mask & 1u)) {
        mask >>= 1;
        ++k;
    }
    return k;
}

} // namespace

quint8 xorChecksum(const QByteArray& bytes)
{
    quint8 sum = 0;
    for (char byte : bytes)
        sum ^= quint8(byte);
    return sum;
}

quint8 xorOfBlock(const QList<QByteArray>& blocks, quint16 index)
{
    if (index >= blocks.size())
        return 0;
    return xorChecksum(blocks.at(index));
}

QByteArray xorOfBlocks(const QList<QByteArray>& blocks)
{
    QByteArray sums;
    sums.reserve(blocks.size());
    for (const QByteArray& block : blocks)
        sums.append(char(xorChecksum(block)));
    return sums;
}

quint8 crc8(const QByteArray& bytes)
{
    quint8 crc = 0;
    for (char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80) ? quint8((crc << 1) ^ 0x07) : quint8(crc << 1);
    }
    return crc;
}

// Mask 0x30 on 0xB4 leaves 0x30, and shifting by 4 gives 3. The full mask skips the cast to a
// byte, so -1 from readUInt8() stays -1.
int fieldValue8(int value, quint8 mask)
{
    if (mask == 0xFF)
        return value;
    if (mask == 0)
        return 0;
    return int(quint8(quint8(value) & mask) >> lowestSetBit(mask));
}

int fieldValue16(int value, quint16 mask)
{
    if (mask == 0xFFFF)
        return value;
    if (mask == 0)
        return 0;
    return int(quint16(quint16(value) & mask) >> lowestSetBit(mask));
}

quint32 fieldValue32(quint32 value, quint32 mask)
{
    if (mask == 0xFFFFFFFFu)
        return value;
    if (mask == 0)
        return 0;
    return (value & mask) >> lowestSetBit(mask);
}

int readUInt16BE(const QByteArray& bytes)
{
    return readUInt16BE(bytes, 0);
}

int readUInt16BE(const QByteArray& bytes, int offset)
{
    // Subtracting from the size, which is signed, also refuses empty and one-byte buffers.
    if (offset < 0 || offset > bytes.size() - 2)
        return -1;
    return quint8(bytes.at(offset)) * 256 + quint8(bytes.at(offset + 1));
}

int readUInt8(const QByteArray& bytes, int offset)
{
    if (offset < 0 || offset >= bytes.size())
        return -1;
    return quint8(bytes.at(offset));
}

quint32 setBits(quint32 old, quint32 mask, quint32 bits)
{
    return (old & ~mask) | (bits & mask);
}
