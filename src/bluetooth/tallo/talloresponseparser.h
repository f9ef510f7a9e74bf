#pragma once

#include "blelinkcommandpacket.h"

#include <QByteArray>
#include <QString>

class DeviceManager;

// Reads the Tallo's replies into its device record: a reply on "communication" that echoes
// the PIN command (byte 2 is 0xB0) accepts the PIN when bytes 3 and 4 are "OK"; a reply too
// short to hold them rejects it. Other replies change nothing.
class TalloResponseParser
{
public:
    explicit TalloResponseParser(DeviceManager* deviceManager) : deviceManager(deviceManager) {}

    void parse(const QString& characteristic, const QByteArray& reply,
               const TalloCommandPacket& inFlight) const;

private:
    DeviceManager* const deviceManager;
};
