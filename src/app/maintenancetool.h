#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

// Drives the installer's maintenance tool (app.maintenanceTool): asks it whether a newer
// version exists and starts it in updater mode. The tool is only ever started from the
// program's own folder, by its full path; a missing tool is silently ignored.
class MaintenanceTool : public QObject
{
    Q_OBJECT
public:
    explicit MaintenanceTool(QObject* parent = nullptr);

    // The folder that holds the tool; empty (the default) means the program's own folder.
    void setToolFolder(const QString& folder);
    QString toolPath() const;
    bool isChecking() const;

    Q_INVOKABLE void checkForUpdates();
    Q_INVOKABLE void updateRequest();

signals:
    void updateAvailable();
    void startUpdate();

public slots:
    void onCheckForUpdatesFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onCheckForUpdatesError(QProcess::ProcessError error);

private:
    bool toolPresent() const;

    QProcess process;
    QString toolFolder;
};
