#pragma once

#include "firmwareversion.h"
#include "retrycounter.h"

#include <QByteArray>
#include <QList>
#include <QString>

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
    void reset();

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
};
