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
    // Everything but the MTU back to the start values.
    void reset();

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
};
