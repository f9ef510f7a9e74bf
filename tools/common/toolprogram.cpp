#include "toolprogram.h"

#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void onStopSignal(int)
{
    stopRequested = 1;
}

} // namespace

void quitOnStopSignals()
{
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
    // A signal handler may only set the flag; the event loop looks at it.
    auto* stopCheck = new QTimer(QCoreApplication::instance());
    QObject::connect(stopCheck, &QTimer::timeout, [] {
        if (stopRequested)
            QCoreApplication::quit();
    });
    stopCheck->start(100);
}

int failStart(const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(message));
    return 2;
}
