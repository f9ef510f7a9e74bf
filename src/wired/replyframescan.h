#pragma once

#include "onewirepacket.h"

#include <QByteArray>

// Looks for the reply frame that `reply` expects (its start byte and letter) at the front of
// `buffer`, dropping noise, short-length headers and foreign or corrupt frames as it goes.
// On success the frame's payload is appended to the reply, the reply is marked valid and the
// whole buffer is emptied; otherwise the buffer keeps what may still become a frame.
bool scanReplyFrame(QByteArray& buffer, OneWirePacket& reply);

// The fewest further bytes that the front of `buffer`, as the scan above leaves it, needs
// before the scan could accept a frame starting with `startByte`: never more than the frame
// being received still lacks, so that a reader waking only after that many bytes misses no
// frame. At least 1.
int bytesUntilFrameCanEnd(const QByteArray& buffer, quint8 startByte);
