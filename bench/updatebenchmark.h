#pragma once

#include "linkbound.h"
#include "updatescenario.h"

#include <QTextStream>

// The time of a 64 KiB unit upload against the emulator on a paced 57600-baud line, and the
// LinkBound of the frames exchanged: for the blocks, from the first block request to the last
// block reply; for the whole update, from the moment it is asked for, with every pre-send
// delay its steps must keep.
struct UpdateFigures
{
    bool succeeded = false;
    int blocks = 0;
    double blocksMs = 0;      // first block request to last block reply
    double blocksBoundMs = 0; // the least time of the same frames
    double updateMs = 0;      // the update asked for to the restart's last reply
    double updateBoundMs = 0;

    double blocksRatio() const { return blocksBoundMs > 0 ? blocksMs / blocksBoundMs : 0; }
    double updateRatio() const { return updateBoundMs > 0 ? updateMs / updateBoundMs : 0; }
    void print(QTextStream& out) const
    {
        out << "unit upload of " << blocks << " blocks (" << blocks * 128 / 1024 << " KiB)"
            << (succeeded ? "" : " FAILED") << "\n"
            << QStringLiteral("  blocks: %1 ms measured, %2 ms lower bound, ratio %3\n")
                   .arg(blocksMs, 0, 'f', 1)
                   .arg(blocksBoundMs, 0, 'f', 1)
                   .arg(blocksRatio(), 0, 'f', 3)
            << QStringLiteral("  whole update: %1 ms measured, %2 ms lower bound, ratio %3\n")
                   .arg(updateMs, 0, 'f', 1)
                   .arg(updateBoundMs, 0, 'f', 1)
                   .arg(updateRatio(), 0, 'f', 3);
    }
};

// A Wavlet-kind unit (the family whose images reach 64 KiB) updated from a package file.
inline UpdateFigures measureUnitUpload64k()
{
    UpdateFigures figures;
    UpdateScenario s(UnitProfile::wavlet(), true);
    if (!s.connectUnit(30000))
        return figures;
    const QByteArray body = UpdateScenario::image(512);
    s.emulator.unit()->firmware.offer({body, QStringLiteral("2.2"), -1});
    LinkRecord record(s.emulator, s.link->serialPort);
    const int from = s.link->log.size();
    const qint64 askedNs = s.emulator.elapsedNs();
    s.updateFromFile(s.writePackage("C2.2A", body));
    figures.succeeded = s.waitForEnd("mosfet", 120000, from) == QLatin1String("success");
    figures.blocks = body.size() / 128;

    const QList<FrameLogEntry> frames = record.frames();
    int firstBlock = -1, lastBlock = -1, lastRestart = -1;
    for (int i = 0; i < frames.size(); ++i) {
        const FrameLogEntry& entry = frames.at(i);
        if (entry.frame.letter == 'D') {
            if (firstBlock < 0)
                firstBlock = i;
            if (entry.direction == FrameLogEntry::Reply)
                lastBlock = i;
        }
        if (entry.frame.letter == 0xB0 && entry.direction == FrameLogEntry::Reply)
            lastRestart = i; // the PIN after the restart ends the Wavlet's update
    }
    if (firstBlock < 0 || lastBlock < 0 || lastRestart < 0)
        return figures;
    figures.blocksMs = (frames.at(lastBlock).endNs - frames.at(firstBlock).startNs) / 1e6;
    figures.blocksBoundMs = record.bound(firstBlock, lastBlock).totalMs();
    figures.updateMs = (frames.at(lastRestart).endNs - askedNs) / 1e6;
    figures.updateBoundMs = record.bound(frames.at(lastRestart).endNs).totalMs();
    return figures;
}
