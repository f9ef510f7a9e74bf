/*
 * Turns SIGTERM and SIGINT into a Qt signal. The handler writes the signal number into a socket
 * pair, and a notifier on the other end wakes the event loop, where onReadable emits
 * terminationRequested outside signal context.
 */
#include "terminationsignals.h"

#include <QSocketNotifier>
#include <QtDebug>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// [0] written by the handler, [1] read on the GUI thread.
int socketPair[2] = {-1, -1};
constexpr int handledSignals[] = {SIGTERM, SIGINT};

extern "C" void onTerminationSignal(int signalNumber)
{
    // The interrupted code may be about to read errno, which write() can change.
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // Nothing else is safe inside a signal handler; a full pipe only drops a repeat.
    [[maybe_unused]] const ssize_t written = ::write(socketPair[0], &number, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    // The pair is shared by the whole process, so only one object can watch at a time.
    if (socketPair[0] != -1) {
        qWarning("velda: termination signals are watched already");
        return;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, socketPair) != 0) {
        qWarning("velda: no socket pair for the termination signals");
        socketPair[0] = socketPair[1] = -1;
        return;
    }
    ::fcntl(socketPair[0], F_SETFL, ::fcntl(socketPair[0], F_GETFL) | O_NONBLOCK);
    notifier = new QSocketNotifier(socketPair[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminationSignals::onReadable);

    // Handlers go in last, once the pair they write to exists.
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls resume where the system allows it, instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int number : handledSignals)
        ::sigaction(number, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    if (!notifier)
        return;
    // Default actions return before the sockets close, so no handler writes to a closed
    // descriptor.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int number : handledSignals)
        ::sigaction(number, &action, nullptr);
    // The notifier must go before the descriptor it watches.
    delete notifier;
    notifier = nullptr;
    ::close(socketPair[0]);
    ::close(socketPair[1]);
    socketPair[0] = socketPair[1] = -1;
}

void TerminationSignals::onReadable()
{
    unsigned char number = 0;
    // Takes one byte per activation; if more are waiting, the socket stays readable and the
    // notifier fires again.
    if (::read(socketPair[1], &number, 1) == 1)
        emit terminationRequested(number);
}
