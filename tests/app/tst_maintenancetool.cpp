/*
 * Runs MaintenanceTool on a script and judges it from outside: by the arguments the script
 * recorded, by isChecking(), and by how often updateAvailable and startUpdate are emitted. A
 * typical test writes the script, points the tool at its folder, attaches the signal spies before
 * the call, and lets the run end before it counts. Folders are new for each run of a test
 * function, so recorded arguments do not mix between them.
 */
#include "maintenancetool.h"
#include "waitfor.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// The maintenance tool is a stand-in shell script in a temporary "program folder". It writes
// the arguments it got, one a line, to the file "args" beside itself.
class TestMaintenanceTool : public QObject
{
    Q_OBJECT
private slots:
    void defaultFolderIsTheProgramFolder();
    void checkForUpdates_data();
    void checkForUpdates();
    void everyCheckReportsAgain();
    void secondCheckWhileRunningIsIgnored();
    void updateRequestStartsUpdater();
    void missingToolStartsNothing();
    void toolOutsideTheProgramFolderIsNeverRun();

private:
    static QString toolFileName();
    static void writeTool(const QString& folder, const QByteArray& body);
    static QByteArray readArgs(const QString& folder);
    static bool finish(MaintenanceTool& tool);
};

QString TestMaintenanceTool::toolFileName()
{
#ifdef Q_OS_WIN
    return "maintenancetool.exe";
#else
    return "maintenancetool";
#endif
}

void TestMaintenanceTool::writeTool(const QString& folder, const QByteArray& body)
{
    QFile file(folder + '/' + toolFileName());
    // A failed QVERIFY leaves only this helper; the test is marked as failed, but its caller
    // carries on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The arguments are appended, not overwritten, so two runs leave two lines. Tests that compare
    // the whole file therefore also prove that the script ran just once. The body comes last and
    // decides the output and the way the run ends.
    file.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/args\"\n" + body + '\n');
    // The file must be closed before it is run: buffered text has to be written out, and Linux
    // refuses to execute a file that is still open for writing.
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// A file that does not exist yet reads as empty, so a test can poll this while the script is
// starting.
QByteArray TestMaintenanceTool::readArgs(const QString& folder)
{
    QFile file(folder + "/args");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Tells only that the check is over, not how it ended; the tests learn that from their spies.
bool TestMaintenanceTool::finish(MaintenanceTool& tool)
{
    return waitFor([&] { return !tool.isChecking(); }, 10000);
}

void TestMaintenanceTool::defaultFolderIsTheProgramFolder()
{
    MaintenanceTool tool;
    QCOMPARE(tool.toolPath(), QCoreApplication::applicationDirPath() + '/' + toolFileName());
    // The check below uses the real program folder, so nothing of the tool's name may lie there or
    // it would be started.
    QVERIFY(!QFileInfo::exists(tool.toolPath()));
    tool.checkForUpdates();
    QVERIFY(!tool.isChecking());
}

// A report needs output on standard output and a normal end with code 0. The failing rows each
// break one of these conditions.
void TestMaintenanceTool::checkForUpdates_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("reports");
    const QByteArray report =
        "echo '<updates><update name=\"station\" version=\"3.7.0\"/></updates>'";
    QTest::newRow("update found") << report + "\nexit 0" << 1;
    // A bare echo prints a single newline, and that is enough to count as output.
    QTest::newRow("one blank line is a report") << QByteArray("echo\nexit 0") << 1;
    QTest::newRow("nothing printed") << QByteArray("exit 0") << 0;
    QTest::newRow("only standard error") << QByteArray("echo 'no network' >&2\nexit 0") << 0;
    QTest::newRow("report with exit code 1") << report + "\nexit 1" << 0;
    // $$ is the shell's own process id, so the script dies by a signal after it has printed.
    QTest::newRow("report then crash") << report + "\nkill -SEGV $$" << 0;
}

void TestMaintenanceTool::checkForUpdates()
{
    QFETCH(QByteArray, body);
    QFETCH(int, reports);
    QTemporaryDir folder;
    writeTool(folder.path(), body);
    MaintenanceTool tool;
    tool.setToolFolder(folder.path());
    QSignalSpy available(&tool, &MaintenanceTool::updateAvailable);
    QSignalSpy started(&tool, &MaintenanceTool::startUpdate);
    tool.checkForUpdates();
    // The state must change before checkForUpdates returns; otherwise the wait below could end
    // before the run had begun.
    QVERIFY(tool.isChecking());
    QVERIFY(finish(tool));
    QCOMPARE(available.count(), reports);
    QCOMPARE(started.count(), 0);
    QCOMPARE(readArgs(folder.path()), QByteArray("--checkupdates\n"));
}

// A check after a failed one still reports: the failure of one run does not stick.
void TestMaintenanceTool::everyCheckReportsAgain()
{
    QTemporaryDir folder;
    MaintenanceTool tool;
    tool.setToolFolder(folder.path());
    QSignalSpy available(&tool, &MaintenanceTool::updateAvailable);
    writeTool(folder.path(), "echo update\nexit 0");
    tool.checkForUpdates();
    QVERIFY(finish(tool));
    QCOMPARE(available.count(), 1);
    // The script is replaced only after the previous run has ended, so no running shell reads a
    // half-changed file.
    writeTool(folder.path(), "echo update\nkill -SEGV $$");
    tool.checkForUpdates();
    QVERIFY(finish(tool));
    QCOMPARE(available.count(), 1);
    writeTool(folder.path(), "echo update\nexit 0");
    tool.checkForUpdates();
    QVERIFY(finish(tool));
    QCOMPARE(available.count(), 2);
}

void TestMaintenanceTool::secondCheckWhileRunningIsIgnored()
{
    QTemporaryDir folder;
    // The sleep keeps the first run alive when the second call comes. Had both started the script,
    // args would hold two lines.
    writeTool(folder.path(), "sleep 0.3\necho update\nexit 0");
    MaintenanceTool tool;
    tool.setToolFolder(folder.path());
    QSignalSpy available(&tool, &MaintenanceTool::updateAvailable);
    tool.checkForUpdates();
    tool.checkForUpdates();
    QVERIFY(finish(tool));
    QCOMPARE(available.count(), 1);
    QCOMPARE(readArgs(folder.path()), QByteArray("--checkupdates\n"));
}

void TestMaintenanceTool::updateRequestStartsUpdater()
{
    QTemporaryDir folder;
    writeTool(folder.path(), "exit 0");
    MaintenanceTool tool;
    tool.setToolFolder(folder.path());
    QSignalSpy started(&tool, &MaintenanceTool::startUpdate);
    QSignalSpy available(&tool, &MaintenanceTool::updateAvailable);
    tool.updateRequest();
    QCOMPARE(started.count(), 1);
    // An update run does not show in isChecking(), so the recorded arguments are the only sign
    // that the script has run.
    QVERIFY(waitFor([&] { return !readArgs(folder.path()).isEmpty(); }, 10000));
    QCOMPARE(readArgs(folder.path()), QByteArray("--updater\n"));
    QVERIFY(!tool.isChecking());
    QCOMPARE(available.count(), 0);
}

void TestMaintenanceTool::missingToolStartsNothing()
{
    QTemporaryDir folder;
    MaintenanceTool tool;
    tool.setToolFolder(folder.path());
    QSignalSpy available(&tool, &MaintenanceTool::updateAvailable);
    QSignalSpy started(&tool, &MaintenanceTool::startUpdate);
    tool.checkForUpdates();
    QVERIFY(!tool.isChecking());
    tool.updateRequest();
    // Leaves time for a late signal, so that the zero counts mean something.
    pause(100);
    QCOMPARE(available.count(), 0);
    QCOMPARE(started.count(), 0);
}

// A program of the tool's name on the search path or in the current folder is not the tool:
// with none in the program folder nothing runs.
void TestMaintenanceTool::toolOutsideTheProgramFolderIsNeverRun()
{
    QTemporaryDir programFolder;
    QTemporaryDir decoy;
    writeTool(decoy.path(), "echo update\nexit 0");
    const QByteArray path = qgetenv("PATH");
    const QString current = QDir::currentPath();
    // The decoy comes first on the search path and its folder also becomes the current one, so a
    // lookup by bare name would find it either way.
    qputenv("PATH", QFile::encodeName(decoy.path()) + ':' + path);
    QDir::setCurrent(decoy.path());

    MaintenanceTool tool;
    tool.setToolFolder(programFolder.path());
    QSignalSpy available(&tool, &MaintenanceTool::updateAvailable);
    QSignalSpy started(&tool, &MaintenanceTool::startUpdate);
    tool.checkForUpdates();
    tool.updateRequest();
    pause(500);

    // Both settings belong to the whole process. They are restored before the comparisons because
    // a failing QCOMPARE returns at once and would leave them changed for later tests.
    qputenv("PATH", path);
    QDir::setCurrent(current);
    QCOMPARE(available.count(), 0);
    QCOMPARE(started.count(), 0);
    QCOMPARE(readArgs(decoy.path()), QByteArray());
}

QTEST_GUILESS_MAIN(TestMaintenanceTool)
#include "tst_maintenancetool.moc"
