#pragma once

#include <QObject>
#include <QProcess>

// The Bluetooth version of the host's radio, read from the output of the platform's system
// profiler; -1 until a check has found one.
class BluetoothDetails : public QObject
{
    Q_OBJECT
public:
    explicit BluetoothDetails(QObject* parent = nullptr);
    ~BluetoothDetails() override;

    Q_INVOKABLE void checkVersion();
    Q_INVOKABLE int getVersion() const { return version; }

signals:
    void versionChecked();

public slots:
    void onCheckVersionFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onCheckVersionError(QProcess::ProcessError error);

private:
    QProcess process;
    int version = -1;
};
