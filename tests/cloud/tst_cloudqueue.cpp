#include "applicationidentity.h"
#include "cloudaccount.h"
#include "cloudlink.h"
#include "waitfor.h"

#include <QSettings>
#include <QtTest>

// The request queue with the real transport against the cloud stand-in: one request in
// flight, the sign-in ahead of waiting requests, the blocks of an expired sign-in and of an
// account edit, logouts, and the closing report.
class TestCloudQueue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void oneRequestInFlight();
    void signInGoesRightBehindTheOneInFlight();
    void answers410_data();
    void answers410();
    void editBlock_data();
    void editBlock();
    void logoutInSlowSignInThenSignIn_data();
    void logoutInSlowSignInThenSignIn();
    void idleLogoutEmptiesTheQueue();
    void closingReportPassesTheBlocks_data();
    void closingReportPassesTheBlocks();
    void noneRequestSendsNothing();
    void applicationInfo();

private:
    // The address matters only where two accounts take part: it comes back in the token payload
    // and tells whose sign-in was used.
    static Post login(const QString& email = QStringLiteral("tester@example.com"));
    // Signs in through the link and waits for the answer.
    bool signIn(CloudLink& link);
    // Makes the queue's sign-in renewal answer as the user account does: with a sign-in.
    static void renewSignInOnRequest(CloudLink& link);
    int sentCount(Post::Request request) { return standIn.server().log().count(kindName(request)); }

    CloudStandIn standIn;
};

void TestCloudQueue::initTestCase()
{
    QCoreApplication::setOrganizationName(organizationName());
    QCoreApplication::setApplicationName(applicationName());
    registerCloudTypes();
    QString error;
    QVERIFY2(standIn.start(&error), qPrintable(error));
}

void TestCloudQueue::init()
{
    // The tests compare whole logs and count from the first entry, so nothing of the row before
    // may remain.
    standIn.reset();
    QSettings().clear();
    QVERIFY(standIn.installStationConfiguration().isValid());
}

void TestCloudQueue::cleanup()
{
    CloudConfiguration::install(CloudConfiguration());
}

Post TestCloudQueue::login(const QString& email)
{
    return makePost(Post::LOGIN, {{"email", email}, {"pswd", "pw"}});
}

bool TestCloudQueue::signIn(CloudLink& link)
{
    // Counting first lets the helper work on a link that already has replies. The last reply is
    // the sign-in's own only while no other request is pending.
    const int before = link.replies.size();
    link.request(login());
    return link.waitForReplies(before + 1) && link.replies.last().code == 200;
}

void TestCloudQueue::renewSignInOnRequest(CloudLink& link)
{
    // The link is also the context object, so the connection ends with it and the captured
    // reference cannot be used after its destruction. Tests that leave this out keep an expired
    // sign-in unresolved.
    QObject::connect(&link.queue(), &NetworkCommunicationManager::reloginRequest, &link,
                     [&link] { link.request(login()); });
}

void TestCloudQueue::oneRequestInFlight()
{
    // Every answer takes 150 ms, long enough for the three requests to overlap at the server if
    // the queue let more than one out. The open count of 1 below would then be exceeded.
    standIn.server().script().fail(QStringLiteral("*"), CloudFailureMode::Slow, 1, -1).delayMs =
        150;
    CloudLink link;
    link.request(makePost(Post::OEM_DATA, {{"oem_image_size", "1"}}));
    link.request(makePost(Post::CORDEX_FIRMWARE_INFO, {{"cordex_serial_number", "7"}}));
    link.request(makePost(Post::ECOSYSTEM_DATA));
    QVERIFY(link.waitForReplies(3));
    QCOMPARE(standIn.server().log().kinds(),
             QStringList({"OEM_DATA", "CORDEX_FIRMWARE_INFO", "ECOSYSTEM_DATA"}));
    QCOMPARE(standIn.server().log().maxOpenAtOnce(), 1);
    // Each next request leaves before the clients see the answer before it.
    QCOMPARE(link.events,
             QStringList({"send OEM_DATA", "send CORDEX_FIRMWARE_INFO", "reply OEM_DATA 200",
                          "send ECOSYSTEM_DATA", "reply CORDEX_FIRMWARE_INFO 200",
                          "reply ECOSYSTEM_DATA 200"}));
}

void TestCloudQueue::signInGoesRightBehindTheOneInFlight()
{
    // The 300 ms keep the first request open while the sign-in is queued, so there is both a
    // request in flight and one waiting to be overtaken.
    standIn.server()
        .script()
        .fail(kindName(Post::DEVICE_FIRMWARE_INFO), CloudFailureMode::Slow)
        .delayMs = 300;
    CloudLink link;
    link.request(makePost(Post::DEVICE_FIRMWARE_INFO, {{"device_serial_number", "1"}},
                          NetworkOperation::MOSFET));
    link.request(makePost(Post::OEM_DATA, {{"oem_image_size", "1"}}, NetworkOperation::WAVLET));
    // The sign-in is queued only after the first request has arrived. Queued earlier, it could
    // find nothing in flight, and the order below would no longer be the one under test.
    QVERIFY(waitFor([&] { return standIn.server().log().size() == 1; }, 10000));
    link.request(login());
    QVERIFY(link.waitForReplies(3));
    QCOMPARE(standIn.server().log().kinds(),
             QStringList({"DEVICE_FIRMWARE_INFO", "LOGIN", "OEM_DATA"}));
    // Tags must follow their own requests although the sign-in overtook one of them. The sign-in
    // was made without a tag and reports NONE.
    QCOMPARE(link.replies.at(0).request, Post::DEVICE_FIRMWARE_INFO);
    QCOMPARE(link.replies.at(0).tag, NetworkOperation::MOSFET);
    QCOMPARE(link.replies.at(1).request, Post::LOGIN);
    QCOMPARE(link.replies.at(1).tag, NetworkOperation::NONE);
    QCOMPARE(link.replies.at(2).tag, NetworkOperation::WAVLET);
    QVERIFY(link.events.indexOf("send LOGIN") <
            link.events.indexOf("reply DEVICE_FIRMWARE_INFO 200"));
}

void TestCloudQueue::answers410_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<bool>("expired"); // held and sent again after a renewed sign-in
    QTest::newRow("feedback") << int(Post::FEEDBACK) << true;
    QTest::newRow("account edit") << int(Post::ACCOUNT_EDIT) << true;
    QTest::newRow("e-mail check") << int(Post::EMAIL_CHECK) << false;
    QTest::newRow("device report") << int(Post::DEVICE_REPORT) << false;
}

void TestCloudQueue::answers410()
{
    QFETCH(int, request);
    QFETCH(bool, expired);
    const auto kind = static_cast<Post::Request>(request);
    CloudLink link;
    renewSignInOnRequest(link);
    QVERIFY(signIn(link));
    // Kept before a renewal adds another token to the list, so that the two sendings of a held
    // request can be told apart by the token they carry.
    const QByteArray oldToken = standIn.server().issuedTokens().last();
    // Only the first sending is answered 410. For the account edit, the second sending is scripted
    // to get 400, which is why that script entry starts at occurrence 2.
    standIn.server().script().fail(kindName(kind), CloudFailureMode::ExpiredToken);
    // An edit answered 200 would hold what follows until the next sign-in.
    if (kind == Post::ACCOUNT_EDIT)
        standIn.server().script().answer(kindName(kind), 400, "{}", 2);
    link.request(makePost(kind, {{"content", "x"}, {"email", "a@b.c"}, {"nick", "n"}},
                          NetworkOperation::USER_REPORT));
    link.request(makePost(Post::OEM_DATA, {{"oem_image_size", "1"}}));
    // An expired sign-in gives four replies: the first sign-in, the renewed one, the repeated
    // request and OEM_DATA. The 410 itself is kept from the clients. Without the renewal the 410
    // is passed on, which makes three.
    QVERIFY(link.waitForReplies(expired ? 4 : 3));

    QStringList expectedReplies = {"reply LOGIN 200"};
    if (expired) {
        QCOMPARE(link.reloginRequests, 1);
        QCOMPARE(standIn.server().log().kinds(),
                 QStringList({"LOGIN", kindName(kind), "LOGIN", kindName(kind), "OEM_DATA"}));
        const QList<CloudRequestRecord> sent = standIn.server().log().requests(kindName(kind));
        QCOMPARE(sent.at(0).bearerToken.toUtf8(), oldToken);
        QCOMPARE(sent.at(1).bearerToken.toUtf8(), standIn.server().issuedTokens().last());
        QVERIFY(oldToken != standIn.server().issuedTokens().last());
        expectedReplies
            << "reply LOGIN 200"
            << QStringLiteral("reply %1 %2").arg(kindName(kind)).arg(link.replies.at(2).code);
        // The second sending may be refused for other reasons, as the edit is with 400, so only a
        // 410 is ruled out here.
        QVERIFY(link.replies.at(2).code != 410);
    } else {
        QCOMPARE(link.reloginRequests, 0);
        expectedReplies << QStringLiteral("reply %1 410").arg(kindName(kind));
    }
    expectedReplies << "reply OEM_DATA 200";
    QStringList replies = link.events.filter(QRegularExpression("^reply "));
    QCOMPARE(replies, expectedReplies);
    // The second to last reply belongs to the row's request either way: index 2 of 4 after a
    // renewal, index 1 of 3 without one. Its tag has to survive being held and sent again.
    const CloudLink::Reply answered = link.replies.at(link.replies.size() - 2);
    QCOMPARE(answered.request, kind);
    QCOMPARE(answered.tag, NetworkOperation::USER_REPORT);
}

void TestCloudQueue::editBlock_data()
{
    QTest::addColumn<int>("editStatus");
    QTest::addColumn<bool>("holds");
    QTest::newRow("edit done: held until the sign-in") << 200 << true;
    QTest::newRow("edit refused: released") << 400 << false;
    // The -1 has two uses: it selects the cut connection in the test, and it is the code a client
    // gets when no HTTP answer came.
    QTest::newRow("edit unanswered: released") << -1 << false;
}

void TestCloudQueue::editBlock()
{
    QFETCH(int, editStatus);
    QFETCH(bool, holds);
    CloudLink link;
    QVERIFY(signIn(link));
    // The cut applies to every try, because the network layer may repeat a request whose
    // connection closed before an answer, and a second try would otherwise succeed.
    if (editStatus < 0)
        standIn.server().script().fail(kindName(Post::ACCOUNT_EDIT),
                                       CloudFailureMode::CutBeforeStatus, 1, -1);
    else
        standIn.server().script().answer(kindName(Post::ACCOUNT_EDIT), editStatus,
                                         editStatus == 200 ? "[]" : "{}");
    link.request(makePost(Post::ACCOUNT_EDIT, {{"nick", "new"}}));
    link.request(makePost(Post::OEM_DATA, {{"oem_image_size", "1"}}));
    QVERIFY(link.waitForReplies(2));
    QCOMPARE(link.replies.at(1).code, editStatus);
    if (holds) {
        // A released request needs time to arrive, so a count of zero taken at once would prove
        // nothing.
        pause(300);
        QCOMPARE(sentCount(Post::OEM_DATA), 0);
        link.request(login());
        QVERIFY(link.waitForReplies(4));
        // The first two entries are the opening sign-in and the edit. What follows shows that the
        // new sign-in went first and then let OEM_DATA out.
        QCOMPARE(standIn.server().log().kinds().mid(2), QStringList({"LOGIN", "OEM_DATA"}));
    } else {
        QVERIFY(link.waitForReplies(3));
        QCOMPARE(standIn.server().log().kinds().last(), QStringLiteral("OEM_DATA"));
    }
}

void TestCloudQueue::logoutInSlowSignInThenSignIn_data()
{
    QTest::addColumn<int>("oldDelayMs");
    QTest::addColumn<int>("newDelayMs");
    // The old answer returns after 300 ms, while the new one is still 1200 ms away. The next row
    // turns this round: the new sign-in is answered at once and the old answer arrives after it.
    QTest::newRow("stale answer first") << 300 << 1200;
    QTest::newRow("stale answer last") << 1200 << 0;
}

void TestCloudQueue::logoutInSlowSignInThenSignIn()
{
    QFETCH(int, oldDelayMs);
    QFETCH(int, newDelayMs);
    CloudScript& script = standIn.server().script();
    script.fail(kindName(Post::LOGIN), CloudFailureMode::Slow, 1).delayMs = oldDelayMs;
    // The second sign-in has its own script entry at occurrence 2. With a delay of 0 there is
    // none, and it gets the ordinary immediate answer.
    if (newDelayMs > 0)
        script.fail(kindName(Post::LOGIN), CloudFailureMode::Slow, 2).delayMs = newDelayMs;
    CloudLink link;
    link.request(login(QStringLiteral("old@example.com")));
    QVERIFY(waitFor([&] { return sentCount(Post::LOGIN) == 1; }, 10000));
    link.logout();
    link.request(login(QStringLiteral("new@example.com")));
    QVERIFY(link.waitForReplies(1));
    // Both answers have come back before the next request.
    QVERIFY(waitFor([&] { return standIn.server().openRequests() == 0; }, 10000));
    // The server being done does not mean the station has handled the last answer. The pause gives
    // a stale token the chance to replace the new one, which the next request would then show.
    pause(100);
    link.request(makePost(Post::ECOSYSTEM_DATA));
    QVERIFY(link.waitForReplies(2));

    // Three sendings but two replies: the answer to the sign-in that was logged out never reaches
    // the clients.
    QCOMPARE(link.replies.size(), 2);
    // The token's payload names the account it was issued to. It is checked twice: in the answer
    // the clients saw, and in the bearer token the transport put on the following request.
    const QString answeredFor = tokenPayloadOf(tokenFromReply(link.replies.first().data).toUtf8())
                                    .value(QStringLiteral("email"))
                                    .toString();
    QCOMPARE(answeredFor, QStringLiteral("new@example.com"));
    const CloudRequestRecord last = standIn.server().log().entries().last();
    QCOMPARE(last.kind, kindName(Post::ECOSYSTEM_DATA));
    QCOMPARE(tokenPayloadOf(last.bearerToken.toUtf8()).value(QStringLiteral("email")).toString(),
             QStringLiteral("new@example.com"));
}

void TestCloudQueue::idleLogoutEmptiesTheQueue()
{
    CloudLink link;
    QVERIFY(signIn(link));
    // No renewal is connected here, so the expired FEEDBACK stays held in the queue until the
    // logout.
    standIn.server().script().fail(kindName(Post::FEEDBACK), CloudFailureMode::ExpiredToken);
    link.request(makePost(Post::FEEDBACK, {{"content", "x"}}));
    QVERIFY(waitFor([&] { return link.reloginRequests == 1; }, 10000));
    // Nobody signs in again; the user signs out and another account signs in.
    link.logout();
    link.request(login(QStringLiteral("other@example.com")));
    link.request(makePost(Post::OEM_DATA, {{"oem_image_size", "1"}}));
    QVERIFY(link.waitForReplies(3));
    pause(300);
    // One sending is the original that got the 410. A second would have sent the first account's
    // form under the other account's sign-in.
    QCOMPARE(sentCount(Post::FEEDBACK), 1);
    QCOMPARE(standIn.server().log().kinds(),
             QStringList({"LOGIN", "FEEDBACK", "LOGIN", "OEM_DATA"}));
}

void TestCloudQueue::closingReportPassesTheBlocks_data()
{
    QTest::addColumn<QString>("block");
    QTest::newRow("expired sign-in") << QStringLiteral("relogin");
    QTest::newRow("account edit") << QStringLiteral("edit");
    QTest::newRow("logout while in flight") << QStringLiteral("logout");
}

void TestCloudQueue::closingReportPassesTheBlocks()
{
    QFETCH(QString, block);
    CloudLink link;
    QVERIFY(signIn(link));
    const Post report =
        makePost(Post::DEVICE_REPORT, {{"r_rt", "7"}}, NetworkOperation::EXIT_REPORT);
    if (block == QLatin1String("logout")) {
        // The 500 ms keep the report in flight when the logout comes. Its answer must still be
        // delivered with its tag, while OEM_DATA, which was only waiting, is dropped.
        standIn.server()
            .script()
            .fail(kindName(Post::DEVICE_REPORT), CloudFailureMode::Slow)
            .delayMs = 500;
        link.request(report);
        link.request(makePost(Post::OEM_DATA, {{"oem_image_size", "1"}}));
        QVERIFY(waitFor([&] { return sentCount(Post::DEVICE_REPORT) == 1; }, 10000));
        link.logout();
        QVERIFY(link.waitForReplies(2));
        QCOMPARE(link.replies.last().tag, NetworkOperation::EXIT_REPORT);
        pause(300);
        QCOMPARE(sentCount(Post::OEM_DATA), 0);
        // The steps after this expect a sign-in to release OEM_DATA, but in this row the logout
        // has already removed it from the queue.
        return;
    }
    if (block == QLatin1String("relogin")) {
        standIn.server().script().fail(kindName(Post::FEEDBACK), CloudFailureMode::ExpiredToken);
        link.request(makePost(Post::FEEDBACK, {{"content", "x"}}));
        // The renewal request shows that the queue has seen the 410 and is now blocked. Nothing
        // answers it, so the block stays.
        QVERIFY(waitFor([&] { return link.reloginRequests == 1; }, 10000));
    } else {
        link.request(makePost(Post::ACCOUNT_EDIT, {{"nick", "new"}}));
        // Waiting for the edit's answer makes sure its block stands before anything else is
        // queued.
        QVERIFY(link.waitForReplies(2));
    }
    link.request(makePost(Post::OEM_DATA, {{"oem_image_size", "1"}}));
    link.request(report);
    // Waits for the tag and not for a count. The reply list already holds the sign-in's reply, so
    // last() has an element to return.
    QVERIFY(
        waitFor([&] { return link.replies.last().tag == NetworkOperation::EXIT_REPORT; }, 10000));
    QCOMPARE(link.replies.last().request, Post::DEVICE_REPORT);
    pause(300);
    QCOMPARE(sentCount(Post::OEM_DATA), 0);
    // The blocks still stand, and the sign-in lifts them.
    const int before = link.replies.size();
    link.request(login());
    // After the expired sign-in three replies follow: the sign-in, the held FEEDBACK and OEM_DATA.
    // After the edit only the sign-in and OEM_DATA are left, since the edit was already answered.
    QVERIFY(link.waitForReplies(before + (block == QLatin1String("relogin") ? 3 : 2)));
    QCOMPARE(sentCount(Post::OEM_DATA), 1);
    QCOMPARE(standIn.server().log().kinds().last(), QStringLiteral("OEM_DATA"));
}

void TestCloudQueue::noneRequestSendsNothing()
{
    CloudLink link;
    // Both forms are tried: an empty request, and one of kind NONE that has a field. Neither may
    // produce a send or a reply entry.
    link.request(Post());
    link.request(makePost(Post::NONE, {{"k", "v"}}));
    pause(200);
    QCOMPARE(standIn.server().log().size(), 0);
    QVERIFY(link.events.isEmpty());
    // An ordinary request afterwards shows that the queue is not stuck waiting for an answer to a
    // request it never sent.
    link.request(makePost(Post::OEM_DATA, {{"oem_image_size", "1"}}));
    QVERIFY(link.waitForReplies(1));
    QCOMPARE(standIn.server().log().kinds(), QStringList({"OEM_DATA"}));
}

void TestCloudQueue::applicationInfo()
{
    CloudLink link;
    link.queue().onGetApplicationInfo();
    QVERIFY(link.waitForReplies(1));
    const CloudRequestRecord record = standIn.server().log().entries().first();
    QCOMPARE(record.kind, kindName(Post::APPLICATION_INFO));
    // A list of pairs is compared, so the order of the fields counts and an extra field would fail
    // the test.
    QCOMPARE(record.form, (QList<QPair<QString, QString>>{{"velda_version", applicationVersion()},
                                                          {"app_id", "2"}}));
    QCOMPARE(link.replies.first().tag, NetworkOperation::NONE);
    QCOMPARE(link.replies.first().code, 200);
}

QTEST_GUILESS_MAIN(TestCloudQueue)
#include "tst_cloudqueue.moc"
