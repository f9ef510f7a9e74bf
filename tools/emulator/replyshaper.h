#pragma once

#include "answer.h"
#include "faultplan.h"
#include "serialline.h"

#include <QByteArray>
#include <QList>

// Turns a reply into what goes on the line under an injected fault.
namespace ReplyShaper {

// The longest reply time-out the station gives a command with this letter to this addressee;
// a late reply comes after it.
int longestTimeoutMs(Addressee addressee, quint8 letter);

// Whether a command with this letter is ever answered ('N' and 'R' are not).
bool expectsReply(quint8 letter);

// What a device answers when it refuses a request: "ER" for most commands, a zero state byte
// for the one-byte state commands ('T', 't', 'I', 'U'), and for a firmware block a
// checksum byte that matches neither checksum of the block.
QByteArray refusalPayload(quint8 letter, const QByteArray& requestPayload);

// The serial number reply of another device: the last character altered.
QByteArray otherSerial(const QByteArray& serial);

// The reply frame cut into the chunks that a fault puts on the line; splitGapMs applies to
// SplitReply only. Modes that do not change the frame give it whole.
QList<SerialLine::Chunk> shape(const QByteArray& frame, FailureMode::Value mode, int splitGapMs);

} // namespace ReplyShaper
