#pragma once

#include <QObject>
#include <QProcess>

// The Bluetooth version of the host's radio (its LMP version), read from the output of the
// platform's "system_profiler"; -1 until a check has found one. Each check ends with one
// versionChecked, with or without a version; where the tool does not exist the check ends
// at once.
class BluetoothDetails : public QObject
{
    Q_OBJECT
public:
    explicit BluetoothDetails(QObject* parent = nullptr);
    ~BluetoothDetails() override;

    Q_INVOKABLE void checkVersion();
    Q_INVOKABLE int getVersion() const { return version; }
    bool isChecking() const { return process.state() != QProcess::NotRunning; }

signals:
    void versionChecked();

public slots:
    void onCheckVersionFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onCheckVersionError(QProcess::ProcessError error);

private:
    // versionChecked, once per check.
    void report();

    QProcess process;
    int version = -1;
    bool reported = true;
};
