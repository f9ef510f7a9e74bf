/*
 * Starts the emulator program as a child process and works it from outside: commands go to its
 * standard input, results are read from its standard output, error output and exit code, and
 * frames travel over the port it announces. The first two output lines are the port and the export
 * line, so a test reads or skips them before anything else. Most checks of the text come after the
 * process has ended, when its output is complete.
 */
#include "lineclient.h"
#include "waitfor.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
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
    void firmwareCommands();
};

namespace {
QByteArray ask(LineClient& client, quint8 letter)
{
    // A missing reply and one with another letter give the same marker, so a test can compare for
    // silence as it does for a payload.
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
            // Reading a line does not wait for one, so both lines must be there first; peek counts
            // the line ends without consuming them.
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
    // The command is not acknowledged in a way the test reads, so the pause gives the program time
    // to act on it. After "unit in" the same pause also has to cover the unit's boot.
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
    // The test above passes "basic" in lower case; with its capital letter "Expert" is not
    // recognised.
    QTest::newRow("edition") << QStringList{"--edition", "Expert"};
}

void TestEmulatorProgram::refusesUnknownChoices()
{
    QFETCH(QStringList, arguments);
    QProcess program;
    program.start(QStringLiteral(VELDA_EMULATOR_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(5000));
    // A code of its own tells a refused argument from the 0 of a normal end.
    QCOMPARE(program.exitCode(), 2);
    QVERIFY(program.readAllStandardError().contains("unknown"));
}

// An offer names a readable, non-empty image for a device that is there; `firmware` tells what
// each device runs and holds.
void TestEmulatorProgram::firmwareCommands()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray image(256, '\x5a');
    QFile imageFile(folder.filePath("image.bin"));
    QVERIFY(imageFile.open(QIODevice::WriteOnly) && imageFile.write(image) == image.size());
    // Closing writes the buffered bytes out, so the child process finds the whole image.
    imageFile.close();
    QFile empty(folder.filePath("empty.bin"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();

    QProcess program;
    program.start(QStringLiteral(VELDA_EMULATOR_PROGRAM), {"--no-unit", "--no-pacing", "--quiet"});
    QVERIFY(program.waitForStarted(5000));
    // The first five offers are refused for different reasons, in this order: no unit is plugged
    // in, the device is unknown, the file is missing, the file is empty, no file is named. Only
    // the sixth is accepted.
    const QStringList commands{"offer unit 1.0 " + imageFile.fileName(),
                               "offer gadget 1.0 " + imageFile.fileName(),
                               "offer adapter 0.9 " + folder.filePath("missing.bin"),
                               "offer adapter 0.9 " + empty.fileName(),
                               "offer adapter 0.9",
                               "offer adapter 0.9 " + imageFile.fileName(),
                               "firmware",
                               "quit"};
    // The commands go in at once and are handled in order; the last line end is needed to complete
    // "quit".
    program.write((commands.join('\n') + '\n').toUtf8());
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitCode(), 0);
    const QStringList lines =
        QString::fromUtf8(program.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    const QString sha =
        QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex());
    // Skips the port and export lines. The adapter still reports 0.6 and no image after the offer
    // of 0.9, so an offer alone installs nothing.
    QCOMPARE(lines.mid(2), QStringList({"offered adapter 0.9: image 256 bytes sha256 " + sha,
                                        "firmware unit none", "firmware adapter 0.6 image none"}));
    const QStringList refused =
        QString::fromUtf8(program.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    // Each refusal repeats its command, so the list also proves that the order was kept and that
    // nothing else was complained about.
    QCOMPARE(refused, QStringList({"refused: " + commands.at(0), "refused: " + commands.at(1),
                                   "refused: " + commands.at(2), "refused: " + commands.at(3),
                                   "refused: " + commands.at(4)}));
}

QTEST_GUILESS_MAIN(TestEmulatorProgram)
#include "tst_emulatorprogram.moc"
