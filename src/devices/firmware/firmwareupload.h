#pragma once

#include "firmwareversion.h"
#include "retrycounter.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The upload plan of one device: the image in 128-byte blocks, the blocks still to be
// acknowledged, the retry counters of the update steps and what the package does.
struct FirmwareUpload
{
    FirmwareUpload();

    void reset();
    void setBlocks(const QList<QByteArray>& imageBlocks);
    void dropFirstPending();
    double progress() const;

    QList<QByteArray> blocks;
    QList<quint16> pendingBlocks;
    RetryCounter stepRetries{3, 0, 2};
    RetryCounter reconnectAttempts{10, 0, 2};
    bool active = false;
    FirmwareVersion target;
    QString mode = QStringLiteral("update");
    int packageEdition = -1; // meaningful only after an Orvik or Pelvar check accepted a package
    int layoutNow = 0;
    int layoutAfter = 0;
    int msPerBlock = -1;
};
