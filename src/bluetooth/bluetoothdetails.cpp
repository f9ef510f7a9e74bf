#include "bluetoothdetails.h"

#include <QRegularExpression>

BluetoothDetails::BluetoothDetails(QObject* parent) : QObject(parent)
{
    connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &BluetoothDetails::onCheckVersionFinished);
    connect(&process, &QProcess::errorOccurred, this, &BluetoothDetails::onCheckVersionError);
}

BluetoothDetails::~BluetoothDetails()
{
    process.disconnect(this);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(1000);
    }
}

void BluetoothDetails::checkVersion()
{
    // A check still running is left alone.
    if (process.state() != QProcess::NotRunning)
        return;
    reported = false;
    process.start(QStringLiteral("system_profiler"),
                  {QStringLiteral("-detailLevel"), QStringLiteral("full"),
                   QStringLiteral("SPBluetoothDataType")},
                  QIODevice::ReadWrite);
}

void BluetoothDetails::report()
{
    if (reported)
        return;
    reported = true;
    emit versionChecked();
}

// Only a tool that did not start or that crashed ends the check here; for a crash the finish
// that follows adds nothing.
void BluetoothDetails::onCheckVersionError(QProcess::ProcessError error)
{
    if (error == QProcess::FailedToStart || error == QProcess::Crashed)
        report();
}

void BluetoothDetails::onCheckVersionFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    // A crash is told by the exit status: the process's last error reads "unknown" when
    // nothing failed, so it cannot tell one.
    if (exitStatus == QProcess::CrashExit) {
        report();
        return;
    }
    const QByteArray output = process.readAllStandardOutput();
    if (output.isEmpty() || exitCode != 0) {
        report();
        return;
    }
    static const QRegularExpression versionLine(QStringLiteral("LMP(\\s)Version:"));
    static const QRegularExpression hexNumber(QStringLiteral("0x((\\d)|[a-fA-F])+"));
    for (const QByteArray& line : output.split('\n')) {
        const QString text = QString::fromLatin1(line);
        if (!versionLine.match(text).hasMatch())
            continue;
        const QRegularExpressionMatch number = hexNumber.match(text);
        if (!number.hasMatch())
            continue;
        bool ok = false;
        const int found = number.captured(0).mid(2).toInt(&ok, 16);
        if (ok) {
            version = found;
            report();
            return;
        }
    }
    report();
}
