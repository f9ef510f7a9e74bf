#include "wavletfirmwareupload.h"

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
