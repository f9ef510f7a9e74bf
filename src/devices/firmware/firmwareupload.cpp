#include "firmwareupload.h"

FirmwareUpload::FirmwareUpload()
{
    reset();
}

void FirmwareUpload::reset()
{
    blocks.clear();
    pendingBlocks.clear();
    stepRetries.reset();
    reconnectAttempts.reset();
    active = false;
    mode = QStringLiteral("update");
    target.clear();
    msPerBlock = -1;
}

void FirmwareUpload::setBlocks(const QList<QByteArray>& imageBlocks)
{
    blocks = imageBlocks;
    for (int i = 0; i < imageBlocks.size(); ++i)
        pendingBlocks.append(quint16(i));
}

void FirmwareUpload::dropFirstPending()
{
    if (!pendingBlocks.isEmpty())
        pendingBlocks.removeFirst();
}

double FirmwareUpload::progress() const
{
    // An active record without blocks has nothing left to send; dividing by its zero block
    // count would hand the pages a NaN.
    if (!active || blocks.isEmpty())
        return 1.0;
    return 1.0 - double(pendingBlocks.size()) / double(blocks.size());
}
