/*
 * Prints the measured program's progress as "key value" lines on standard output, where the parent
 * benchmark waits for them. Times are absolute CLOCK_MONOTONIC readings, so the parent can
 * subtract its own start time. Each line is flushed at once, because a piped stdout is
 * block-buffered and would deliver it late.
 */
#include "startupprobe.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <ctime>

namespace {

constexpr int settleMs = 1000;

// VmHWM of /proc/self/status, in kB.
long long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmHWM:   51200 kB" loses its six-character key, is trimmed and split at the
    // space, giving 51200.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

} // namespace

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void reportLoaded()
{
    std::printf("loaded %lld\n", monotonicNs());
    std::fflush(stdout);
}

void reportFirstFrame(QQuickWindow* window, bool quitAfterPeak)
{
    // frameSwapped comes from the render thread where the render loop has one: the time is
    // taken there, the rest is queued to the window's thread.
    auto* reported = new std::atomic_bool(false);
    // The flag lives on the heap because the frame handler outlasts this call; it is freed with
    // the window.
    QObject::connect(window, &QObject::destroyed, [reported] { delete reported; });
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window, reported, quitAfterPeak] {
            // The signal comes with every frame; exchange returns false only once, so later frames
            // print nothing.
            if (reported->exchange(true))
                return;
            std::printf("frame %lld\n", monotonicNs());
            std::fflush(stdout);
            QMetaObject::invokeMethod(window, [quitAfterPeak] {
                QTimer::singleShot(settleMs, [quitAfterPeak] {
                    std::printf("peak %lld\n", peakResidentKb());
                    std::fflush(stdout);
                    if (quitAfterPeak)
                        QCoreApplication::exit(0);
                });
            }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}
