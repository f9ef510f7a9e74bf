#pragma once

#include "serialline.h"
#include "updatescenario.h"

#include <QTextStream>

// The time of a 64 KiB unit upload against the emulator on a paced 57600-baud line, and the
// least time the frames exchanged allow: their bytes on the line, the emulator's working time
// for each reply, the port's gap after each unit reply and, for the whole update, the
// pre-send delays that its steps must keep.
struct UpdateFigures
{
    bool succeeded = false;
    int blocks = 0;
    double blocksMs = 0;      // first block request to last block reply
    double blocksBoundMs = 0; // the least time of the same frames
    double updateMs = 0;      // first request of the update to the restart's last reply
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

// The serial port manager writes a unit command no sooner than this after a unit reply.
constexpr int gapAfterUnitReplyMs = 24;

// Frames from..to of the log, their least time: bytes on the line, the replies' working time,
// and the gap that the port keeps after a unit reply before it writes the next unit command.
inline double framesBoundMs(const QList<FrameLogEntry>& frames, int from, int to)
{
    double ms = 0;
    for (int i = from; i <= to; ++i) {
        const FrameLogEntry& entry = frames.at(i);
        ms += SerialLine::wireTimeNs(entry.bytes.size()) / 1e6;
        if (entry.direction == FrameLogEntry::Reply && entry.replyTimeMs > 0)
            ms += entry.replyTimeMs;
        const bool afterUnitReply = i > from &&
                                    frames.at(i - 1).direction == FrameLogEntry::Reply &&
                                    frames.at(i - 1).addressee == Addressee::Unit;
        if (entry.direction == FrameLogEntry::Request && entry.addressee == Addressee::Unit &&
            afterUnitReply)
            ms += gapAfterUnitReplyMs;
    }
    return ms;
}

// A Wavlet-kind unit (the family whose images reach 64 KiB) updated from a package file.
inline UpdateFigures measureUnitUpload64k()
{
    UpdateFigures figures;
    UpdateScenario s(UnitProfile::wavlet(), true);
    if (!s.connectUnit(30000))
        return figures;
    const QByteArray body = UpdateScenario::image(512);
    s.emulator.unit()->firmware.offer({body, QStringLiteral("2.2"), -1});
    s.emulator.log().clear();
    const int from = s.link->log.size();
    s.updateFromFile(s.writePackage("C2.2A", body));
    figures.succeeded = s.waitForEnd("mosfet", 120000, from) == QLatin1String("success");
    figures.blocks = body.size() / 128;

    const QList<FrameLogEntry>& frames = s.emulator.log().entries();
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
    figures.blocksBoundMs = framesBoundMs(frames, firstBlock, lastBlock);
    figures.updateMs = (frames.at(lastRestart).endNs - frames.first().startNs) / 1e6;
    // The mandated pre-send delays: mode 4 600 ms, line on 40 ms, the probe at least 80 ms,
    // and the restart's version read 170 ms.
    figures.updateBoundMs = framesBoundMs(frames, 0, lastRestart) + 600 + 40 + 80 + 170;
    return figures;
}
