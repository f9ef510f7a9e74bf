/*
 * Turns a packet into the bytes to send; an empty result means that there is nothing to write.
 */
#include "blelinkcommandpacket.h"

#include "bleframe.h"

QByteArray packetBytes(const BleLinkCommandPacket& packet)
{
    switch (packet.kind) {
    case BleLinkPacketKind::Frame:
        return buildBleFrame(packet.command);
    case BleLinkPacketKind::Raw:
        return packet.rawData;
    case BleLinkPacketKind::ReadCharacteristic:
    case BleLinkPacketKind::Stop:
        break;
    }
    return QByteArray();
}
