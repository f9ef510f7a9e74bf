/*
 * Runs Google sign-ins on a real account object built by AccountRig, with a local test server
 * answering the token, e-mail check and login requests. A test first sets up the server and the
 * credential store, then makes the rig, calls loginRequest with origin "G" and waits for a named
 * event. A refresh token under "Account/GRefreshKey" in the store leads to a silent renewal, while
 * an empty store leads to the browser. Results are read from three places: the events the rig
 * recorded, the requests the server logged, and what ended up in the store and the settings.
 */
#include "accountrig.h"
#include "applicationidentity.h"
#include "cloudaccount.h"
#include "cloudbrowser.h"
#include "guitestmain.h"
#include "tokenpayload.h"
#include "waitfor.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QSettings>
#include <QTcpSocket>
#include <QUrlQuery>

// Google sign-in against the stand-in's OAuth endpoints, with the browser played by
// CloudBrowser behind QDesktopServices: the silent renewal with a stored refresh token and its
// watchdog, the browser flow on the loopback redirect, the token answers the flow may get, and
// the account's sign-in that follows (e-mail check, then LOGIN with the id token).
class TestGoogleSignIn : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void silentRenewal();
    void renewalWithoutAnAnswer_data();
    void renewalWithoutAnAnswer();
    void browserFlow();
    void browserAnswersThatRequestNoToken_data();
    void browserAnswersThatRequestNoToken();
    void loopbackAnswersOnlyOn127001();
    void unusableTokenAnswerOfTheFlow_data();
    void unusableTokenAnswerOfTheFlow();
    void tokenAnswers_data();
    void tokenAnswers();
    void accountAfterTheEmailCheck_data();
    void accountAfterTheEmailCheck();
    void renewalAfterExpiredSession();
    void nextUserInheritsNothing_data();
    void nextUserInheritsNothing();
    void secondBrowserSignInInOneRun();

private:
    CloudServer& server() { return standIn.server(); }
    CloudOAuth& oauth() { return standIn.server().service().google(); }
    // The log is read anew at each call, so the size counts the token requests of the whole test
    // so far, not those of the last sign-in alone.
    QList<CloudRequestRecord> tokenRequests() { return server().log().requests("OAUTH_TOKEN"); }

    CloudStandIn standIn;
    // Made anew in init and shared with the rig by reference. The rigs are locals of the test
    // functions, so they are gone before cleanup destroys the store.
    std::unique_ptr<MemoryCredentialStore> store;
    std::unique_ptr<CloudBrowser> browser;
};

// The server is started once for the whole class; init brings it back to a known state between the
// tests.
void TestGoogleSignIn::initTestCase()
{
    QCoreApplication::setOrganizationName(organizationName());
    QCoreApplication::setApplicationName(applicationName());
    registerCloudTypes();
    QString error;
    QVERIFY2(standIn.start(&error), qPrintable(error));
}

void TestGoogleSignIn::init()
{
    // The reset comes first, so the accounts and the configuration set up below start from a known
    // server state.
    standIn.reset();
    resetAccounts(server());
    // With this off, the e-mail check depends on the addresses entered in the account book, which
    // the cases without an account rely on.
    server().account().acceptAnyEmail = false;
    server().service().accounts().addGoogleAccount(QStringLiteral("tester@example.com"),
                                                   QStringLiteral("goo_gler-1"));
    // Values such as "Account/Online" and "Account/Origin" outlive a test in the settings, and a
    // leftover could make the next account start as a restored one.
    QSettings(organizationName(), applicationName()).clear();
    QVERIFY(standIn.installStationConfiguration().isValid());
    installGoogleConfiguration(server());
    store = std::make_unique<MemoryCredentialStore>();
    browser = std::make_unique<CloudBrowser>();
    // QDesktopServices calls the slot "open" by its name for https addresses. The authorization
    // page has the server's https origin, while the redirect back to the program is plain http and
    // does not pass through this handler.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), browser.get(), "open");
}

void TestGoogleSignIn::cleanup()
{
    // The handler is removed while the browser still exists, because it was registered by pointer.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    browser.reset();
    store.reset();
    CloudConfiguration::install(CloudConfiguration());
}

// The store holds a refresh token before the sign-in, so the tokens come from one request of type
// refresh_token. The id token of its answer then goes out as "google_token" in LOGIN.
void TestGoogleSignIn::silentRenewal()
{
    store->insert(QStringLiteral("Account/GRefreshKey"), oauth().issueRefreshToken("tester@example.com"));
    AccountRig rig(*store);
    rig.account().loginRequest(QString(), QString(), QStringLiteral("G"));
    QVERIFY(rig.waitForEvent(QStringLiteral("loginSuccess")));
    // No page was opened, which tells this path from the browser flow: both give the same account
    // events.
    QVERIFY(browser->opened().isEmpty());
    QCOMPARE(rig.events, QStringList({"request EMAIL_CHECK", "request LOGIN",
                                      "serialPortManagerState true", "loginSuccess"}));
    const CloudRequestRecord renewal = tokenRequests().first();
    QCOMPARE(renewal.formValue("grant_type"), QStringLiteral("refresh_token"));
    // The store is read after the sign-in, so this also shows that the renewal left the same
    // refresh token in place.
    QCOMPARE(renewal.formValue("refresh_token"), store->value("Account/GRefreshKey"));
    QCOMPARE(renewal.formValue("client_id"), QLatin1String(CloudOAuth::defaultClientId));
    QCOMPARE(renewal.formValue("client_secret"), QLatin1String(CloudOAuth::defaultClientSecret));
    QCOMPARE(server().log().requests("EMAIL_CHECK").first().formValue("email"),
             QStringLiteral("tester@example.com"));
    const GoogleOAuth2& google = rig.account().googleSignIn();
    // The value sent must be the one the Google object still holds, since a later login in the
    // same run sends it again.
    QCOMPARE(server().log().requests("LOGIN").first().formValue("google_token"), google.idToken());
    QCOMPARE(google.googleEmail(), QStringLiteral("tester@example.com"));
    QCOMPARE(rig.account().nick(), QStringLiteral("goo_gler-1"));
    QCOMPARE(accountSetting("Account/Origin"), QStringLiteral("G"));
    QVERIFY(rig.account().isLogged());
}

void TestGoogleSignIn::renewalWithoutAnAnswer_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("hang") << "hang";
    QTest::newRow("answer after the watchdog") << "slow";
    QTest::newRow("refused") << "invalid_grant";
}

// Three ways for a renewal to fail, all with the same outcome. Each fault is scripted for one
// token request, so the second sign-in of the test meets the normal answers again.
void TestGoogleSignIn::renewalWithoutAnAnswer()
{
    QFETCH(QString, fault);
    if (fault == QLatin1String("hang"))
        server().script().fail("OAUTH_TOKEN", CloudFailureMode::Hang);
    else if (fault == QLatin1String("slow"))
        server().script().fail("OAUTH_TOKEN", CloudFailureMode::Slow).delayMs = 11500;
    else
        server().script().answer("OAUTH_TOKEN", 400, "{\"error\":\"invalid_grant\"}");
    const QString refresh = oauth().issueRefreshToken("tester@example.com");
    store->insert(QStringLiteral("Account/GRefreshKey"), refresh);
    AccountRig rig(*store);
    QElapsedTimer clock;
    clock.start();
    rig.account().loginRequest(QString(), QString(), QStringLiteral("G"));
    QVERIFY(rig.waitForEvent(QStringLiteral("loginFailed 0"), 20000));
    // The clock starts before the request, and 200 ms are allowed for a timer that fires a little
    // early. The bound holds for the refused row too: the 400 answer comes at once, but the
    // sign-in is reported as failed only when the time of the watchdog has run out.
    QVERIFY2(clock.elapsed() >= GoogleOAuth2::refreshTimeoutMs - 200, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(rig.googleEvents, QStringList({"accessFailed"}));
    QCOMPARE(rig.events, QStringList({"loginFailed 0", "logoutSuccess true",
                                      "serialPortManagerState false"}));
    // The renewal in flight is given up: a late answer grants nothing.
    if (fault == QLatin1String("slow")) {
        // The slow answer leaves the server 11500 ms after its request. Looking after 12500 ms
        // leaves about a second in which a late answer could still have had an effect.
        QVERIFY(waitFor([&] { return clock.elapsed() > 12500; }, 15000));
        QCOMPARE(rig.googleEvents, QStringList({"accessFailed"}));
        // A late grant would have gone on to the e-mail check, so zero such requests shows that
        // the sign-in stopped there.
        QCOMPARE(server().log().count("EMAIL_CHECK"), 0);
    }
    // A new request renews again.
    store->insert(QStringLiteral("Account/GRefreshKey"), refresh);
    // The token was put back just above, so this request finds one whatever the failed sign-in and
    // its logout left in the store.
    rig.account().loginRequest(QString(), QString(), QStringLiteral("G"));
    QVERIFY(rig.waitForEvent(QStringLiteral("loginSuccess"), 20000));
    // One request from the failed attempt and one from this one; the first was not repeated in
    // between.
    QCOMPARE(tokenRequests().size(), 2);
    QCOMPARE(rig.googleEvents, QStringList({"accessFailed", "accessGranted"}));
}

// The store is empty, so loginRequest opens the authorization page. The browser follows the
// redirect to the loopback address, the code it brings is exchanged for tokens, and from there the
// account goes the same way as after a renewal.
void TestGoogleSignIn::browserFlow()
{
    AccountRig rig(*store);
    const GoogleOAuth2& google = rig.account().googleSignIn();
    rig.account().loginRequest(QString(), QString(), QStringLiteral("G"));
    QVERIFY(rig.waitForEvent(QStringLiteral("loginSuccess")));
    QCOMPARE(browser->opened().size(), 1);
    const QUrl opened = browser->opened().first();
    // The query is cut off before comparing, as it carries a state and a port that are not known
    // beforehand; its items are checked one by one below.
    QCOMPARE(opened.toString(QUrl::RemoveQuery),
             server().origin() + QLatin1String(CloudOAuth::authorizePath));
    const QUrlQuery query(opened);
    QCOMPARE(query.queryItemValue("response_type"), QStringLiteral("code"));
    QCOMPARE(query.queryItemValue("client_id"), QLatin1String(CloudOAuth::defaultClientId));
    QCOMPARE(query.queryItemValue("scope", QUrl::FullyDecoded), QStringLiteral("email profile"));
    QVERIFY(!query.queryItemValue("state").isEmpty());
    // The address travels percent-encoded inside the query, so it has to be fully decoded before
    // it can equal redirectAddress().
    const QString redirect = query.queryItemValue("redirect_uri", QUrl::FullyDecoded);
    QCOMPARE(redirect, google.redirectAddress());
    QVERIFY(QRegularExpression("^http://127\\.0\\.0\\.1:[0-9]+/$").match(redirect).hasMatch());

    QVERIFY(browser->isDone());
    QCOMPARE(browser->pageStatus(), 200);
    QVERIFY(browser->pageText().contains(GoogleOAuth2::replyPageText));
    // The code, which holds a '/', arrives as issued: decoded once.
    const QString code = QUrlQuery(browser->redirectedTo()).queryItemValue("code", QUrl::FullyDecoded);
    // This guards the comparison further down. Without a '/' in the code, a value left encoded or
    // decoded twice could look the same as the right one.
    QVERIFY(code.contains('/'));
    QCOMPARE(tokenRequests().size(), 1);
    const CloudRequestRecord exchange = tokenRequests().first();
    QCOMPARE(exchange.formValue("grant_type"), QStringLiteral("authorization_code"));
    QCOMPARE(exchange.formValue("code"), code);
    // OAuth requires the exchange to name the same redirect address as the authorization request,
    // so both are compared with one value.
    QCOMPARE(exchange.formValue("redirect_uri"), redirect);
    QCOMPARE(exchange.formValue("client_id"), QLatin1String(CloudOAuth::defaultClientId));

    QCOMPARE(rig.events, QStringList({"request EMAIL_CHECK", "request LOGIN",
                                      "serialPortManagerState true", "loginSuccess"}));
    QVERIFY(!google.refreshToken().isEmpty());
    // The credential may reach the store later than loginSuccess is raised, so the test waits for
    // the key instead of reading it at once.
    QVERIFY(waitFor([&] { return store->contains("Account/GRefreshKey"); }, 5000));
    QCOMPARE(store->value("Account/GRefreshKey"), google.refreshToken());
    QCOMPARE(server().log().requests("LOGIN").first().formValue("google_token"), google.idToken());
}

void TestGoogleSignIn::browserAnswersThatRequestNoToken_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("wrong state") << "wrong state";
    QTest::newRow("no state") << "no state";
    QTest::newRow("access denied") << "deny";
}

// The first attempt ends in a redirect that must not lead to a token request, the second is a
// normal one. The counts at the end cover both attempts, so a total of one proves that the first
// asked for nothing.
void TestGoogleSignIn::browserAnswersThatRequestNoToken()
{
    QFETCH(QString, change);
    if (change == QLatin1String("deny")) {
        oauth().deny = true;
    } else {
        // Changes the redirect before the browser follows it. A state "abc" becomes "abcx" in the
        // row "wrong state" and is missing altogether in the row "no state"; the code stays as
        // issued in both.
        browser->rewrite = [change](const QUrl& url) {
            QUrlQuery query(url);
            const QString state = query.queryItemValue("state");
            query.removeAllQueryItems("state");
            if (change == QLatin1String("wrong state"))
                query.addQueryItem("state", state + "x");
            QUrl changed = url;
            changed.setQuery(query);
            return changed;
        };
    }
    AccountRig rig(*store);
    rig.account().loginRequest(QString(), QString(), QStringLiteral("G"));
    // The browser is waited for, not the account, because such an answer raises neither
    // accessGranted nor accessFailed, as the last check shows.
    QVERIFY(waitFor([&] { return browser->isDone(); }, 20000));
    // Then a sound sign-in: it is the only one that asks for tokens.
    oauth().deny = false;
    browser->rewrite = nullptr;
    // Clears the finished state of the first visit, so the browser can play the second one.
    browser->reset();
    rig.account().loginRequest(QString(), QString(), QStringLiteral("G"));
    QVERIFY(rig.waitForEvent(QStringLiteral("loginSuccess")));
    QCOMPARE(tokenRequests().size(), 1);
    // The list holds the events of both attempts, so the missing accessFailed of the first one is
    // checked here as well.
    QCOMPARE(rig.googleEvents, QStringList({"accessGranted"}));
}

void TestGoogleSignIn::loopbackAnswersOnlyOn127001()
{
    AccountRig rig(*store);
    const QUrl redirect(rig.account().googleSignIn().redirectAddress());
    QCOMPARE(redirect.host(), QStringLiteral("127.0.0.1"));
    QTcpSocket other;
    other.connectToHost(QHostAddress(QStringLiteral("127.0.0.2")), quint16(redirect.port()));
    QVERIFY(!other.waitForConnected(3000));
    // A refusal means that nothing listens at that address; a timeout would leave the question
    // open.
    QCOMPARE(other.error(), QAbstractSocket::ConnectionRefusedError);
    QTcpSocket loopback;
    loopback.connectToHost(QHostAddress(QStringLiteral("127.0.0.1")), quint16(redirect.port()));
    QVERIFY(loopback.waitForConnected(3000));
}

// The enum value travels as an int, so the data column needs no metatype of its own for it.
void TestGoogleSignIn::unusableTokenAnswerOfTheFlow_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("no id token") << int(CloudOAuth::TokenAnswer::NoIdToken);
    QTest::newRow("no e-mail in the id token") << int(CloudOAuth::TokenAnswer::NoEmailInIdToken);
}

// The flow still grants; nothing of the answer is taken, so the e-mail check goes without an
// address and no account is found.
void TestGoogleSignIn::unusableTokenAnswerOfTheFlow()
{
    QFETCH(int, answer);
    oauth().tokenAnswer = static_cast<CloudOAuth::TokenAnswer>(answer);
    AccountRig rig(*store);
    rig.account().loginRequest(QString(), QString(), QStringLiteral("G"));
    QVERIFY(rig.waitForEvent(QStringLiteral("setNickRequest")));
    QCOMPARE(rig.googleEvents, QStringList({"accessGranted"}));
    const CloudRequestRecord check = server().log().requests("EMAIL_CHECK").first();
    // Asks whether the field is there at all: an empty "email" field would fail here, not pass as
    // missing.
    QVERIFY(!check.hasFormKey("email"));
    QVERIFY(rig.account().googleSignIn().idToken().isEmpty());
    QVERIFY(rig.account().googleSignIn().refreshToken().isEmpty());
    // The sign-in stops at setNickRequest, so no LOGIN with an empty id token goes out.
    QCOMPARE(server().log().count("LOGIN"), 0);
}

// Each row gives a second answer and what must hold after it. An empty e-mail means the answer is
// dropped as a whole, so its refresh token must not be taken either and "r1" stays.
void TestGoogleSignIn::tokenAnswers_data()
{
    const auto idToken = [](const QJsonObject& payload, TokenForm form = TokenForm::UrlAlphabet) {
        return QString::fromLatin1(makeToken(payload, 3, form));
    };
    const QString usable = idToken({{"email", "new@example.org"}, {"name", "Nü_-?>"}});
    const auto answer = [](const QJsonObject& object) {
        return QJsonDocument(object).toJson(QJsonDocument::Compact);
    };
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("email");   // empty: nothing taken
    QTest::addColumn<QString>("refresh"); // the refresh token after it
    QTest::newRow("usable with a refresh token")
        << answer({{"access_token", "a"}, {"id_token", usable}, {"refresh_token", "r2"}})
        << "new@example.org" << "r2";
    // A missing refresh_token does not make the answer unusable: the new id token is taken while
    // the earlier "r1" is kept.
    QTest::newRow("usable without one keeps the earlier")
        << answer({{"access_token", "a"}, {"id_token", usable}}) << "new@example.org" << "r1";
    QTest::newRow("standard alphabet")
        << answer({{"access_token", "a"}, {"id_token", idToken({{"email", "s@example.org"}},
                                                               TokenForm::StandardAlphabet)}})
        << "s@example.org" << "r1";
    QTest::newRow("not JSON") << QByteArray("access_token=a&id_token=b") << "" << "r1";
    // Both the id token and "r2" would be usable alone, yet neither is taken without an access
    // token.
    QTest::newRow("no access token") << answer({{"id_token", usable}, {"refresh_token", "r2"}})
                                     << "" << "r1";
    // The counterpart of the row above: a new refresh token is not taken when the id token is
    // missing.
    QTest::newRow("no id token") << answer({{"access_token", "a"}, {"refresh_token", "r2"}}) << ""
                                 << "r1";
    QTest::newRow("id token without '.'") << answer({{"access_token", "a"}, {"id_token", "abc"}})
                                          << "" << "r1";
    QTest::newRow("id token payload not JSON")
        << answer({{"access_token", "a"}, {"id_token", "a.bm90IGpzb24.c"}}) << "" << "r1";
    QTest::newRow("id token without e-mail")
        << answer({{"access_token", "a"}, {"id_token", idToken({{"name", "x"}})}}) << "" << "r1";
    // The id_token is a JSON number here, which counts as missing and not as the text "5".
    QTest::newRow("id token not a text")
        << answer({{"access_token", "a"}, {"id_token", 5}}) << "" << "r1";
}

// Hands the answers straight to onTokenReply, with no request sent. A good answer goes in first,
// so that "nothing taken" shows as the old values still standing and cannot be mistaken for a
// object that was never filled.
void TestGoogleSignIn::tokenAnswers()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, email);
    QFETCH(QString, refresh);
    GoogleOAuth2 google(store.get());
    const QString earlierToken = QString::fromLatin1(makeToken({{"email", "old@example.org"}}, 1));
    google.onTokenReply(QJsonDocument(QJsonObject{{"access_token", "a"}, {"id_token", earlierToken},
                                                  {"refresh_token", "r1"}})
                            .toJson());
    QCOMPARE(google.googleEmail(), QStringLiteral("old@example.org"));
    google.onTokenReply(data);
    QCOMPARE(google.googleEmail(), email.isEmpty() ? QStringLiteral("old@example.org") : email);
    QCOMPARE(google.refreshToken(), refresh);
    // A dropped answer must leave the id token unchanged, or the e-mail and the token could belong
    // to two different accounts.
    if (email.isEmpty())
        QCOMPARE(google.idToken(), earlierToken);
    else
        QCOMPARE(payloadText(tokenPayload(google.idToken()), "email"), email);
}

void TestGoogleSignIn::accountAfterTheEmailCheck_data()
{
    QTest::addColumn<QString>("account"); // what the service holds for the Google address
    QTest::addColumn<bool>("restored");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Google account") << "google" << false
                                    << QStringList{"request LOGIN", "serialPortManagerState true",
                                                   "loginSuccess"};
    QTest::newRow("e-mail account gets Google added")
        << "email" << false
        << QStringList{"request REGISTRATION", "request LOGIN", "serialPortManagerState true",
                       "loginSuccess"};
    QTest::newRow("no account") << "none" << false << QStringList{"setNickRequest"};
    QTest::newRow("no account, restored")
        << "none" << true
        << QStringList{"logoutSuccess true", "serialPortManagerState false", "loginFailed 4"};
}

// The Google address is the same in all rows; what the server knows about it decides whether the
// account logs in, registers first, asks for a nick or gives up. A restored session has no user to
// ask for a nick, so it ends in a logout and "loginFailed 4" instead.
void TestGoogleSignIn::accountAfterTheEmailCheck()
{
    QFETCH(QString, account);
    QFETCH(bool, restored);
    QFETCH(QStringList, expected);
    CloudAccountBook& book = server().service().accounts();
    // Removes the Google account that init entered, so each row begins with an empty book.
    book.clear();
    // The server's own account is moved to another address too, so that the Google address belongs
    // to nobody.
    if (account == QLatin1String("none"))
        server().account().email = QStringLiteral("someone.else@example.org");
    if (account == QLatin1String("google"))
        book.addGoogleAccount("tester@example.com");
    else if (account == QLatin1String("email")) {
        // The book holds an e-mail account without Google. REGISTRATION and LOGIN are both
        // answered by script, so the row does not depend on the server really linking the two.
        book.addEmailAccount("tester@example.com", "pw");
        // The registration adds Google to it.
        server().script().answer("REGISTRATION", 200, "{\"status\":\"linked\"}");
        server().script().answer("LOGIN", 200,
            "{\"JWT\":\"" + makeToken(server().account().tokenPayload("G"), 4) + "\"}");
    }
    // These three values are what an earlier run leaves behind, and they have to be in place
    // before the rig is built and storedLoginRequest is called.
    if (restored) {
        setAccountSetting("Account/Online", "true");
        setAccountSetting("Account/Origin", "G");
        store->insert("Account/Key", QString::fromLatin1(makeToken(server().account().tokenPayload("G"), 2)));
    }
    store->insert("Account/GRefreshKey", oauth().issueRefreshToken("tester@example.com"));
    AccountRig rig(*store);
    if (restored) {
        rig.account().storedLoginRequest();
        // The flag is seen set here and must be cleared by the end of the test.
        QVERIFY(waitFor([&] { return rig.account().wasAutoLogged(); }, 5000));
    } else {
        rig.account().loginRequest(QString(), QString(), QStringLiteral("G"));
    }
    // The list begins with the e-mail check itself and mid(1) drops it, so the rows name only what
    // follows. Events before the check do not matter.
    QVERIFY(waitFor([&] { return rig.eventsFrom("request EMAIL_CHECK").mid(1) == expected; }, 20000));
    QCOMPARE(rig.eventsFrom("request EMAIL_CHECK").mid(1), expected);
    const QString idToken = rig.account().googleSignIn().idToken();
    if (account == QLatin1String("email")) {
        // The whole form is compared, so an extra field beside the id token, such as an e-mail
        // address, would fail the row.
        QCOMPARE(server().log().requests("REGISTRATION").first().form,
                 (QList<QPair<QString, QString>>{{"google_token", idToken}}));
    }
    if (expected.contains("request LOGIN"))
        QCOMPARE(server().log().requests("LOGIN").first().formValue("google_token"), idToken);
    QCOMPARE(rig.account().wasAutoLogged(), false);
}

// The session expires on the server while the program still believes in it. The refused FEEDBACK
// leads to a new LOGIN, after which the same request is sent once more.
void TestGoogleSignIn::renewalAfterExpiredSession()
{
    store->insert("Account/GRefreshKey", oauth().issueRefreshToken("tester@example.com"));
    AccountRig rig(*store);
    rig.account().loginRequest(QString(), QString(), QStringLiteral("G"));
    QVERIFY(rig.waitForEvent(QStringLiteral("loginSuccess")));
    server().expireIssuedTokens();
    rig.events.clear();
    rig.link().request(makePost(Post::FEEDBACK, {{"message", "hello"}}));
    // Two arrivals are expected: the one refused for its expired token and its repeat.
    QVERIFY(waitFor([&] { return server().log().count("FEEDBACK") == 2; }, 20000));
    QVERIFY(rig.link().waitForReplies(rig.link().replies.size() + 0));
    const QList<CloudRequestRecord> logins = server().log().requests("LOGIN");
    // One login from the sign-in and one from the renewal of the session.
    QCOMPARE(logins.size(), 2);
    QCOMPARE(logins.last().formValue("google_token"), rig.account().googleSignIn().idToken());
    // No new token request: the id token of this run's answer.
    QCOMPARE(tokenRequests().size(), 1);
    // The count above shows only that the repeat arrived, so its status is waited for separately.
    QVERIFY(waitFor([&] { return server().log().requests("FEEDBACK").last().status == 200; }, 20000));
    QCOMPARE(rig.signalsSeen(), QStringList());
}

void TestGoogleSignIn::nextUserInheritsNothing_data()
{
    QTest::addColumn<QString>("first"); // how the first user's session went
    QTest::newRow("refused e-mail attempt") << "refused";
    QTest::newRow("e-mail user signed out") << "email";
    QTest::newRow("Google user signed out") << "google";
}

// Two users follow each other on one rig. The first part runs a session that ends in one of three
// ways; the second part signs in another user and looks for anything left over from the first.
void TestGoogleSignIn::nextUserInheritsNothing()
{
    QFETCH(QString, first);
    CloudAccountBook& book = server().service().accounts();
    book.addEmailAccount("first@example.org", "first-pw");
    book.addGoogleAccount("second@example.org");
    AccountRig rig(*store);
    if (first == QLatin1String("refused")) {
        rig.account().loginRequest("first@example.org", "wrong-pw", "L");
        QVERIFY(rig.waitForEvent("loginFailed 2"));
    } else if (first == QLatin1String("email")) {
        rig.account().loginRequest("first@example.org", "first-pw", "L");
        QVERIFY(rig.waitForEvent("loginSuccess"));
        rig.account().logoutRequest(false);
    } else {
        rig.account().loginRequest(QString(), QString(), "G");
        QVERIFY(rig.waitForEvent("loginSuccess"));
        QVERIFY(!rig.account().googleSignIn().refreshToken().isEmpty());
        rig.account().logoutRequest(false);
    }
    // In the Google row this waits for the sign-out to remove the stored token. The other two rows
    // never had one and pass at once.
    QVERIFY(waitFor([&] { return !store->contains("Account/GRefreshKey"); }, 5000));
    // The second user signs in through the browser; the answer carries no refresh token.
    oauth().email = QStringLiteral("second@example.org");
    // As the answer brings no refresh token, one found later could only be that of the first user.
    oauth().tokenAnswer = CloudOAuth::TokenAnswer::NoRefreshToken;
    rig.events.clear();
    rig.account().loginRequest(QString(), QString(), "G");
    QVERIFY(rig.waitForEvent("loginSuccess"));
    QCOMPARE(rig.account().email(), QStringLiteral("second@example.org"));
    // Waiting for the key puts the checks for missing values after a point where credentials have
    // been stored.
    QVERIFY(waitFor([&] { return store->contains("Account/Key"); }, 5000));
    // Neither the first user's password nor their Google refresh token is stored for the second.
    QCOMPARE(store->value("Account/Password"), QString());
    QVERIFY(!store->contains("Account/GRefreshKey"));
    QVERIFY(rig.account().googleSignIn().refreshToken().isEmpty());
}

// Uses one rig twice, so the loopback listener and the state of the first flow must not get in the
// way of the second.
void TestGoogleSignIn::secondBrowserSignInInOneRun()
{
    AccountRig rig(*store);
    rig.account().loginRequest(QString(), QString(), "G");
    QVERIFY(rig.waitForEvent("loginSuccess"));
    rig.account().logoutRequest(false);
    // If the refresh token were still stored, the second sign-in would renew silently and open no
    // page.
    QVERIFY(waitFor([&] { return !store->contains("Account/GRefreshKey"); }, 5000));
    browser->reset();
    rig.events.clear();
    rig.account().loginRequest(QString(), QString(), "G");
    QVERIFY(rig.waitForEvent("loginSuccess"));
    QCOMPARE(browser->opened().size(), 1);
    // The browser was reset in between and counts one page, but the server log was not: it holds
    // the exchanges of both sign-ins.
    QCOMPARE(tokenRequests().size(), 2);
}

// The class with Q_OBJECT is declared in a .cpp, so its generated moc code has to be included here
// for the test to link.
VELDA_GUI_TEST_MAIN(TestGoogleSignIn)
#include "tst_googlesignin.moc"
