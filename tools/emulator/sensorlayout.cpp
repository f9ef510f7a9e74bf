/*
 * Describes a sensor reply as tables of named bit fields and moves single values in and out of its
 * raw bytes. sensorLayout() picks the table by kind and variant, and three small helpers spell out
 * the field shapes the tables use. Reading and writing a field both assemble the same big-endian
 * number, then mask and shift it. Nothing is stored here: a table is built anew on each call, and
 * the reply belongs to the caller.
 */
#include "sensorlayout.h"

#include "devicekinds.h"

namespace {

SensorField word(const char* name, int offset)
{
    return {QString::fromLatin1(name), offset, 2, 0, 16};
}

SensorField byte(const char* name, int offset)
{
    return {QString::fromLatin1(name), offset, 1, 0, 8};
}

// The field lies inside a single byte, so shift plus count must not exceed 8.
SensorField bits(const char* name, int offset, int shift, int count = 1)
{
    return {QString::fromLatin1(name), offset, 1, shift, count};
}

QList<SensorField> orvikLayout(int variant)
{
    switch (variant) {
    case MosfetVariant::V2:
        return {word("temperature", 0),    word("selector_auto", 2),     word("selector_safe", 4),
                bits("gear_switch", 6, 0), byte("selector_position", 7), byte("trigger", 8),
                byte("trigger_1", 9),      byte("trigger_2", 10)};
    case MosfetVariant::V3:
        return {word("temperature", 0),
                word("selector", 2),
                word("trigger", 4),
                bits("gear_switch", 6, 0),
                bits("selector_position", 7, 2, 3),
                byte("trigger_1", 9),
                byte("trigger_2", 10)};
    // Byte 7 packs six fields. With 0x68 there, bits 3, 5 and 6 are set, so selector_position
    // reads 1, both trigger flags read 1 and the rest read 0.
    case MosfetVariant::V2Drevo:
        return {word("temperature", 0),
                word("selector", 2),
                word("trigger", 4),
                byte("gear", 6),
                bits("gear_half_section", 7, 0),
                bits("gear_full_section", 7, 1),
                bits("bolt_catch", 7, 2),
                bits("selector_position", 7, 3, 2),
                bits("trigger_1", 7, 5),
                bits("trigger_2", 7, 6)};
    default:
        return {};
    }
}

QList<SensorField> pelvarLayout(int variant)
{
    if (variant != MosfetVariant::V2 && variant != MosfetVariant::V3)
        return {};
    QList<SensorField> fields{word("trigger", 0), word("temperature", 2), word("gear", 4),
                              word("battery", 6)};
    // The v2 selector takes two words and the v3 one, yet the flags sit in byte 12 for both; on
    // the v3, bytes 10 and 11 have no name.
    if (variant == MosfetVariant::V2)
        fields << word("selector_auto", 8) << word("selector_safe", 10);
    else
        fields << word("selector", 8);
    fields << bits("gear_switch", 12, 0) << bits("selector_position", 12, 3, 2)
           << bits("trigger_1", 12, 5) << bits("trigger_2", 12, 6);
    return fields;
}

} // namespace

int SensorField::read(const QByteArray& reply) const
{
    // The result -1 cannot be mistaken for a reading, because a masked value is never negative.
    if (offset + width > reply.size())
        return -1;
    int value = quint8(reply.at(offset));
    if (width == 2)
        value = value << 8 | quint8(reply.at(offset + 1));
    return (value >> shift) & maximum();
}

bool SensorField::write(QByteArray& reply, int value) const
{
    if (value < 0 || value > maximum() || offset + width > reply.size())
        return false;
    int whole = quint8(reply.at(offset));
    if (width == 2)
        whole = whole << 8 | quint8(reply.at(offset + 1));
    // Only the field's own bits change, so neighbours in the same byte survive. Writing 2 into
    // three bits from bit 2 of 0xFF clears 0x1C, leaving 0xE3, and sets 0x08, giving 0xEB.
    whole = (whole & ~(maximum() << shift)) | value << shift;
    if (width == 2) {
        reply[offset] = char(whole >> 8);
        reply[offset + 1] = char(whole & 0xFF);
    } else {
        reply[offset] = char(whole);
    }
    return true;
}

QList<SensorField> sensorLayout(int kind, int variant)
{
    if (kind == MosfetKind::Orvik)
        return orvikLayout(variant);
    if (kind == MosfetKind::Pelvar)
        return pelvarLayout(variant);
    return {};
}
