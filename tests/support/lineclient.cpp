/*
 * Runs one end of a serial line without blocking. A socket notifier calls onReadable() from the
 * event loop, which stamps each chunk, feeds it to the frame reader and queues the frames found.
 * send() empties that queue first, and waitForReply() runs the event loop until a frame is queued
 * or the time is up.
 */
#include "lineclient.h"

#include "waitfor.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

LineClient::LineClient(QObject* parent) : QObject(parent)
{
    clock.start();
}

LineClient::~LineClient()
{
    close();
}

bool LineClient::open(const QString& port)
{
    close();
    fd = ::open(QFile::encodeName(port).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    termios mode{};
    tcgetattr(fd, &mode);
    cfmakeraw(&mode);
    cfsetispeed(&mode, B57600);
    cfsetospeed(&mode, B57600);
    tcsetattr(fd, TCSANOW, &mode);
    hangUp = false;
    notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &LineClient::onReadable);
    return true;
}

void LineClient::close()
{
    // The notifier goes before the descriptor, so that it does not watch a number already closed.
    if (notifier) {
        notifier->setEnabled(false);
        delete notifier;
        notifier = nullptr;
    }
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

bool LineClient::send(quint8 letter, const QByteArray& payload)
{
    replies.clear();
    readList.clear();
    reader.clear();
    if (fd < 0)
        return false;
    const QByteArray frame = FrameCodec::request(letter, payload);
    // Taken before the write, so a measured answer time includes the write itself.
    sentAt = nowNs();
    return ::write(fd, frame.constData(), size_t(frame.size())) == frame.size();
}

std::optional<Frame> LineClient::waitForReply(int timeoutMs)
{
    if (!waitFor([this] { return !replies.isEmpty(); }, timeoutMs))
        return std::nullopt;
    return replies.takeFirst();
}

std::optional<Frame> LineClient::exchange(quint8 letter, const QByteArray& payload, int timeoutMs)
{
    if (!send(letter, payload))
        return std::nullopt;
    return waitForReply(timeoutMs);
}

QByteArray LineClient::received() const
{
    QByteArray bytes;
    for (const Read& read : readList)
        bytes.append(read.bytes);
    return bytes;
}

void LineClient::onReadable()
{
    char chunk[512];
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n <= 0) {
        // Nothing to read yet, or a signal cut in: the line still stands and the notifier stays
        // on.
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        hangUp = true; // the master side is closed
        // After the far end has gone the descriptor stays readable, and an enabled notifier would
        // fire without pause.
        notifier->setEnabled(false);
        return;
    }
    const qint64 at = nowNs();
    const QByteArray bytes(chunk, int(n));
    readList.append({at, bytes});
    const QList<Frame> frames = reader.feed(bytes);
    if (!frames.isEmpty())
        replyAt = at;
    replies.append(frames);
}
