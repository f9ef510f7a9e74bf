#pragma once

#include <QObject>

class ApplicationObjects;

// Starts the program's worker threads (the wired link's port scan, the cloud transport) once
// the main window's main screen exists, so that every device status and cloud answer finds the
// screen that shows it. Behind the login page the main screen is made right after the first
// frame. A window without the mainScreenReady property, or whose screen is already made, gets
// its threads started at once.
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
