/*
 * Cuts a firmware image into chunks and keeps the books of the upload. loadFirmwareFile() fills
 * the chunks and a matching list of pending indexes; removeFirstPending() shortens only that list,
 * and progress() is derived from the two sizes. reset() returns the record to Idle but leaves
 * clock in place.
 */
#include "wavletfirmwareupload.h"

#include <QDateTime>

void WavletFirmwareUpload::reset()
{
    chunks.clear();
    pendingChunks.clear();
    stepRetries.reset();
    finishRetries.reset();
    reconnectAttempts.reset();
    phase = WavletUploadPhase::Idle;
    version.clear();
    fileName.clear();
    chunkIntervalMeasured = false;
    msPerChunk = -1;
    firstEchoTime = 0;
}

bool WavletFirmwareUpload::loadFirmwareFile(const QList<QByteArray>& parts)
{
    if (parts.size() < 3 || parts.at(0).isEmpty() || quint8(parts.at(0).at(0)) != 0x02)
        return false;
    const QByteArray& header = parts.at(1);
    if (!header.startsWith('C'))
        return false;
    const int end = header.indexOf('A', 1);
    if (end < 1 || end > 9)
        return false;
    const FirmwareVersion headerVersion(QString::fromLatin1(header.mid(1, end - 1)));
    if (!headerVersion.valid)
        return false;
    const QByteArray& image = parts.at(2);
    // 816 chunks (104448 bytes) are the most that pass both size tests, so the indexes fit
    // quint16.
    if (image.isEmpty() || image.size() > largestImage || image.size() % chunkLength != 0)
        return false;
    chunks.clear();
    pendingChunks.clear();
    for (int offset = 0; offset < image.size(); offset += chunkLength) {
        pendingChunks.append(quint16(chunks.size()));
        chunks.append(image.mid(offset, chunkLength));
    }
    version = headerVersion;
    return true;
}

double WavletFirmwareUpload::progress() const
{
    if (phase == WavletUploadPhase::Idle || chunks.isEmpty())
        return 1.0;
    // With 10 chunks and 4 pending this gives 0.6; double() keeps the division from being an
    // integer one.
    return 1.0 - double(pendingChunks.size()) / chunks.size();
}

void WavletFirmwareUpload::removeFirstPending()
{
    if (!pendingChunks.isEmpty())
        pendingChunks.removeFirst();
}

void WavletFirmwareUpload::timingStep()
{
    const qint64 now = clock ? clock() : QDateTime::currentMSecsSinceEpoch();
    // Zero marks that no measurement is open: echoes at 1000 and 1040 give msPerChunk 40, and a
    // third opens a new interval.
    if (firstEchoTime == 0) {
        firstEchoTime = now;
        return;
    }
    msPerChunk = int(now - firstEchoTime);
    chunkIntervalMeasured = true;
    firstEchoTime = 0;
}
