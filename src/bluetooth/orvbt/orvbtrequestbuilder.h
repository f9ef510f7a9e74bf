#pragma once

#include "blelinkcommandpacket.h"

class DeviceManager;

// Builds the Orvik Bluetooth unit's packets from its device record: the command frames
// (header 0x69) on "communication" with their reply timeouts, and the update's raw bytes on
// the update service, which await their write and no reply.
class OrvBtRequestBuilder
{
public:
    explicit OrvBtRequestBuilder(DeviceManager* deviceManager) : deviceManager(deviceManager) {}

    static constexpr quint8 pinCommand = 0xB0;
    static constexpr quint8 serialNumberCommand = 'S';
    static constexpr quint8 pcbDataCommand = 'P';
    static constexpr quint8 versionCommand = 'V';
    static constexpr quint8 otaStart = 0x00;
    static constexpr quint8 otaEnd = 0x03;
    static constexpr quint8 otaClose = 0x04;

    // The first six bytes of the PIN's UTF-8 text; the PIN-accepted flag starts afresh, so
    // that only this packet's reply can set it.
    OrvBtCommandPacket pinPacket() const;
    OrvBtCommandPacket serialNumberPacket() const;
    OrvBtCommandPacket pcbDataPacket() const;
    OrvBtCommandPacket versionPacket() const;
    OrvBtCommandPacket otaStartPacket() const;
    OrvBtCommandPacket otaDataPacket(const QByteArray& chunk) const;
    OrvBtCommandPacket otaEndPacket() const;
    OrvBtCommandPacket otaClosePacket() const;

private:
    static OrvBtCommandPacket frame(quint8 command, const QByteArray& payload, qint16 timeoutMs);
    static OrvBtCommandPacket raw(const QString& characteristic, const QByteArray& bytes);

    DeviceManager* const deviceManager;
};
