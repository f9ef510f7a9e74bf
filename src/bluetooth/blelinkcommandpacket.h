#pragma once

#include "blecommand.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

// What sending a packet means.
enum class BleLinkPacketKind : int {
    Frame = 0,              // the frame built from the packet's command
    Raw = 1,                // rawData unchanged
    ReadCharacteristic = 2, // read the characteristic that the operation names
    Stop = 3,               // nothing is sent; the queue stops waiting
};

// How a reply on "communication" is parsed (the Wavlet and Orvik Bluetooth families).
enum class BleLinkReplyFormat : int {
    UpdateReply = 0,
    Ignored = 1,
    InfoReply = 2,
};

// One unit of work for a family's packet queue.
struct BleLinkCommandPacket
{
    bool valid = true;
    BleLinkPacketKind kind = BleLinkPacketKind::Stop;
    QString operation;
    BleCommand command;
    QByteArray rawData;
    qint16 timeoutMs = -1; // -1: no reply is awaited
    bool retried = false;
    int responseId = 0;
    int timeoutEvent = 0;
    BleLinkReplyFormat replyFormat = BleLinkReplyFormat::InfoReply;
};

// The families' names for the one packet type.
using WavletCommandPacket = BleLinkCommandPacket;
using TalloCommandPacket = BleLinkCommandPacket;
using OrvBtCommandPacket = BleLinkCommandPacket;

// The bytes that go out for a packet: the frame of a Frame packet (empty when the command
// cannot be framed), the raw data of a Raw packet, nothing for the other kinds.
QByteArray packetBytes(const BleLinkCommandPacket& packet);

Q_DECLARE_METATYPE(BleLinkCommandPacket)
