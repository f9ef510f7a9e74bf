// The user account with the real platform keyring: one process signs in by e-mail, a second
// one restores the session from the keyring and signs in silently with the stored password.
// Both run on a private session bus with a keyring daemon unlocked by a throw-away password
// and a temporary home.
#include "applicationidentity.h"
#include "cloudlink.h"
#include "waitfor.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

class TestAccountKeyring : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void signInThenRestoreInASecondProcess();

private:
    CloudStandIn standIn;
};

void TestAccountKeyring::initTestCase()
{
    registerCloudTypes();
    QString error;
    QVERIFY2(standIn.start(&error), qPrintable(error));
}

void TestAccountKeyring::signInThenRestoreInASecondProcess()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("run")));
    QFile::setPermissions(home.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString config = home.filePath(QStringLiteral("velda.conf"));
    QVERIFY(standIn.server().writeStationConfig(config));
    const QString password = QStringLiteral("kr-") + QUuid::createUuid().toString(QUuid::Id128);
    standIn.server().account().password = password;
    standIn.server().account().nick = QStringLiteral("Key_Ring-");
    standIn.server().account().tokenForm = TokenForm::UrlAlphabet;

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("KEYRING_PASSWORD"), QUuid::createUuid().toString());
    environment.insert(QStringLiteral("PROBE"), QStringLiteral(VELDA_ACCOUNT_PROBE));
    environment.insert(QStringLiteral("CONFIG"), config);
    environment.insert(QStringLiteral("ACCOUNT_PASSWORD"), password);
    const QString script = QStringLiteral(
        "printf %s \"$KEYRING_PASSWORD\" | gnome-keyring-daemon --unlock --components=secrets "
        ">/dev/null || exit 9\n"
        "\"$PROBE\" \"$CONFIG\" signin pilot@example.org \"$ACCOUNT_PASSWORD\" || exit 1\n"
        "\"$PROBE\" \"$CONFIG\" restore || exit 2\n");
    QProcess session;
    session.setProcessEnvironment(environment);
    session.setProcessChannelMode(QProcess::SeparateChannels);
    session.start(QStringLiteral("dbus-run-session"), {QStringLiteral("--"), QStringLiteral("sh"),
                                                      QStringLiteral("-c"), script});
    QVERIFY2(session.waitForStarted(10000), qPrintable(session.errorString()));
    // The stand-in answers from this thread's event loop meanwhile.
    QVERIFY(waitFor([&] { return session.state() == QProcess::NotRunning; }, 120000));
    const QString errors = QString::fromLocal8Bit(session.readAllStandardError());
    const QStringList lines =
        QString::fromUtf8(session.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(session.exitCode() == 0, qPrintable(lines.join(" | ") + " / " + errors));
    QCOMPARE(lines, QStringList({"signed in", "restored pilot@example.org"}));
    // The second process signed in with what the first stored.
    const QList<CloudRequestRecord> logins = standIn.server().log().requests(QStringLiteral("LOGIN"));
    QCOMPARE(logins.size(), 2);
    QCOMPARE(logins.at(1).formValue(QStringLiteral("email")), QStringLiteral("pilot@example.org"));
    QCOMPARE(logins.at(1).formValue(QStringLiteral("pswd")), password);
    // The restored session's first request carried the stored token.
    QCOMPARE(logins.at(1).bearerToken.toLatin1(), standIn.server().issuedTokens().first());
    QVERIFY2(!errors.contains(QLatin1String("Sanitizer")), qPrintable(errors));
}

QTEST_GUILESS_MAIN(TestAccountKeyring)
#include "tst_accountkeyring.moc"
