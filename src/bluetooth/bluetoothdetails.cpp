#include "bluetoothdetails.h"

BluetoothDetails::BluetoothDetails(QObject* parent) : QObject(parent)
{
    connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &BluetoothDetails::onCheckVersionFinished);
    connect(&process, &QProcess::errorOccurred, this, &BluetoothDetails::onCheckVersionError);
}

BluetoothDetails::~BluetoothDetails() = default;

void BluetoothDetails::checkVersion()
{
    // Reading the profiler's output comes with the Bluetooth links; until then no check runs
    // and the version stays unknown (-1).
}

void BluetoothDetails::onCheckVersionFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    // No check is started yet, so no process can finish.
    Q_UNUSED(exitCode)
    Q_UNUSED(exitStatus)
}

void BluetoothDetails::onCheckVersionError(QProcess::ProcessError error)
{
    // No check is started yet, so no process can fail.
    Q_UNUSED(error)
}
