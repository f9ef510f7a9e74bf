#pragma once

#include "blelinkcommandpacket.h"

class DeviceManager;

// Builds the Wavlet adapter's packets: frames with header 0x67 on "communication" (or, with a
// leading 0x00, on "data"), each with its reply format, reply timeout, reply id and the event
// its second timeout leads to.
class WavletRequestBuilder
{
public:
    explicit WavletRequestBuilder(DeviceManager* deviceManager) : deviceManager(deviceManager) {}

    static constexpr quint8 pinCommand = 0xB0;
    static constexpr quint8 enterBootloaderCommand = 0xB1;
    static constexpr quint8 etuInfoCommand = 0xB3;
    static constexpr quint8 optionByteCommand = 0xB5;
    static constexpr quint8 eepromPreReadCommand = 0xB7;
    static constexpr quint8 eepromReadCommand = 0xB8;
    static constexpr quint8 fillPatternCommand = 0xBF;
    static constexpr quint8 serialNumberCommand = 'G';
    static constexpr quint8 pcbDataCommand = 'P';
    static constexpr quint8 beginTransferCommand = 'c';
    static constexpr quint8 finishTransferCommand = 'N';
    static constexpr quint8 chunkCommand = 'D';

    // The first six bytes of the PIN's UTF-8 text. The record's PIN-accepted flag starts
    // afresh, so that only this packet's reply can set it.
    WavletCommandPacket pinPacket() const;
    WavletCommandPacket serialNumberPacket() const;
    WavletCommandPacket pcbDataPacket() const;
    WavletCommandPacket fillPatternPacket() const;
    WavletCommandPacket enterBootloaderPacket() const;
    WavletCommandPacket beginTransferPacket() const;
    WavletCommandPacket finishTransferPacket() const;
    WavletCommandPacket etuInfoPacket() const;
    WavletCommandPacket optionBytePacket(quint8 value) const;
    WavletCommandPacket eepromPreReadPacket() const;
    WavletCommandPacket eepromReadPacket(quint16 offset, quint16 length) const;
    // The upload's first pending chunk; an invalid packet when none is pending.
    WavletCommandPacket chunkPacket() const;
    // A read of the characteristic that the operation names, awaited for 1500 ms.
    static WavletCommandPacket readPacket(const QString& operation, int responseId,
                                          int timeoutEvent);

private:
    static WavletCommandPacket frame(quint8 command, const QByteArray& payload,
                                     BleLinkReplyFormat format, qint16 timeoutMs,
                                     int responseId = 0, int timeoutEvent = 0,
                                     bool onData = false);

    DeviceManager* const deviceManager;
};
