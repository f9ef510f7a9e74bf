#pragma once

#include "firmwareversion.h"
#include "retrycounter.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

struct WavletUploadPhase
{
    enum Value {
        Idle = 0,
        Transfer = 1,   // the image is being sent; a lost link is reconnected
        Finalizing = 2, // every chunk acknowledged, the adapter restarts
    };
};

// The firmware upload to the Wavlet adapter: the image in 128-byte chunks, the chunks not yet
// acknowledged, the retry counters of the upload steps and the chunk timing.
struct WavletFirmwareUpload
{
    // The largest image the adapter takes.
    static constexpr int largestImage = 104575;
    static constexpr int chunkLength = 128;

    void reset();
    // Takes a decoded package [type byte, header, image]: type 0x02, a header of 'C', the
    // version text and an 'A' among its bytes 1 to 9, and an image of whole 128-byte chunks
    // no longer than largestImage. The chunks, all pending, and the version replace what the
    // record held; phase and timing stay. False leaves the record as it was: a tail shorter
    // than a chunk would never reach the adapter, which would then run a cut-off image.
    bool loadFirmwareFile(const QList<QByteArray>& parts);
    // 1 in phase Idle or without chunks, else the share of the chunks acknowledged.
    double progress() const;
    // Drops the first pending index (nothing when none is pending).
    void removeFirstPending();
    // One acknowledged chunk of the interval measurement: the first opens it, the second
    // closes it with msPerChunk.
    void timingStep();

    QList<QByteArray> chunks;
    QList<quint16> pendingChunks;
    RetryCounter stepRetries{3, 0, 2};
    RetryCounter finishRetries{2, 0, 2};
    RetryCounter reconnectAttempts{10, 0, 2};
    int phase = WavletUploadPhase::Idle;
    FirmwareVersion version;
    QString fileName;
    bool chunkIntervalMeasured = false;
    int msPerChunk = -1;
    qint64 firstEchoTime = 0; // ms since the epoch; 0 while no measurement is open
    // The time in ms since the epoch for timingStep; tests may set their own.
    std::function<qint64()> clock;
};
