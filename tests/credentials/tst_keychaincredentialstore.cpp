// The keyring store against a real Secret Service: a private session bus with a keyring
// daemon unlocked by a throw-away password and a temporary home, written and read back by
// separate processes; and without any bus, where every call fails at once and nothing is
// written anywhere.
#include "keychaincredentialstore.h"
#include "keyringsession.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

using Status = CredentialStore::Status;

namespace {

// Set before anything opens a bus connection or the settings store: a bus address that
// leads nowhere, no display to start one from, and a private home for any file.
QTemporaryDir* noBusHome = nullptr;

} // namespace

class TestKeychainCredentialStore : public QObject
{
    Q_OBJECT
private slots:
    void roundTripThroughTheKeyringAcrossProcesses();
    void withoutABusAnswersAtOnceAndWritesNothing();
    void storeGoneBeforeTheServiceAnswers();
};

void TestKeychainCredentialStore::roundTripThroughTheKeyringAcrossProcesses()
{
    KeyringSession home;
    QVERIFY(home.isValid());
    const QString first = QStringLiteral("eyJ0.first-Tökén_") + QUuid::createUuid().toString(QUuid::Id128);
    const QString second = QStringLiteral("second value ") + QUuid::createUuid().toString(QUuid::Id128);
    QProcessEnvironment& environment = home.environment();
    environment.insert(QStringLiteral("PROBE"), QStringLiteral(VELDA_CREDENTIAL_PROBE));
    environment.insert(QStringLiteral("FIRST"), first);
    environment.insert(QStringLiteral("SECOND"), second);
    // Each probe line is a process of its own; an absent entry exits 1.
    const QString script = QStringLiteral(
        "\"$PROBE\" read Account/Key\n"
        "\"$PROBE\" write Account/Key \"$FIRST\"\n"
        "\"$PROBE\" read Account/Key\n"
        "\"$PROBE\" write Account/Key \"$SECOND\"\n"
        "\"$PROBE\" write Account/Password \"$FIRST\"\n"
        "\"$PROBE\" read Account/Key\n"
        "\"$PROBE\" remove Account/Key\n"
        "\"$PROBE\" read Account/Key\n"
        "\"$PROBE\" read Account/Password\n");
    QProcess session;
    home.start(session, script);
    QVERIFY2(session.waitForStarted(10000), qPrintable(session.errorString()));
    QVERIFY(session.waitForFinished(90000));
    const QString errors = QString::fromLocal8Bit(session.readAllStandardError());
    QCOMPARE(session.exitCode(), 0);
    const QStringList lines =
        QString::fromUtf8(session.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList expected{QStringLiteral("absent"),
                               QStringLiteral("ok"),
                               QStringLiteral("ok ") + first,
                               QStringLiteral("ok"),
                               QStringLiteral("ok"),
                               QStringLiteral("ok ") + second,
                               QStringLiteral("ok"),
                               QStringLiteral("absent"),
                               QStringLiteral("ok ") + first};
    if (lines != expected)
        qWarning("session errors: %s", qPrintable(errors));
    QCOMPARE(lines, expected);
    QVERIFY2(!errors.contains(QLatin1String("Sanitizer")), qPrintable(errors));
    // The keyring keeps its entries encrypted; nothing holds them in clear.
    QCOMPARE(fileHolding(home.path(), first.toUtf8()), QString());
    QCOMPARE(fileHolding(home.path(), second.toUtf8()), QString());
}

void TestKeychainCredentialStore::withoutABusAnswersAtOnceAndWritesNothing()
{
    KeychainCredentialStore store(QStringLiteral("velda-credential-test"));
    const QString secret = QStringLiteral("never-stored-") + QUuid::createUuid().toString(QUuid::Id128);
    QList<Status> statuses;
    bool insideCall = true;
    QElapsedTimer clock;
    clock.start();
    store.write(QStringLiteral("Account/Password"), secret, this, [&](Status status) {
        QVERIFY(!insideCall);
        statuses.append(status);
    });
    store.read(QStringLiteral("Account/Password"), this, [&](Status status, const QString& value) {
        QVERIFY(!insideCall);
        QVERIFY(value.isEmpty());
        statuses.append(status);
    });
    store.remove(QStringLiteral("Account/Password"), this, [&](Status status) {
        QVERIFY(!insideCall);
        statuses.append(status);
    });
    insideCall = false;
    QTRY_COMPARE_WITH_TIMEOUT(statuses.size(), 3, 10000);
    // Well before the store's own limit for a service that does not answer.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(statuses.value(0), Status::Failed);
    QVERIFY(statuses.value(1) != Status::Ok);
    QVERIFY(statuses.value(2) != Status::Ok);
    QCOMPARE(fileHolding(noBusHome->path(), secret.toUtf8()), QString());
    QCOMPARE(fileHolding(qEnvironmentVariable("XDG_CONFIG_HOME"), secret.toUtf8()), QString());
}

// The store goes while its jobs wait for a bus that accepted the connection but has not
// answered; when the bus gives up, nothing is called back into freed objects, and nothing of
// the store is answered.
void TestKeychainCredentialStore::storeGoneBeforeTheServiceAnswers()
{
    QTemporaryDir busHome;
    QLocalServer silentBus;
    QVERIFY(silentBus.listen(busHome.filePath(QStringLiteral("bus"))));
    QList<QLocalSocket*> peers;
    connect(&silentBus, &QLocalServer::newConnection, this,
            [&] { peers.append(silentBus.nextPendingConnection()); });
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + silentBus.fullServerName().toUtf8());
    int answers = 0;
    {
        KeychainCredentialStore store(QStringLiteral("velda-credential-test"));
        store.read(QStringLiteral("Account/Key"), this, [&](Status, const QString&) { ++answers; });
        // The job has reached the bus and waits for it.
        QTRY_VERIFY_WITH_TIMEOUT(!peers.isEmpty(), 5000);
        QTest::qWait(100);
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    for (QLocalSocket* peer : peers)
        peer->abort();
    // Long enough for the bus failure to come back through the event loop.
    QTest::qWait(1000);
    QCOMPARE(answers, 0);
}

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    noBusHome = &home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + home.path() + "/no-bus").toUtf8());
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velda-credential-test"));
    TestKeychainCredentialStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keychaincredentialstore.moc"
