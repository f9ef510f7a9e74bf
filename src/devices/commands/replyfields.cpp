/*
 * Reads bytes and words through one check that turns a negative result, the sign of a read past
 * the end, into 0 and sets a flag that stays set.
 */
#include "replyfields.h"

#include "checksums.h"

int ReplyFields::byte(int offset)
{
    return checked(readUInt8(payload, offset));
}

int ReplyFields::word(int offset)
{
    return checked(readUInt16BE(payload, offset));
}

int ReplyFields::checked(int value)
{
    if (value >= 0)
        return value;
    pastEnd = true;
    return 0;
}

void insertAnalogueChannel(QVariantMap& map, const QString& name, int word)
{
    // For example, the word 0x83E8 gives 200, 1000 and an overexposed flag of 1.
    map.insert(QStringLiteral("adc_") + name, (word & 0x7FFF) / 5);
    map.insert(QStringLiteral("adc5_") + name, word & 0x7FFF);
    map.insert(QStringLiteral("adc_") + name + QStringLiteral("_overexposed"),
               ReplyFields::bit(word, 15));
}
