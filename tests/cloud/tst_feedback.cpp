#include "accountrig.h"
#include "applicationidentity.h"
#include "feedback.h"
#include "guitestmain.h"
#include "waitfor.h"

#include <QSettings>
#include <QTcpServer>

// Feedback through the real queue and transport against the cloud stand-in, signed in through
// the stand-in's sign-in answer: the form on the wire, one feedback at a time, the answers and
// what they are reported as, the renewed sign-in after an expired session, and a sign-out while
// a feedback waits.
class TestFeedback : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void formOnTheWire_data();
    void formOnTheWire();
    void secondSendWhileOneWaitsIsIgnored();
    void answers_data();
    void answers();
    void unreachableServerIsNoConnection();
    void expiredSessionIsRenewedAndTheFeedbackRepeated();
    void signOutWhileAFeedbackWaitsLetsTheNextOneGo();

private:
    CloudStandIn standIn;
    std::unique_ptr<MemoryCredentialStore> store;
};

namespace {

// The account and the feedback as the application object builds them, with a record of what
// the feedback reports ("sendSuccess", "sendFailure 500") and asks of the queue.
struct FeedbackRig
{
    // Members are built in declaration order, so accounts already exists when its queue is handed
    // to feedback.
    explicit FeedbackRig(MemoryCredentialStore& store)
        : accounts(store), feedback(&accounts.link().queue())
    {
        QObject::connect(&feedback, &Feedback::sendSuccess, &feedback,
                         [this] { seen << QStringLiteral("sendSuccess"); });
        QObject::connect(&feedback, &Feedback::sendFailure, &feedback, [this](int code) {
            seen << QStringLiteral("sendFailure %1").arg(code);
        });
        QObject::connect(&feedback, &Feedback::networkCommunicationRequest, &feedback,
                         [this](const Post& post) { requests << post; });
    }

    bool signIn()
    {
        // Counting from the successes already recorded lets a test sign in twice: after one
        // earlier success, before is 1 and the wait ends only at the second.
        const int before = accounts.count(QStringLiteral("loginSuccess"));
        accounts.account().loginRequest(QStringLiteral("pilot@example.org"),
                                        QStringLiteral("pw-1"), QStringLiteral("L"));
        return waitFor([&] { return accounts.count(QStringLiteral("loginSuccess")) > before; },
                       20000);
    }
    bool waitForSignals(int count, int timeoutMs = 20000)
    {
        // The count is the total since the rig was built, not since the last wait, so a test's
        // second feedback is awaited with 2. Signals beyond the count also end the wait and are
        // caught by comparing the whole of seen.
        return waitFor([&] { return seen.size() >= count; }, timeoutMs);
    }

    AccountRig accounts;
    Feedback feedback; // after the queue it is connected to, so it goes first
    QStringList seen;
    QList<Post> requests;
};

using Form = QList<QPair<QString, QString>>;

} // namespace

void TestFeedback::initTestCase()
{
    QCoreApplication::setOrganizationName(organizationName());
    // A QSettings built without arguments uses these two names, which makes it the same store that
    // init() clears before each test.
    QCoreApplication::setApplicationName(applicationName());
    registerCloudTypes();
    QString error;
    QVERIFY2(standIn.start(&error), qPrintable(error));
}

void TestFeedback::init()
{
    standIn.reset();
    resetAccounts(standIn.server());
    QSettings(organizationName(), applicationName()).clear();
    QVERIFY(standIn.installStationConfiguration().isValid());
    // Each test starts with a new store. The rig keeps to the test function's scope, so it is gone
    // before cleanup() drops the store it was built on.
    store = std::make_unique<MemoryCredentialStore>();
}

void TestFeedback::cleanup()
{
    store.reset();
    CloudConfiguration::install(CloudConfiguration());
}

void TestFeedback::formOnTheWire_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Form>("form");
    // Base64 turns three bytes into four characters, and a last group of one byte gives two
    // characters once the padding is dropped: "a" is "YQ==" and goes out as "YQ".
    QTest::newRow("one character: two Base64 characters")
        << QStringLiteral("a") << Form{{"source", "2"}, {"content", "YQ"}};
    QTest::newRow("three characters: four, a plus among them")
        << QStringLiteral("~~~") << Form{{"source", "2"}, {"content", "fn5+"}};
    // The accented letter takes two bytes in UTF-8, so the six characters are seven bytes: two
    // full groups and one byte over, 4 + 4 + 2 = 10 characters.
    QTest::newRow("UTF-8 bytes, a slash among them")
        << QStringLiteral("ok?> \u00e9") << Form{{"source", "2"}, {"content", "b2s/PiDDqQ"}};
    QTest::newRow("two lines")
        << QStringLiteral("Trigger sticks\nafter 3 shots")
        << Form{{"source", "2"}, {"content", "VHJpZ2dlciBzdGlja3MKYWZ0ZXIgMyBzaG90cw"}};
    QTest::newRow("empty text: no content") << QString() << Form{{"source", "2"}};
}

void TestFeedback::formOnTheWire()
{
    QFETCH(QString, text);
    QFETCH(Form, form);
    FeedbackRig rig(*store);
    QVERIFY(rig.signIn());
    rig.feedback.send(text);
    QVERIFY(rig.waitForSignals(1));
    QCOMPARE(rig.seen, QStringList{"sendSuccess"});
    QCOMPARE(rig.requests.size(), 1);
    QCOMPARE(rig.requests.first().networkOperation, NetworkOperation::NONE);
    QCOMPARE(rig.requests.first().timeout, 10000);

    const QList<CloudRequestRecord> sent = standIn.server().log().requests(QStringLiteral("FEEDBACK"));
    QCOMPARE(sent.size(), 1);
    // The list comparison covers order as well, so source has to come before content, and for the
    // empty text no content field may appear at all, not even an empty one.
    QCOMPARE(sent.first().form, form);
    QVERIFY(sent.first().signatureValid);
    // The token must be the newest one issued, which ties the request to the sign-in made just
    // before.
    QCOMPARE(sent.first().bearerToken.toLatin1(), standIn.server().issuedTokens().last());
    // No padding: the body holds no encoded "=".
    QVERIFY(!sent.first().body.contains("%3D"));
}

void TestFeedback::secondSendWhileOneWaitsIsIgnored()
{
    FeedbackRig rig(*store);
    QVERIFY(rig.signIn());
    rig.feedback.send(QStringLiteral("first"));
    // Both calls run without returning to the event loop, so no answer to the first can have been
    // handled yet.
    rig.feedback.send(QStringLiteral("second"));
    QVERIFY(rig.waitForSignals(1));
    QCOMPARE(rig.seen, QStringList{"sendSuccess"});
    QCOMPARE(rig.requests.size(), 1);
    const QList<CloudRequestRecord> sent = standIn.server().log().requests(QStringLiteral("FEEDBACK"));
    QCOMPARE(sent.size(), 1);
    // "Zmlyc3Q" is "first": the waiting text is kept and the later one is dropped, neither
    // replacing it nor being queued behind it.
    QCOMPARE(sent.first().formValue(QStringLiteral("content")), QStringLiteral("Zmlyc3Q"));

    // Answered: the next press sends again.
    rig.feedback.send(QStringLiteral("second"));
    QVERIFY(rig.waitForSignals(2));
    QCOMPARE(rig.seen, QStringList({"sendSuccess", "sendSuccess"}));
    QCOMPARE(standIn.server().log().count(QStringLiteral("FEEDBACK")), 2);
}

void TestFeedback::answers_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reported");
    QTest::newRow("200") << QString() << 200 << QStringLiteral("sendSuccess");
    QTest::newRow("201 is not success") << QString() << 201 << QStringLiteral("sendFailure 201");
    // Rows with a mode carry -1 as status because answers() reads the status only when the mode is
    // empty.
    QTest::newRow("500") << QStringLiteral("status_500") << -1 << QStringLiteral("sendFailure 500");
    QTest::newRow("connection closed before an answer")
        << QStringLiteral("cut_before_status") << -1 << QStringLiteral("sendFailure -1");
}

void TestFeedback::answers()
{
    QFETCH(QString, mode);
    QFETCH(int, status);
    QFETCH(QString, reported);
    FeedbackRig rig(*store);
    QVERIFY(rig.signIn());
    CloudScript& script = standIn.server().script();
    if (!mode.isEmpty()) {
        bool known = false;
        const CloudFailureMode::Value value = cloudFailureModeFromName(mode, &known);
        QVERIFY(known);
        // The network layer sends a request again by itself after a connection closed before
        // any answer; every one of them is cut.
        script.fail(QStringLiteral("FEEDBACK"), value, 1, -1);
    } else if (status != 200) {
        script.answer(QStringLiteral("FEEDBACK"), status, "{}");
    }
    rig.feedback.send(QStringLiteral("hello"));
    QVERIFY(rig.waitForSignals(1));
    QCOMPARE(rig.seen, QStringList{reported});
    // A failure leaves nothing waiting: the next feedback goes out and is answered.
    script.clear();
    rig.feedback.send(QStringLiteral("again"));
    QVERIFY(rig.waitForSignals(2));
    QCOMPARE(rig.seen.last(), QStringLiteral("sendSuccess"));
    QCOMPARE(rig.requests.size(), 2);
}

void TestFeedback::unreachableServerIsNoConnection()
{
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress(QHostAddress::LocalHost)));
    // The system picks a free port for the listener. It has to be read before close(), after which
    // serverPort() returns 0; with the listener gone, a connection to that port finds nobody.
    const quint16 port = closed.serverPort();
    closed.close();
    // Replaces the address installed by init(), and has to come before the rig is built and the
    // feedback sent. No sign-in is made, as it would go to the same dead port.
    QVERIFY(standIn.installStationConfiguration(
                    QStringLiteral("https://127.0.0.1:%1/api").arg(port)).isValid());
    FeedbackRig rig(*store);
    rig.feedback.send(QStringLiteral("hello"));
    QVERIFY(rig.waitForSignals(1));
    QCOMPARE(rig.seen, QStringList{"sendFailure -1"});
}

void TestFeedback::expiredSessionIsRenewedAndTheFeedbackRepeated()
{
    CloudServer& server = standIn.server();
    FeedbackRig rig(*store);
    QVERIFY(rig.signIn());
    server.expireIssuedTokens();
    // Drops the first sign-in from the log, so the LOGIN found below can only be the renewal.
    server.log().clear();
    rig.feedback.send(QStringLiteral("hello"));
    QVERIFY(rig.waitForSignals(1));
    // Whatever else might come is already on its way once the queue is idle again.
    QVERIFY(waitFor([&] { return server.log().count(QStringLiteral("FEEDBACK")) == 2; }, 5000));
    QCOMPARE(server.log().kinds(), QStringList({"FEEDBACK", "LOGIN", "FEEDBACK"}));
    QCOMPARE(rig.seen, QStringList{"sendSuccess"});
    // One request from Feedback but two on the wire: the repeat is made below it, and the 410 in
    // between is never reported as a failure.
    QCOMPARE(rig.requests.size(), 1);
    const QList<CloudRequestRecord> sent = server.log().requests(QStringLiteral("FEEDBACK"));
    QCOMPARE(sent.at(0).status, 410);
    QCOMPARE(sent.at(1).status, 200);
    QCOMPARE(sent.at(1).form, sent.at(0).form);
    QCOMPARE(sent.at(1).bearerToken.toLatin1(), server.issuedTokens().last());
    QVERIFY(sent.at(1).bearerToken != sent.at(0).bearerToken);
    QVERIFY(rig.accounts.account().isLogged());
}

void TestFeedback::signOutWhileAFeedbackWaitsLetsTheNextOneGo()
{
    CloudServer& server = standIn.server();
    FeedbackRig rig(*store);
    QVERIFY(rig.signIn());
    server.script().fail(QStringLiteral("FEEDBACK"), CloudFailureMode::Slow).delayMs = 1500;
    rig.feedback.send(QStringLiteral("first"));
    // The sign-out must come after the first feedback has reached the server and before its
    // answer, which the 1500 ms delay holds back.
    QVERIFY(waitFor([&] { return server.log().count(QStringLiteral("FEEDBACK")) == 1; }, 10000));
    rig.accounts.account().logoutRequest(false);
    QVERIFY(rig.accounts.waitForEvent(QStringLiteral("logoutSuccess false")));

    QVERIFY(rig.signIn());
    rig.feedback.send(QStringLiteral("second"));
    QVERIFY(waitFor([&] { return server.log().count(QStringLiteral("FEEDBACK")) == 2; }, 10000));
    QCOMPARE(server.log().requests(QStringLiteral("FEEDBACK")).last().formValue(
                     QStringLiteral("content")),
             QStringLiteral("c2Vjb25k"));
    QVERIFY(rig.waitForSignals(1));
    // The first one's late answer is not taken for the second's, nor reported at all.
    QVERIFY(waitFor([&] {
        // The record is logged on arrival and shows 200 only later, so this waits for the delayed
        // answer itself.
        return server.log().requests(QStringLiteral("FEEDBACK")).first().status == 200;
    }, 10000));
    // Leaves time for a wrongly reported late answer to show up as a second entry in seen.
    pause(300);
    QCOMPARE(rig.seen, QStringList{"sendSuccess"});
    QCOMPARE(rig.requests.size(), 2);
}

VELDA_GUI_TEST_MAIN(TestFeedback)
#include "tst_feedback.moc"
