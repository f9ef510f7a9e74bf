/*
 * Marking a packet invalid also wipes its start byte, letter and payload.
 */
#include "onewirepacket.h"

void OneWirePacket::setValid(bool isValid)
{
    valid = isValid;
    if (!isValid) {
        startByte = 0;
        letter = 0;
        payload.clear();
    }
}

void OneWirePacket::clearPayload()
{
    payload.clear();
}
