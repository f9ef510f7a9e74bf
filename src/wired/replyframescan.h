#pragma once

#include "onewirepacket.h"

#include <QByteArray>

// Looks for the reply frame that `reply` expects (its start byte and letter) at the front of
// `buffer`, dropping noise, short-length headers and foreign or corrupt frames as it goes.
// On success the frame's payload is appended to the reply, the reply is marked valid and the
// whole buffer is emptied; otherwise the buffer keeps what may still become a frame.
bool scanReplyFrame(QByteArray& buffer, OneWirePacket& reply);
