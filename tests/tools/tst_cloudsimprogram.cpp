// velda-cloudsim as a user runs it: it writes a station configuration that points at itself,
// prints the line that exports it, serves over TLS with the CA named there, logs each request
// without its secrets, and takes its commands on standard input.
#include "cloudsimconfig.h"
#include "tst_cloudsimclient.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Runs the built program as a child process and reaches it through its standard streams, the files
// it writes and its HTTPS port. No server object lives in the test, so what is checked is what a
// user would see.
class TestCloudSimProgram : public QObject
{
    Q_OBJECT
private slots:
    void servesWhatItsConfigurationSays_data();
    void servesWhatItsConfigurationSays();
    void refusesBadChoices_data();
    void refusesBadChoices();
};

namespace {

// The next line of the program's output (waiting for it), trimmed; empty after limitMs.
QString nextLine(QProcess& program, int limitMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    // Output arrives in chunks that may end in the middle of a line, so one readyRead is not
    // enough; the loop polls in steps of 100 ms until a whole line is buffered.
    while (!program.canReadLine() && clock.elapsed() < limitMs)
        program.waitForReadyRead(100);
    return QString::fromUtf8(program.readLine()).trimmed();
}

// Reads lines until one contains text; that line, or empty after limitMs.
QString lineContaining(QProcess& program, const QString& text, int limitMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < limitMs) {
        // Passes on what is left of the limit, so many unrelated lines cannot stretch the total:
        // after 4990 of 5000 ms, 10 remain. The floor of 1 covers the limit running out just after
        // the loop's check. Lines without the text are consumed and are gone for later calls.
        const QString line = nextLine(program, int(qMax<qint64>(1, limitMs - clock.elapsed())));
        if (line.contains(text))
            return line;
    }
    return QString();
}

} // namespace

void TestCloudSimProgram::servesWhatItsConfigurationSays_data()
{
    QTest::addColumn<bool>("verbose");
    QTest::newRow("quiet about secrets") << false;
    QTest::newRow("verbose") << true;
}

void TestCloudSimProgram::servesWhatItsConfigurationSays()
{
    QFETCH(bool, verbose);
    QTemporaryDir dir;
    const QString configPath = dir.filePath(QStringLiteral("station.conf"));
    QProcess program;
    QStringList arguments{"--config", configPath, "--template", QStringLiteral(VELDA_TEMPLATE),
                          "--password", "hunter2-secret"};
    if (verbose)
        arguments.append("--verbose");
    program.start(QStringLiteral(VELDA_CLOUDSIM_PROGRAM), arguments);
    QVERIFY(program.waitForStarted(5000));
    // A failed check returns from the function at once, so the child is stopped here rather than
    // at the end. The guard is declared after the process and the directory, and is therefore
    // destroyed first: the program has ended before its files are removed.
    const auto stop = qScopeGuard([&] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    });
    const QString serving = nextLine(program);
    QVERIFY2(serving.startsWith(QStringLiteral("serving https://127.0.0.1:")), qPrintable(serving));
    QCOMPARE(nextLine(program), QStringLiteral("export VELDA_CONFIG=") + configPath);

    // Read after the two start lines, which announce that the file is in place. No port was given
    // on the command line, so the address has to be learned from here.
    QSettings written(configPath, QSettings::IniFormat);
    const QString base = written.value("cloud/baseAddress").toString();
    QCOMPARE(QStringLiteral("serving ") + base, serving);
    // The template's other groups come along; its cloud names are the ones served.
    QVERIFY(!written.value("firmware/keyRecipe").toString().isEmpty());
    // Loaded from the written file, so the signature header, signing and paths used below come
    // from what a station would read.
    const CloudSimConfig config = CloudSimConfig::fromStationConfig(configPath);
    QCOMPARE(config.endpoints, CloudSimConfig::fromStationConfig(QStringLiteral(VELDA_TEMPLATE)).endpoints);
    QFile caFile(written.value("cloud/caCertificates").toString());
    QVERIFY(caFile.open(QIODevice::ReadOnly));
    // The client trusts just the authority named in the configuration, so the 200 below also
    // proves that the served certificate chains to it.
    CloudSimClient client(QSslCertificate::fromData(caFile.readAll(), QSsl::Pem));

    const QUrl login(base + config.pathOf(QStringLiteral("LOGIN")));
    const QList<QPair<QString, QString>> form{{QStringLiteral("email"), QStringLiteral("me@example.com")},
                                              {QStringLiteral("pswd"), QStringLiteral("hunter2-secret")}};
    const CloudReplyResult signedIn = CloudSimClient::wait(client.send(config, login, form));
    QCOMPARE(signedIn.status, 200);
    const QString token = QJsonDocument::fromJson(signedIn.body).object().value("JWT").toString();
    QVERIFY(!token.isEmpty());
    QString logged = nextLine(program);
    QVERIFY2(logged.contains(QStringLiteral("LOGIN")) && logged.contains(QStringLiteral("-> 200"))
                 && logged.contains(QStringLiteral("signature ok")),
             qPrintable(logged));
    // Verbose prints the headers, form and body; otherwise nothing of them.
    QByteArray rest;
    // The answer to this command marks the end of the login's output: once "request(s)" has
    // arrived, whatever the login printed before it is in rest as well. Without such a marker, the
    // absence of the password could merely mean that it had not been printed yet.
    program.write("log\n");
    QElapsedTimer clock;
    clock.start();
    while (!rest.contains("request(s)") && clock.elapsed() < 5000) {
        program.waitForReadyRead(100);
        rest += program.readAllStandardOutput();
    }
    QVERIFY(rest.contains("1 request(s), at most 1 open at once"));
    // Checks both directions: the password must appear with --verbose and must be absent without
    // it. The summary line read before is held to the stricter rule in both rows.
    QCOMPARE(rest.contains("hunter2-secret"), verbose);
    QVERIFY(!logged.contains(QStringLiteral("hunter2")));

    program.write("fail LOGIN status 500\n");
    // Waiting for the acknowledgement makes sure that the failure is set before the next login is
    // sent; command and request travel by different channels and could otherwise overtake each
    // other.
    QVERIFY(!lineContaining(program, QStringLiteral("LOGIN: status_500 from request 1 on, 1 time(s)")).isEmpty());
    QCOMPARE(CloudSimClient::wait(client.send(config, login, form)).status, 500);
    QVERIFY(!lineContaining(program, QStringLiteral("-> 500 [status_500]")).isEmpty());
    // An unknown command is answered and does not end the program, as the quit after it shows.
    program.write("bogus\n");
    QVERIFY(!lineContaining(program, QStringLiteral("unknown command; try help")).isEmpty());

    program.write("quit\n");
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardError(), QByteArray());
}

void TestCloudSimProgram::refusesBadChoices_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("not a loopback address") << QStringList{"--address", "192.0.2.1"}
                                            << QByteArray("only a 127.x.y.z address");
    // The largest TCP port is 65535.
    QTest::newRow("port") << QStringList{"--port", "70000"} << QByteArray("bad address or port");
    QTest::newRow("template") << QStringList{"--template", "/nonexistent/velda.conf"}
                              << QByteArray("cannot read the template");
}

void TestCloudSimProgram::refusesBadChoices()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    QProcess program;
    program.start(QStringLiteral(VELDA_CLOUDSIM_PROGRAM), arguments);
    // A program that accepted the bad choice would go on serving, and this wait would run out and
    // fail the test.
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 2);
    const QByteArray error = program.readAllStandardError();
    QVERIFY2(error.contains(message), error.constData());
}

QTEST_GUILESS_MAIN(TestCloudSimProgram)
#include "tst_cloudsimprogram.moc"
