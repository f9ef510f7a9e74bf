/*
 * Decodes an Orvik sensor reply into a map of named values, with one reader for each of three
 * variants. The reader fills a fresh map through a ReplyFields, which notes a read past the end
 * instead of failing at once. readOrvikSensors checks that note after the whole layout is read and
 * only then replaces the caller's map. The v3 and v2_drevo readers start from the same analogue
 * channels and add their own digital fields.
 */
#include "orviksensors.h"

#include "devicekinds.h"
#include "replyfields.h"

namespace {

// The two selector words are stored whole, with no flag bit split off as insertAnalogueChannel
// does for the other variants.
QVariantMap readV2(ReplyFields& fields, bool expertStructure)
{
    QVariantMap map;
    map.insert(QStringLiteral("adc_temp"), fields.word(0));
    map.insert(QStringLiteral("adc_sel_auto"), fields.word(2));
    map.insert(QStringLiteral("adc_sel_safe"), fields.word(4));
    map.insert(QStringLiteral("digit_gear"), ReplyFields::bit(fields.byte(6), 0));
    const int selector = fields.byte(7);
    // With the expert structure only the two low bits count: a byte of 14 gives 2, while the older
    // structure keeps 14.
    map.insert(QStringLiteral("digit_sel"), expertStructure ? selector & 0x03 : selector);
    map.insert(QStringLiteral("digit_trig"), fields.byte(8));
    map.insert(QStringLiteral("digit_trig_1"), fields.byte(9));
    map.insert(QStringLiteral("digit_trig_2"), fields.byte(10));
    return map;
}

// What the v3 and v2_drevo layouts share: the temperature and the selector and trigger
// channels in bytes 0 to 5.
QVariantMap readAnalogues(ReplyFields& fields)
{
    QVariantMap map;
    map.insert(QStringLiteral("adc_temp"), fields.word(0));
    insertAnalogueChannel(map, QStringLiteral("sel"), fields.word(2));
    insertAnalogueChannel(map, QStringLiteral("trig"), fields.word(4));
    return map;
}

// The selector sits in bits 2 to 4 of byte 7, so 0x14 gives 5. Byte 8 is not read, yet the reply
// must still reach byte 10 for the second trigger value.
QVariantMap readV3(ReplyFields& fields)
{
    QVariantMap map = readAnalogues(fields);
    map.insert(QStringLiteral("digit_gear"), ReplyFields::bit(fields.byte(6), 0));
    map.insert(QStringLiteral("digit_sel"), (fields.byte(7) >> 2) & 0x07);
    map.insert(QStringLiteral("digit_trig_1"), fields.byte(9));
    map.insert(QStringLiteral("digit_trig_2"), fields.byte(10));
    return map;
}

QVariantMap readV2Drevo(ReplyFields& fields)
{
    QVariantMap map = readAnalogues(fields);
    map.insert(QStringLiteral("adc_gear_a"), fields.byte(6));
    // One byte packs six values. For example, 0x30 gives a digit_sel of 2 from bits 3 and 4,
    // digit_trig_1 as 1 and the other flags as 0.
    const int digital = fields.byte(7);
    map.insert(QStringLiteral("digit_gear_half_section"), ReplyFields::bit(digital, 0));
    map.insert(QStringLiteral("digit_gear_full_section"), ReplyFields::bit(digital, 1));
    map.insert(QStringLiteral("digit_bolt_catch"), ReplyFields::bit(digital, 2));
    map.insert(QStringLiteral("digit_sel"), (digital >> 3) & 0x03);
    map.insert(QStringLiteral("digit_trig_1"), ReplyFields::bit(digital, 5));
    map.insert(QStringLiteral("digit_trig_2"), ReplyFields::bit(digital, 6));
    return map;
}

} // namespace

bool readOrvikSensors(int variant, bool expertStructure, const QByteArray& reply, QVariantMap& map)
{
    ReplyFields fields(reply);
    QVariantMap read;
    switch (variant) {
    case MosfetVariant::V2:
        read = readV2(fields, expertStructure);
        break;
    case MosfetVariant::V3:
        read = readV3(fields);
        break;
    case MosfetVariant::V2Drevo:
        read = readV2Drevo(fields);
        break;
    // Nothing is read for another variant, so there is no overrun and the caller's map is replaced
    // by an empty one with a result of true.
    default:
        break;
    }
    // The test must follow the reads, since the flag is set by them. Decoding into a separate map
    // keeps the zeros of a short reply out of the caller's map.
    if (fields.overrun())
        return false;
    map = read;
    return true;
}
