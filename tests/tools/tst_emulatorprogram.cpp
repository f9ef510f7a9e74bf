#include "lineclient.h"
#include "waitfor.h"

#include <QFileInfo>
#include <QProcess>
#include <QtTest>

// velda-emulator as a user runs it: it prints the port and the export line, answers on the
// port, takes its commands on standard input and removes the port when it ends.
class TestEmulatorProgram : public QObject
{
    Q_OBJECT
private slots:
    void servesThePortUntilQuit();
    void refusesUnknownChoices_data();
    void refusesUnknownChoices();
};

namespace {
QByteArray ask(LineClient& client, quint8 letter)
{
    const auto reply = client.exchange(letter, {}, 300);
    return reply && reply->letter == letter ? reply->payload : QByteArray("(no reply)");
}
} // namespace

void TestEmulatorProgram::servesThePortUntilQuit()
{
    QProcess program;
    program.start(QStringLiteral(VELDA_EMULATOR_PROGRAM),
                  {"--unit", "pelvar_v3", "--edition", "basic", "--serial", "PLV3B00042",
                   "--no-pacing", "--quiet"});
    QVERIFY(program.waitForStarted(5000));
    QVERIFY(waitFor(
        [&] {
            return program.canReadLine() && program.bytesAvailable() > 0 &&
                   program.peek(4096).count('\n') >= 2;
        },
        5000));
    const QString port = QString::fromUtf8(program.readLine()).trimmed();
    QCOMPARE(QString::fromUtf8(program.readLine()).trimmed(), "export VELDA_ADAPTER_PORTS=" + port);
    QVERIFY(QFileInfo::exists(port));

    LineClient client;
    QVERIFY(client.open(port));
    pause(50); // the unit boots after the program has started
    QCOMPARE(ask(client, 'v'), QByteArray("p0.6a"));
    QCOMPARE(ask(client, 'V'), QByteArray("z3.1B"));
    QCOMPARE(ask(client, 'G'), QByteArray("PLV3B00042"));
    program.write("unit out\n");
    pause(100);
    QCOMPARE(ask(client, 'V'), QByteArray("(no reply)"));
    program.write("unit in\n");
    pause(100);
    QCOMPARE(ask(client, 'V'), QByteArray("z3.1B"));

    program.write("quit\n");
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(port));
}

void TestEmulatorProgram::refusesUnknownChoices_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unit") << QStringList{"--unit", "orvik_v4"};
    QTest::newRow("edition") << QStringList{"--edition", "Expert"};
}

void TestEmulatorProgram::refusesUnknownChoices()
{
    QFETCH(QStringList, arguments);
    QProcess program;
    program.start(QStringLiteral(VELDA_EMULATOR_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitCode(), 2);
    QVERIFY(program.readAllStandardError().contains("unknown"));
}

QTEST_GUILESS_MAIN(TestEmulatorProgram)
#include "tst_emulatorprogram.moc"
