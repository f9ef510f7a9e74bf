#include "orvbtotaupload.h"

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
