#pragma once

#include "blelinkcommandpacket.h"

#include <QByteArray>
#include <QString>

class DeviceManager;

// Reads the Orvik Bluetooth unit's replies on "communication" into its device record, for a
// packet in flight that expects an information reply. Only the frame counts, up to its length
// byte; a text field ends at its first zero byte. By the command echo (byte 2): 0xB0 accepts
// the PIN when bytes 3 and 4 are "OK"; 'S' gives the serial number (bytes 3 to 8) and 'P' the
// PCB data (bytes 3 to 18), each only when the record has none yet; 'V' gives the program
// version from bytes 3 to the byte before the checksum, its first and last character dropped,
// stored valid or not. A reply too short for its frame changes nothing.
class OrvBtResponseParser
{
public:
    explicit OrvBtResponseParser(DeviceManager* deviceManager) : deviceManager(deviceManager) {}

    void parse(const QString& characteristic, const QByteArray& reply,
               const OrvBtCommandPacket& inFlight) const;

private:
    DeviceManager* const deviceManager;
};
