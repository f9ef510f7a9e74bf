// The user account with the real platform keyring: one process signs in by e-mail, a second
// one restores the session from the keyring and signs in silently with the stored password.
// Both run on a private session bus with a keyring daemon unlocked by a throw-away password
// and a temporary home.
#include "applicationidentity.h"
#include "cloudlink.h"
#include "keyringsession.h"
#include "waitfor.h"

#include <QProcess>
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
    KeyringSession home;
    QVERIFY(home.isValid());
    const QString config = home.filePath(QStringLiteral("velda.conf"));
    QVERIFY(standIn.server().writeStationConfig(config));
    const QString password = QStringLiteral("kr-") + QUuid::createUuid().toString(QUuid::Id128);
    standIn.server().account().password = password;
    standIn.server().account().nick = QStringLiteral("Key_Ring-");
    standIn.server().account().tokenForm = TokenForm::UrlAlphabet;

    QProcessEnvironment& environment = home.environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("PROBE"), QStringLiteral(VELDA_ACCOUNT_PROBE));
    environment.insert(QStringLiteral("CONFIG"), config);
    environment.insert(QStringLiteral("ACCOUNT_PASSWORD"), password);
    const QString script = QStringLiteral(
        "\"$PROBE\" \"$CONFIG\" signin pilot@example.org \"$ACCOUNT_PASSWORD\" || exit 1\n"
        "\"$PROBE\" \"$CONFIG\" restore || exit 2\n");
    QProcess session;
    home.start(session, script);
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
