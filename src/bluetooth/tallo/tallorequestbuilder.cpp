#include "tallorequestbuilder.h"

#include "devicemanager.h"
#include "talloqueuemanager.h"

TalloCommandPacket TalloRequestBuilder::pinPacket() const
{
    TalloCommandPacket packet;
    packet.kind = BleLinkPacketKind::Frame;
    packet.command.headerHigh = 6;
    packet.command.headerLow = 5;
    packet.command.command = pinCommand;
    // Never more than six bytes, and never past the end of a shorter PIN.
    packet.command.payload = deviceManager->talloBleDevice().pin.toUtf8().left(6);
    packet.command.characteristic = QStringLiteral("communication");
    packet.timeoutMs = pinTimeoutMs;
    packet.responseId = int(TalloResponseId::PinReply);
    packet.timeoutEvent = int(TalloEventType::Continue);
    return packet;
}
