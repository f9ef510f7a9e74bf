// The pairing store with the real keyring: a private session bus with a keyring daemon
// unlocked by a throw-away password and a temporary home. A device paired in one process
// connects with its PIN in the next (a restart), and is forgotten with its PIN; no file holds
// the PIN in clear.
#include "keyringsession.h"

#include <QProcess>
#include <QUuid>
#include <QtTest>

class TestPairingKeyring : public QObject
{
    Q_OBJECT
private slots:
    void restartKeepsThePinInTheKeyring();
};

void TestPairingKeyring::restartKeepsThePinInTheKeyring()
{
    KeyringSession home;
    QVERIFY(home.isValid());
    // Six characters, unlikely anywhere by chance.
    const QString pin = QUuid::createUuid().toString(QUuid::Id128).left(6).toUpper();
    QProcessEnvironment& environment = home.environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("PROBE"), QStringLiteral(VELDA_PAIRING_PROBE));
    environment.insert(QStringLiteral("FOLDER"), home.filePath(QStringLiteral("data/app")));
    environment.insert(QStringLiteral("PIN"), pin);
    const QString script = QStringLiteral(
        "\"$PROBE\" \"$FOLDER\" pair 00:11:22:33:44:77 \"$PIN\"\n"
        "\"$PROBE\" \"$FOLDER\" connect 00:11:22:33:44:77\n"
        "\"$PROBE\" \"$FOLDER\" forget 00:11:22:33:44:77\n"
        "\"$PROBE\" \"$FOLDER\" connect 00:11:22:33:44:77\n");
    QProcess session;
    home.start(session, script);
    QVERIFY2(session.waitForStarted(10000), qPrintable(session.errorString()));
    QVERIFY(session.waitForFinished(120000));
    const QString errors = QString::fromLocal8Bit(session.readAllStandardError());
    const QStringList lines = QString::fromUtf8(session.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList expected{QStringLiteral("paired"), QStringLiteral("connect ") + pin,
                               QStringLiteral("forgotten"), QStringLiteral("refused")};
    if (lines != expected)
        qWarning("session errors: %s", qPrintable(errors));
    QCOMPARE(lines, expected);
    QVERIFY2(!errors.contains(QLatin1String("Sanitizer")), qPrintable(errors));
    QCOMPARE(fileHolding(home.path(), pin.toUtf8()), QString());
}

QTEST_GUILESS_MAIN(TestPairingKeyring)
#include "tst_pairingkeyring.moc"
