/*
 * Gives a pseudo-terminal the timing of a real serial line, with one queue and one single-shot
 * timer for each direction. Incoming bytes wait in arrivals until their computed end time and then
 * leave as bytesArrived(). Outgoing bytes each get a release time in transmit(), and
 * pumpTransmissions() writes out those that are due. rxFreeNs and txFreeNs mark how long each
 * direction is taken, which makes later traffic line up behind earlier traffic. plug() has to
 * succeed before bytes can flow, and unplug() empties both queues.
 */
#include "serialline.h"

#include "pseudoterminal.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <unistd.h>

namespace {
constexpr qint64 nsPerSecond = 1000000000;
constexpr qint64 nsPerMs = 1000000;
} // namespace

qint64 SerialLine::wireTimeNs(int bytes)
{
    // Widened to 64 bits before multiplying, as the product soon exceeds an int. One byte takes 10
    // * 1000000000 / 57600 = 173611 ns, rounded down.
    return qint64(bytes) * bitsPerByte * nsPerSecond / baudRate;
}

SerialLine::SerialLine(const QElapsedTimer& clock, QObject* parent)
    : QObject(parent), clock(clock), linkDir(QDir::tempPath() + "/velda-cordex-XXXXXX")
{
    linkPath = linkDir.filePath(QStringLiteral("cordex"));
    for (QTimer* timer : {&rxTimer, &txTimer}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&rxTimer, &QTimer::timeout, this, &SerialLine::deliverArrivals);
    connect(&txTimer, &QTimer::timeout, this, &SerialLine::pumpTransmissions);
}

SerialLine::~SerialLine()
{
    unplug();
}

bool SerialLine::plug()
{
    unplug();
    auto terminal = std::make_unique<PseudoTerminal>();
    if (!terminal->isOpen() || !linkDir.isValid())
        return false;
    // A new link renamed over the old name, so that the name never points nowhere meanwhile.
    const QByteArray target = QFile::encodeName(terminal->slavePath());
    // Removes a leftover of the temporary name first, since symlink() fails when the name exists.
    const QByteArray fresh = QFile::encodeName(linkPath + ".new");
    ::unlink(fresh.constData());
    if (::symlink(target.constData(), fresh.constData()) != 0 ||
        std::rename(fresh.constData(), QFile::encodeName(linkPath).constData()) != 0)
        return false;
    pty = std::move(terminal);
    connect(pty.get(), &PseudoTerminal::received, this, &SerialLine::onReceived);
    // A new terminal starts with both directions idle, so that no reservation from before the
    // unplug delays its first bytes.
    rxFreeNs = txFreeNs = now();
    return true;
}

void SerialLine::unplug()
{
    rxTimer.stop();
    txTimer.stop();
    arrivals.clear();
    transmissions.clear();
    if (!pty)
        return;
    QFile::remove(linkPath);
    // Disconnected before closing, so that nothing the terminal emits on its way down reaches
    // onReceived().
    pty->disconnect(this);
    pty->close();
    pty.reset();
}

bool SerialLine::isPlugged() const
{
    return pty != nullptr;
}

QString SerialLine::devicePath() const
{
    return pty ? pty->slavePath() : QString();
}

void SerialLine::onReceived(const QByteArray& bytes)
{
    const qint64 start = now();
    qint64 end = start;
    if (paced) {
        // A burst that comes while an earlier one still occupies the line is timed from the end of
        // that one. Three bytes on an idle line end 520833 ns after the start.
        end = qMax(start, rxFreeNs) + wireTimeNs(bytes.size());
        rxFreeNs = end;
    }
    arrivals.append({bytes, start, end});
    deliverArrivals();
}

void SerialLine::deliverArrivals()
{
    while (!arrivals.isEmpty() && arrivals.first().endNs <= now()) {
        // Taken out of the queue before the signal, because a receiver may call unplug(), which
        // clears arrivals.
        const Arrival arrival = arrivals.takeFirst();
        emit bytesArrived(arrival.bytes, arrival.startNs, arrival.endNs);
        if (!pty)
            return; // unplugged by a receiver
    }
    if (!arrivals.isEmpty())
        rearm(rxTimer, arrivals.first().endNs, now());
}

int SerialLine::transmit(const QList<Chunk>& chunks, qint64 notBeforeNs)
{
    Transmission transmission{nextId++, {}, {}, 0, 0};
    // The latest of three times wins: the caller's earliest start, the end of what is already
    // queued, and the present.
    qint64 at = qMax(qMax(notBeforeNs, txFreeNs), now());
    transmission.startNs = at + (chunks.isEmpty() ? 0 : chunks.first().gapNs);
    for (const Chunk& chunk : chunks) {
        at += chunk.gapNs;
        for (char byte : chunk.bytes) {
            // The time is advanced before it is stored, so a byte is released when its last bit
            // would have left the line, not its first.
            at += paced ? wireTimeNs(1) : 0;
            transmission.bytes.append(byte);
            transmission.releaseNs.append(at);
        }
    }
    txFreeNs = at;
    transmissions.append(transmission);
    // Written from the event loop, so that the caller learns the id before transmitted().
    const Transmission& next = transmissions.first();
    // The timer follows the oldest transmission, not the new one. One with no bytes left to write
    // has no release time, so 0 makes the timer fire at once and lets it finish.
    rearm(txTimer, next.written < next.bytes.size() ? next.releaseNs.at(next.written) : 0, now());
    return transmission.id;
}

void SerialLine::pumpTransmissions()
{
    const qint64 moment = now();
    QByteArray out;
    QList<Transmission> finished;
    while (!transmissions.isEmpty()) {
        Transmission& first = transmissions.first();
        while (first.written < first.bytes.size() && first.releaseNs.at(first.written) <= moment)
            out.append(first.bytes.at(first.written++));
        // The queue is strictly in order: an unfinished transmission holds back the ones behind
        // it.
        if (first.written < first.bytes.size())
            break;
        finished.append(transmissions.takeFirst());
    }
    if (!out.isEmpty() && pty)
        pty->write(out);
    if (!transmissions.isEmpty()) {
        const Transmission& next = transmissions.first();
        rearm(txTimer, next.releaseNs.at(next.written), moment);
    }
    // Signals come last and from a local list, when the queue and timer are settled, so a receiver
    // may call transmit() or unplug() from its slot.
    for (const Transmission& done : finished)
        emit transmitted(done.id, done.startNs, moment);
}

void SerialLine::rearm(QTimer& timer, qint64 dueNs, qint64 nowNs)
{
    const qint64 waitNs = qMax<qint64>(0, dueNs - nowNs);
    // Rounded up to whole milliseconds: 173611 ns become 1 ms. Rounding down would fire the timer
    // before the byte is due and restart it with 0 over and over.
    timer.start(int((waitNs + nsPerMs - 1) / nsPerMs));
}
