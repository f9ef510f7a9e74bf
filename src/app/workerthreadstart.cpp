/*
 * Starts the worker threads from the constructor when the window is ready, or else from the notify
 * signal of its mainScreenReady property.
 */
#include "workerthreadstart.h"

#include "applicationobjects.h"

#include <QQmlProperty>

namespace {
const char readyProperty[] = "mainScreenReady";
}

WorkerThreadStart::WorkerThreadStart(ApplicationObjects& objects, QObject* mainWindow)
    : objects(objects), mainWindow(mainWindow)
{
    if (mainScreenReady()) {
        objects.startThreads();
        return;
    }
    QQmlProperty(mainWindow, QString::fromLatin1(readyProperty))
        .connectNotifySignal(this, SLOT(onMainScreenReadyChanged()));
}

bool WorkerThreadStart::mainScreenReady() const
{
    const QQmlProperty ready(mainWindow, QString::fromLatin1(readyProperty));
    // A missing property counts as ready, since no notify signal could ever end the wait.
    return !ready.isValid() || ready.read().toBool();
}

void WorkerThreadStart::onMainScreenReadyChanged()
{
    if (mainScreenReady())
        objects.startThreads();
}
