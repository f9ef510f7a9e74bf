#pragma once

#include <QObject>

class ApplicationObjects;

// Starts the program's worker threads (the wired link's port scan, the cloud transport) once
// the main window's main screen exists. Behind the login page the main screen is made after
// the first frame; until then no device status or cloud answer may reach the window. A window
// without that property (or with the screen already made) starts them at once.
class WorkerThreadStart : public QObject
{
    Q_OBJECT

public:
    WorkerThreadStart(ApplicationObjects& objects, QObject* mainWindow);

private slots:
    void onMainScreenReadyChanged();

private:
    bool mainScreenReady() const;

    ApplicationObjects& objects;
    QObject* mainWindow;
};
