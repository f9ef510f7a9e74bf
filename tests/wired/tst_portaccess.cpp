#include "pseudoterminal.h"
#include "serialportmanager.h"
#include "waitfor.h"

#include <QProcess>
#include <QSerialPort>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

// A port this user may not open: the port scan, as the program runs it, in a process of its
// own whose user the system refuses the port (root, who may open anything, gives the process
// up for the unprivileged user "nobody" first). The test's process owns the pseudo-terminal
// and changes its permissions while the scan runs.
namespace {

const char scanArgument[] = "--scan-port";
constexpr uid_t unprivilegedId = 65534; // nobody

// Runs in the scanning process: gives up root, then scans for the named port until it opens
// (printing each scan's outcome on stdout) or 60 s pass.
int scanPort(int argc, char** argv, const char* port)
{
    if (geteuid() == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(unprivilegedId) != 0 ||
            setuid(unprivilegedId) != 0 || geteuid() == 0) {
            std::fprintf(stderr, "cannot give up root\n");
            return 4;
        }
        // The changed user makes the process undumpable; the leak checker of the sanitizer
        // build still has to inspect it.
        prctl(PR_SET_DUMPABLE, 1);
    }
    qputenv(SerialPortManager::adapterPortsVariable, port);
    QCoreApplication application(argc, argv);
    QThread thread;
    auto* manager = new SerialPortManager;
    manager->moveToThread(&thread);
    QObject::connect(&thread, &QThread::started, manager, &SerialPortManager::createTimers);
    QObject::connect(&thread, &QThread::finished, manager, &QObject::deleteLater);
    const auto print = [](const char* line) {
        std::fprintf(stdout, "%s\n", line);
        std::fflush(stdout);
    };
    QObject::connect(manager, &SerialPortManager::portNotAvailable, &application,
                     [print] { print("refused"); });
    QObject::connect(manager, &SerialPortManager::portConnected, &application, [print] {
        print("connected");
        QCoreApplication::quit();
    });
    thread.start();
    QMetaObject::invokeMethod(manager, "onSerialPortManagerStateChanged", Qt::QueuedConnection,
                              Q_ARG(bool, true));
    QTimer::singleShot(60000, &application, [] { QCoreApplication::exit(2); });
    const int code = application.exec();
    thread.quit();
    thread.wait();
    return code;
}

} // namespace

class TestPortAccess : public QObject
{
    Q_OBJECT
private slots:
    void refusalIsSaidOnceWithItsRemedy();
    void portHeldByAnotherProgramIsNoPermissionMatter();

private:
    // Starts the scanning process for the port.
    void startScan(QProcess& scan, const QString& port);
    // Waits for the scanning process to end, with the event loop running so that the
    // pseudo-terminal's peer keeps reading its side.
    static bool waitForExit(QProcess& scan);
    // Waits until the scanning process printed that line count times.
    bool waitForLines(QProcess& scan, QByteArray& output, const QByteArray& line, int count);
};

void TestPortAccess::startScan(QProcess& scan, const QString& port)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The unprivileged user cannot use the test's private runtime folder.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    scan.setProcessEnvironment(environment);
    scan.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(scanArgument), port});
}

bool TestPortAccess::waitForExit(QProcess& scan)
{
    return waitFor([&] { return scan.state() == QProcess::NotRunning; }, 30000);
}

bool TestPortAccess::waitForLines(QProcess& scan, QByteArray& output, const QByteArray& line,
                                  int count)
{
    return waitFor(
               [&] {
                   output += scan.readAllStandardOutput();
                   return output.count(line + '\n') >= count ||
                          scan.state() == QProcess::NotRunning;
               },
               30000) &&
           output.count(line + '\n') >= count;
}

// Every scan of a refused port reports it not available; the reason and the remedy are said
// once, not on every tick, and the scan opens the port as soon as it is allowed.
void TestPortAccess::refusalIsSaidOnceWithItsRemedy()
{
    PseudoTerminal terminal;
    QVERIFY(terminal.isOpen());
    const QByteArray path = QFile::encodeName(terminal.slavePath());
    QCOMPARE(chmod(path.constData(), 0), 0);

    QProcess scan;
    startScan(scan, terminal.slavePath());
    QByteArray output;
    const bool refused = waitForLines(scan, output, "refused", 4);
    QByteArray errors = scan.readAllStandardError();
    QVERIFY2(refused, output + errors);
    QCOMPARE(errors.count("cannot be opened"), 1);
    QVERIFY2(errors.contains("velda: the adapter port " + path + " cannot be opened"), errors);
    QVERIFY2(errors.contains("usermod -aG"), errors);
    QVERIFY2(errors.contains("0403:6015"), errors);
    QVERIFY2(errors.contains("ATTRS{idVendor}==\"0403\", ATTRS{idProduct}==\"6015\""), errors);

    // Allowed now: the next scan opens the port, and nothing more was said.
    QCOMPARE(chmod(path.constData(), 0666), 0);
    QVERIFY2(waitForLines(scan, output, "connected", 1), output);
    QVERIFY(waitForExit(scan));
    errors += scan.readAllStandardError();
    QCOMPARE(scan.exitCode(), 0);
    QCOMPARE(errors.count("cannot be opened"), 1);
}

// A port that another program holds open is refused too, but not for lack of permission: no
// advice about groups or udev rules.
void TestPortAccess::portHeldByAnotherProgramIsNoPermissionMatter()
{
    PseudoTerminal terminal;
    QVERIFY(terminal.isOpen());
    const QByteArray path = QFile::encodeName(terminal.slavePath());
    QCOMPARE(chmod(path.constData(), 0666), 0);
    QSerialPort holder(terminal.slavePath());
    QVERIFY2(holder.open(QIODevice::ReadWrite), qPrintable(holder.errorString()));

    QProcess scan;
    startScan(scan, terminal.slavePath());
    QByteArray output;
    const bool refused = waitForLines(scan, output, "refused", 3);
    const QByteArray errors = scan.readAllStandardError();
    QVERIFY2(refused, output + errors);
    QVERIFY2(!errors.contains("cannot be opened"), errors);

    holder.close();
    QVERIFY2(waitForLines(scan, output, "connected", 1), output);
    QVERIFY(waitForExit(scan));
    QCOMPARE(scan.exitCode(), 0);
}

int main(int argc, char** argv)
{
    if (argc >= 3 && qstrcmp(argv[1], scanArgument) == 0)
        return scanPort(argc, argv, argv[2]);
    QCoreApplication application(argc, argv);
    TestPortAccess test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_portaccess.moc"
