/*
 * Opens a pseudo-terminal pair, passes on what arrives at the master side as a signal and writes
 * replies back to it. The constructor leaves the object closed if a step fails, so isOpen() has to
 * be asked afterwards. Both descriptors are non-blocking, which the read loop and write() rely on
 * to return instead of waiting for the other side.
 */
#include "pseudoterminal.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

PseudoTerminal::PseudoTerminal(QObject* parent) : QObject(parent)
{
    masterFd = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (masterFd < 0)
        return;
    if (grantpt(masterFd) != 0 || unlockpt(masterFd) != 0) {
        close();
        return;
    }
    path = QString::fromLocal8Bit(ptsname(masterFd));
    slaveFd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (slaveFd < 0) {
        close();
        return;
    }
    termios mode{};
    tcgetattr(slaveFd, &mode);
    // Without raw mode the terminal layer would echo bytes, translate line ends and act on control
    // characters, which breaks binary frames.
    cfmakeraw(&mode);
    cfsetispeed(&mode, B57600);
    cfsetospeed(&mode, B57600);
    tcsetattr(slaveFd, TCSANOW, &mode);

    notifier = new QSocketNotifier(masterFd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &PseudoTerminal::onReadable);
}

PseudoTerminal::~PseudoTerminal()
{
    close();
}

bool PseudoTerminal::write(const QByteArray& bytes)
{
    if (masterFd < 0)
        return false;
    qint64 written = 0;
    // A write may take just part of the bytes, so the loop goes on from the first one not yet
    // written.
    while (written < bytes.size()) {
        const ssize_t n =
            ::write(masterFd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // EAGAIN: the slave's input queue is full because nobody reads it; the rest is
            // lost, as on a serial line that nobody listens to.
            return false;
        }
        written += n;
    }
    return true;
}

void PseudoTerminal::close()
{
    if (notifier) {
        notifier->setEnabled(false);
        // A slot connected to received may call close() while the notifier is still delivering its
        // own signal, so it must not be deleted at once.
        notifier->deleteLater();
        notifier = nullptr;
    }
    if (slaveFd >= 0) {
        ::close(slaveFd);
        slaveFd = -1;
    }
    if (masterFd >= 0) {
        ::close(masterFd);
        masterFd = -1;
    }
}

void PseudoTerminal::onReadable()
{
    char chunk[512];
    QByteArray bytes;
    for (;;) {
        const ssize_t n = ::read(masterFd, chunk, sizeof chunk);
        if (n > 0) {
            bytes.append(chunk, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // Ends on end of file or on an error, normally EAGAIN once the queue is empty.
        break;
    }
    if (!bytes.isEmpty())
        emit received(bytes);
}
