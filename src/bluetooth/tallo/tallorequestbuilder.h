#pragma once

#include "blelinkcommandpacket.h"

class DeviceManager;

// Builds the Tallo's packets from its device record: the PIN frame (header 0x65, command
// 0xB0, the first six bytes of the PIN's UTF-8 text) on "communication", awaiting its reply
// for 1500 ms.
class TalloRequestBuilder
{
public:
    explicit TalloRequestBuilder(DeviceManager* deviceManager) : deviceManager(deviceManager) {}

    static constexpr quint8 pinCommand = 0xB0;
    static constexpr qint16 pinTimeoutMs = 1500;

    TalloCommandPacket pinPacket() const;

private:
    DeviceManager* const deviceManager;
};
