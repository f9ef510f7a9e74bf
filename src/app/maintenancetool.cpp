/*
 * Runs the maintenance tool in two ways: as a watched child process that looks for updates, and as
 * a detached process that installs them. A check goes from checkForUpdates through the single
 * QProcess member to one of the two slots connected in the constructor. Only a successful report
 * leads to updateAvailable; other outcomes stay silent.
 */
#include "maintenancetool.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

#ifdef Q_OS_WIN
const QString toolFileName = QStringLiteral("maintenancetool.exe");
#else
const QString toolFileName = QStringLiteral("maintenancetool");
#endif

} // namespace

MaintenanceTool::MaintenanceTool(QObject* parent) : QObject(parent)
{
    // QProcess::finished is overloaded in Qt 5, so the two-argument form has to be picked
    // explicitly.
    connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &MaintenanceTool::onCheckForUpdatesFinished);
    connect(&process, &QProcess::errorOccurred, this, &MaintenanceTool::onCheckForUpdatesError);
}

void MaintenanceTool::setToolFolder(const QString& folder)
{
    toolFolder = folder;
}

QString MaintenanceTool::toolPath() const
{
    const QString folder =
        toolFolder.isEmpty() ? QCoreApplication::applicationDirPath() : toolFolder;
    return folder + QLatin1Char('/') + toolFileName;
}

// Also true while the process is still starting, so a second check cannot slip in before it runs.
bool MaintenanceTool::isChecking() const
{
    return process.state() != QProcess::NotRunning;
}

// A directory of the same name does not count as the tool.
bool MaintenanceTool::toolPresent() const
{
    return QFileInfo(toolPath()).isFile();
}

// The answer arrives through onCheckForUpdatesFinished; one check runs at a time.
void MaintenanceTool::checkForUpdates()
{
    if (!toolPresent() || isChecking())
        return;
    process.start(toolPath(), {QStringLiteral("--checkupdates")}, QIODevice::ReadWrite);
}

void MaintenanceTool::updateRequest()
{
    if (!toolPresent())
        return;
    // Detached, the updater outlives this program; startUpdate is emitted only if the launch
    // succeeded.
    if (QProcess::startDetached(toolPath(), {QStringLiteral("--updater")}))
        emit startUpdate();
}

// A report on standard output together with exit code 0 means an update exists.
void MaintenanceTool::onCheckForUpdatesFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    Q_UNUSED(exitStatus)
    if (process.error() != QProcess::UnknownError)
        return;
    const QByteArray report = process.readAllStandardOutput();
    if (!report.isEmpty() && exitCode == 0)
        emit updateAvailable();
}

// A tool that fails to start ends here, since QProcess then emits no finished signal.
void MaintenanceTool::onCheckForUpdatesError(QProcess::ProcessError error)
{
    Q_UNUSED(error)
}
