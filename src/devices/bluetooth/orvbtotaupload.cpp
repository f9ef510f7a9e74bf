/*
 * Splits an image into chunks sized by the MTU and tracks progress and timing.
 */
#include "orvbtotaupload.h"

#include <QDateTime>

qint64 OrvBtOtaUpload::systemClock()
{
    return QDateTime::currentMSecsSinceEpoch();
}

void OrvBtOtaUpload::reset()
{
    image.clear();
    chunksSent = 0;
    chunkCount = 0;
    state = OrvBtOtaState::Idle;
    version.clear();
    fileName.clear();
    firstChunkTime = 0;
    intervalMeasured = false;
    msPerChunk = -1;
}

void OrvBtOtaUpload::countChunks()
{
    chunksSent = 0;
    const int length = qMax(1, chunkLength());
    // Rounds up so that a short last chunk counts: with an MTU of 23 a chunk is 20 bytes, and 45
    // bytes give (45 + 19) / 20 = 3. The minimum length of 1 prevents a division by zero.
    chunkCount = int((image.size() + length - 1) / length);
}

QByteArray OrvBtOtaUpload::nextChunk() const
{
    const int length = qMax(1, chunkLength());
    return image.mid(chunksSent * length, length);
}

double OrvBtOtaUpload::progress() const
{
    if (state == OrvBtOtaState::Idle)
        return 1.0;
    if (chunkCount <= 0)
        return 0.0;
    return double(chunksSent) / chunkCount;
}

void OrvBtOtaUpload::measureChunkInterval()
{
    const qint64 now = clock();
    // Calls alternate between opening and closing, with 0 meaning that none is open.
    if (firstChunkTime == 0) {
        firstChunkTime = now;
        intervalMeasured = false;
        return;
    }
    intervalMeasured = true;
    msPerChunk = int(now - firstChunkTime);
    firstChunkTime = 0;
}
