/*
 * Reads reply fields, replacing the readers' -1 with 0 and recording it in pastEnd, which stays
 * set here.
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
