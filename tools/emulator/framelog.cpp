/*
 * Answers queries on the recorded frames by walking the list in its stored order and returning
 * copies, so results keep that order and the log stays unchanged.
 */
#include "framelog.h"

QList<FrameLogEntry> FrameLog::select(FrameLogEntry::Direction direction, quint8 letter) const
{
    QList<FrameLogEntry> selected;
    for (const FrameLogEntry& entry : list) {
        // Letter 0 matches all letters.
        if (entry.direction == direction && (letter == 0 || entry.frame.letter == letter))
            selected.append(entry);
    }
    return selected;
}

QList<FrameLogEntry> FrameLog::requests(quint8 letter) const
{
    return select(FrameLogEntry::Request, letter);
}

QList<FrameLogEntry> FrameLog::replies(quint8 letter) const
{
    return select(FrameLogEntry::Reply, letter);
}

QByteArray FrameLog::requestLetters() const
{
    QByteArray letters;
    for (const FrameLogEntry& entry : list) {
        if (entry.direction == FrameLogEntry::Request)
            letters.append(char(entry.frame.letter));
    }
    return letters;
}

QList<double> FrameLog::gapsBeforeMs(quint8 letter) const
{
    QList<double> gaps;
    // The first entry has nothing before it and gives no gap. The entry before may be a request or
    // a reply: if it ended at 5 ms and this request starts at 7.5 ms, the gap is 2.5.
    for (int i = 1; i < list.size(); ++i) {
        const FrameLogEntry& entry = list.at(i);
        if (entry.direction == FrameLogEntry::Request && entry.frame.letter == letter)
            gaps.append((entry.startNs - list.at(i - 1).endNs) / 1e6);
    }
    return gaps;
}
