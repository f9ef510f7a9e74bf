// The host's Bluetooth version from a stand-in "system_profiler" first on the search path: a
// script that prints fixture text, exits with a chosen code or kills itself. Every check ends
// with exactly one versionChecked.
#include "bluetoothdetails.h"
#include "waitfor.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writes the stand-in into folder: it logs its arguments, prints output, then runs ending.
void writeTool(const QString& folder, const QByteArray& output, const QByteArray& ending)
{
    QFile(folder + "/output.txt").remove();
    QFile text(folder + "/output.txt");
    // QVERIFY returns only from this function. After a failure here the calling test is marked as
    // failed but carries on.
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write(output);
    text.close();
    QFile script(folder + "/system_profiler");
    QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The script finds its files beside itself through $0. Arguments are appended, so the file
    // gains one line per run, and ending comes last, so the output is already printed when the
    // script fails, sleeps or kills itself.
    script.write("#!/bin/sh\n"
                 "echo \"$@\" >> \"$(dirname \"$0\")/arguments.txt\"\n"
                 "cat \"$(dirname \"$0\")/output.txt\"\n" +
                 ending + "\n");
    script.close();
    // The search along PATH accepts only a file with the execute permission.
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner));
}

} // namespace

// The tests change PATH for the whole process and share one folder, so each writes the tool it
// needs first and must leave PATH as initTestCase() set it.
class TestBluetoothDetails : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void checks_data();
    void checks();
    void noTool();
    void checkWhileRunningIsLeftAlone();
    void laterCheckWithoutVersionKeepsTheOldOne();

private:
    // Runs one check to its end; the count of versionChecked once the tool is gone.
    int check(BluetoothDetails& details);

    QTemporaryDir folder;
    QByteArray path;
};

void TestBluetoothDetails::initTestCase()
{
    QVERIFY(folder.isValid());
    path = qgetenv("PATH");
    // The folder goes in front and the real path stays behind it, because the script itself needs
    // cat, dirname and sleep.
    qputenv("PATH", folder.path().toLocal8Bit() + ":" + path);
}

void TestBluetoothDetails::cleanupTestCase()
{
    qputenv("PATH", path);
}

int TestBluetoothDetails::check(BluetoothDetails& details)
{
    QSignalSpy checked(&details, &BluetoothDetails::versionChecked);
    details.checkVersion();
    // Both conditions are needed: the signal may come while the process is still being wound up. A
    // timeout gives -1, which no count can equal.
    if (!waitFor([&] { return checked.count() > 0 && !details.isChecking(); }, 10000))
        return -1;
    // Whatever the finished process still sends has arrived.
    QCoreApplication::processEvents();
    // The extra time lets a second versionChecked show up in the count returned.
    pause(20);
    return checked.count();
}

void TestBluetoothDetails::checks_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("ending");
    QTest::addColumn<int>("version");
    // This line also holds the word "Version:" with a number, and it must not be taken for the LMP
    // version.
    const QByteArray header = "Bluetooth:\n\n      Apple Bluetooth Software Version: 8.0.5\n";
    QTest::newRow("hex version") << header + "      LMP Version: 0x9\n"
                                 << QByteArray("exit 0") << 9;
    QTest::newRow("version with its number") << header + "      LMP Version: 5.0 (0xa)\n"
                                             << QByteArray("exit 0") << 10;
    // The first line lacks the space in the label and the second has no hexadecimal number. The
    // third matches, with a tab and a capital digit, and 0xB gives 11; the later 0x6 no longer
    // counts.
    QTest::newRow("lines passed over")
        << header + "      LMPVersion: 0x7\n      LMP Version: 4.2\n      LMP Version:\t0xB\n"
                    "      LMP Version: 0x6\n"
        << QByteArray("exit 0") << 11;
    // The first hexadecimal number of the line is taken even when it stands before the label: 3,
    // not 5.
    QTest::newRow("hex before the label")
        << QByteArray("0x3 LMP Version: 0x5\n") << QByteArray("exit 0") << 3;
    QTest::newRow("no version line") << header << QByteArray("exit 0") << -1;
    QTest::newRow("empty output") << QByteArray() << QByteArray("exit 0") << -1;
    // The output holds a valid version, so only the exit code can lead to -1.
    QTest::newRow("exit code 1") << header + "      LMP Version: 0x9\n"
                                 << QByteArray("exit 1") << -1;
    // The shell kills itself after printing, which ends the process by a signal and not with an
    // exit code.
    QTest::newRow("crash") << header + "      LMP Version: 0x9\n"
                           << QByteArray("kill -KILL $$") << -1;
}

void TestBluetoothDetails::checks()
{
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, ending);
    QFETCH(int, version);
    writeTool(folder.path(), output, ending);
    QFile::remove(folder.path() + "/arguments.txt");
    BluetoothDetails details;
    QCOMPARE(details.getVersion(), -1);
    QCOMPARE(check(details), 1);
    QCOMPARE(details.getVersion(), version);
    QFile arguments(folder.path() + "/arguments.txt");
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    // Comparing the whole file checks the arguments and also that the tool ran once.
    QCOMPARE(arguments.readAll(), QByteArray("-detailLevel full SPBluetoothDataType\n"));
}

void TestBluetoothDetails::noTool()
{
    QTemporaryDir empty;
    qputenv("PATH", empty.path().toLocal8Bit());
    BluetoothDetails details;
    // The result is kept and PATH restored before anything is compared: a failing QCOMPARE returns
    // at once and would leave the later tests with the empty folder as their path.
    const int checks = check(details);
    qputenv("PATH", folder.path().toLocal8Bit() + ":" + path);
    QCOMPARE(checks, 1);
    QCOMPARE(details.getVersion(), -1);
}

void TestBluetoothDetails::checkWhileRunningIsLeftAlone()
{
    // The sleep keeps the first process alive while the second checkVersion() arrives.
    writeTool(folder.path(), "LMP Version: 0x8\n", "sleep 0.3");
    QFile::remove(folder.path() + "/arguments.txt");
    BluetoothDetails details;
    QSignalSpy checked(&details, &BluetoothDetails::versionChecked);
    details.checkVersion();
    details.checkVersion();
    QVERIFY(waitFor([&] { return checked.count() > 0 && !details.isChecking(); }, 10000));
    pause(20);
    QCOMPARE(checked.count(), 1);
    QCOMPARE(details.getVersion(), 8);
    QFile arguments(folder.path() + "/arguments.txt");
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    // One line of arguments means one start of the tool, so the second call neither queued nor
    // replaced a check.
    QCOMPARE(arguments.readAll().count('\n'), 1);
}

void TestBluetoothDetails::laterCheckWithoutVersionKeepsTheOldOne()
{
    writeTool(folder.path(), "LMP Version: 0xc\n", "exit 0");
    BluetoothDetails details;
    QCOMPARE(check(details), 1);
    QCOMPARE(details.getVersion(), 12);
    // The tool succeeds but names no version: the check is still reported once, and 12 from the
    // first run stays.
    writeTool(folder.path(), "nothing\n", "exit 0");
    QCOMPARE(check(details), 1);
    QCOMPARE(details.getVersion(), 12);
}

QTEST_GUILESS_MAIN(TestBluetoothDetails)
#include "tst_bluetoothdetails.moc"
