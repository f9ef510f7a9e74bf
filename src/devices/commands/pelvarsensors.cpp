/*
 * Decodes a Pelvar sensor reply of fixed length into a map of named values. Fields shared by the
 * V2 and V3 variants are read by one helper, and the selector words at 8 and 10 are then treated
 * by variant. The result is built apart and handed over at the end.
 */
#include "pelvarsensors.h"

#include "devicekinds.h"
#include "replyfields.h"

namespace {

// What both variants read: trigger, temperature, gear, battery and the digital byte.
void readCommon(ReplyFields& fields, QVariantMap& map)
{
    insertAnalogueChannel(map, QStringLiteral("trig"), fields.word(0));
    map.insert(QStringLiteral("adc_temp"), fields.word(2));
    map.insert(QStringLiteral("adc_gear"), fields.word(4));
    map.insert(QStringLiteral("adc_acu"), fields.word(6));
    const int digital = fields.byte(12);
    map.insert(QStringLiteral("digit_gear"), ReplyFields::bit(digital, 0));
    map.insert(QStringLiteral("digit_sel"), (digital >> 3) & 0x03);
    map.insert(QStringLiteral("digit_trig_1"), ReplyFields::bit(digital, 5));
    map.insert(QStringLiteral("digit_trig_2"), ReplyFields::bit(digital, 6));
}

} // namespace

bool readPelvarSensors(int variant, const QByteArray& reply, QVariantMap& map)
{
    // The exact length is checked first, so every offset used below lies inside the reply and the
    // reader's overrun flag need not be asked.
    if (reply.size() != pelvarSensorReplySize)
        return false;
    ReplyFields fields(reply);
    QVariantMap read;
    if (variant == MosfetVariant::V2) {
        readCommon(fields, read);
        // The two selector channels of a v2 unit carry no flag bit: the whole word counts.
        const int automatic = fields.word(8);
        const int safe = fields.word(10);
        // The division drops the remainder: a word of 1003 is stored as 200 here and as 1003 under
        // the adc5 name.
        read.insert(QStringLiteral("adc_sel_auto"), automatic / 5);
        read.insert(QStringLiteral("adc5_sel_auto"), automatic);
        read.insert(QStringLiteral("adc_sel_safe"), safe / 5);
        read.insert(QStringLiteral("adc5_sel_safe"), safe);
    } else if (variant == MosfetVariant::V3) {
        readCommon(fields, read);
        // On a V3 unit the top bit of this word is a flag and is split off, and the word at 10 is
        // not read.
        insertAnalogueChannel(read, QStringLiteral("sel"), fields.word(8));
    }
    map = read;
    return true;
}
