#pragma once

#include "blecommand.h"

#include <QByteArray>

// The longest payload a frame can carry: its length byte counts header, length, command,
// payload and checksum.
constexpr int bleFrameMaxPayload = 255 - 4;

// The request frame of a command: an optional 0x00, header (high nibble × 16 + low nibble),
// length, command, payload, and the CRC-8 of every byte before it. Empty when the payload is
// longer than bleFrameMaxPayload, whose length would not fit the length byte.
QByteArray buildBleFrame(const BleCommand& command);

// Looks for an intact reply to the command at the start of the buffer (a reply carries the
// request's header nibbles swapped), dropping what cannot belong to one. True when the buffer
// now begins with such a reply; the reply and whatever follows it stay in the buffer.
bool extractBleFrame(QByteArray& buffer, const BleCommand& command);

// Appends the data of one "data" notification (a flag byte, then data) to the buffer. True
// when it was the last fragment (bit 7 of the flag byte clear).
bool appendBleFragment(QByteArray& buffer, const QByteArray& notification);
