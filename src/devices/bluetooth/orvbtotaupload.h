#pragma once

#include "firmwareversion.h"

#include <QByteArray>
#include <QString>

struct OrvBtOtaState
{
    enum Value {
        Idle = 0,
        RebootToOta = 1, // the main program was told to restart into its update mode
        OtaTransfer = 2, // the unit is in its update mode; the transfer (re)starts at chunk 0
        Finalizing = 3,  // the transfer is closed; waiting for the restart
    };
};

// The over-the-air update of the Orvik Bluetooth unit: the image file as read, the chunk
// progress, the link's MTU and the chunk timing.
struct OrvBtOtaUpload
{
    // The largest image taken: at 100 bytes a second its transfer takes about three hours.
    static constexpr qint64 largestImage = 1024 * 1024;
    // Reconnections one update may go through, its two restarts included (as many as the
    // Wavlet's upload allows).
    static constexpr int maxReconnections = 10;

    // Milliseconds since the epoch; tests may set another clock.
    using Clock = qint64 (*)();
    static qint64 systemClock();

    // Everything but the MTU and the clock back to the start values.
    void reset();
    // Starts the transfer over: no chunk sent, the image's chunk count.
    void countChunks();
    // The chunk that goes next: mtu - 3 bytes of the image from chunksSent on (fewer at the end).
    QByteArray nextChunk() const;
    // chunksSent / chunkCount while an update runs (0 for an image without chunks), else 1.
    double progress() const;
    // Opens a measurement, or closes the open one with the time since it was opened.
    void measureChunkInterval();
    int chunkLength() const { return mtu - 3; }

    QByteArray image;
    int chunksSent = 0;
    int chunkCount = 0;
    int state = OrvBtOtaState::Idle;
    int mtu = 23; // a chunk is mtu - 3 bytes
    FirmwareVersion version;
    QString fileName;
    qint64 firstChunkTime = 0; // ms since the epoch; 0 while no measurement is open
    bool intervalMeasured = false;
    int msPerChunk = -1;
    Clock clock = &systemClock;
};
