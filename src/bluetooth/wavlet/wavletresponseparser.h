#pragma once

#include "blelinkcommandpacket.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

class DeviceManager;

// Reads every value that reaches the Wavlet state machine into the adapter's record, its
// upload record, or the attached unit's settings image and readings. Texts run up to their
// first 0x00 byte, one Latin-1 character a byte. A value too short for what it should carry
// changes nothing.
class WavletResponseParser
{
public:
    explicit WavletResponseParser(DeviceManager* deviceManager) : deviceManager(deviceManager) {}

    // The length of the settings image that a 0xB8 read asks for and writes.
    static constexpr int settingsImageLength = 328;
    static constexpr int sensorValueLength = 11;

    // True when the value was a new set of readings, which then stand in `readings`.
    bool parse(const QString& characteristic, const QByteArray& value,
               const WavletCommandPacket& inFlight, QVariantMap* readings = nullptr) const;

    // The readings of an "etu_sensors" value; empty when it is too short.
    static QVariantMap sensorMap(const QByteArray& value);

private:
    void parseCommunication(const QByteArray& reply, const WavletCommandPacket& inFlight) const;
    void parseInfoReply(quint8 command, const QByteArray& frame) const;
    void parseUpdateReply(quint8 command, const QByteArray& frame,
                          const WavletCommandPacket& inFlight) const;
    void parseState(const QByteArray& value) const;
    void takeSerialNumber(const QString& text) const;
    void takePcbData(const QString& text) const;

    DeviceManager* const deviceManager;
};
