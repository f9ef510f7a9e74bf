#pragma once

#include <QEventLoop>
#include <QTimer>

#include <functional>

// Runs the event loop until the condition holds or the time is up. Unlike QTest::qWaitFor it
// never sleeps between checks, so peers on the test thread (the responder, the recorders) see
// their bytes and signals as soon as they arrive, which timing assertions rely on.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    if (condition())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    poll.start(1);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return condition();
}

// Runs the event loop for the given time.
inline void pause(int ms)
{
    waitFor([] { return false; }, ms);
}
