#include "accountrig.h"
#include "applicationidentity.h"
#include "cloudaccount.h"
#include "guitestmain.h"
#include "waitfor.h"

#include <QSettings>

// The user account through the real queue and transport against the cloud stand-in, with the
// in-memory credential store: the e-mail sign-in and its answers, the restored session and the
// silent sign-in at start, going on without an account, logout, and the renewed sign-in that
// the queue asks for after an expired session.
class TestUserAccount : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void emailSignIn_data();
    void emailSignIn();
    void refusedSignInChecksTheEmail_data();
    void refusedSignInChecksTheEmail();
    void signInAnswers_data();
    void signInAnswers();
    void restoreAndSilentSignIn_data();
    void restoreAndSilentSignIn();
    void restoreNeedsOnlineTrueAndAReadableToken_data();
    void restoreNeedsOnlineTrueAndAReadableToken();
    void skipAndSignInLater();
    void logoutClearsTheSession();
    void renewalAfterExpiredSession_data();
    void renewalAfterExpiredSession();

private:
    // Stores an open session of the stand-in's default account, signed in by e-mail.
    QByteArray storeSession(const QString& storedPassword, TokenForm form = TokenForm::UrlAlphabet);
    bool signIn(AccountRig& rig, const QString& email, const QString& password);

    // Started once in initTestCase() and shared by the tests, so changes to its profile, script or
    // account book last until init() resets it.
    CloudStandIn standIn;
    // The rigs work on this object by reference. They are locals of the test functions and so are
    // gone before cleanup() destroys the store.
    std::unique_ptr<MemoryCredentialStore> store;
};

void TestUserAccount::initTestCase()
{
    QCoreApplication::setOrganizationName(organizationName());
    QCoreApplication::setApplicationName(applicationName());
    registerCloudTypes();
    QString error;
    // A failure here makes Qt Test skip the test functions, so none of them runs against a server
    // that did not start.
    QVERIFY2(standIn.start(&error), qPrintable(error));
}

// Qt Test calls this before every data row, not just once per test function, so rows cannot see
// each other's sessions.
void TestUserAccount::init()
{
    standIn.reset();
    resetAccounts(standIn.server());
    // These settings outlive the process. A left-over Account/Online would let a rig restore a
    // session that the test did not store, and would break the check that a refused sign-in writes
    // nothing.
    QSettings(organizationName(), applicationName()).clear();
    QVERIFY(standIn.installStationConfiguration().isValid());
    installGoogleConfiguration(standIn.server());
    store = std::make_unique<MemoryCredentialStore>();
}

// Runs after a failed row too, so neither the credentials nor the installed configuration reach
// the next one.
void TestUserAccount::cleanup()
{
    store.reset();
    CloudConfiguration::install(CloudConfiguration());
}

// Must run before the rig is built, because the session is read at its start. The state is split
// in two: online mark, e-mail and origin go to the settings, token and password to the credential
// store. The nick is in neither as a value of its own; it travels inside the token.
QByteArray TestUserAccount::storeSession(const QString& storedPassword, TokenForm form)
{
    const CloudAccount& profile = standIn.server().account();
    const QByteArray token = makeToken(profile.tokenPayload(QStringLiteral("L")), 77, form);
    setAccountSetting(QStringLiteral("Account/Online"), QStringLiteral("true"));
    setAccountSetting(QStringLiteral("Account/Email"), profile.email);
    setAccountSetting(QStringLiteral("Account/Origin"), QStringLiteral("L"));
    store->insert(QStringLiteral("Account/Key"), QString::fromLatin1(token));
    // Without a password the entry is left out altogether, so the account meets a missing key
    // rather than an empty value.
    if (!storedPassword.isEmpty())
        store->insert(QStringLiteral("Account/Password"), storedPassword);
    return token;
}

// Waits for the count of loginSuccess to grow, so an earlier success in the same rig is not
// mistaken for this one. It suits a signed-out account only: signing in again during an open
// session gives no loginSuccess, and the wait would run out.
bool TestUserAccount::signIn(AccountRig& rig, const QString& email, const QString& password)
{
    const int before = rig.count(QStringLiteral("loginSuccess"));
    rig.account().loginRequest(email, password, QStringLiteral("L"));
    return waitFor([&] { return rig.count(QStringLiteral("loginSuccess")) > before; }, 20000);
}

void TestUserAccount::emailSignIn_data()
{
    // Carried as int and cast back in the test, so the enum needs no metatype declaration for the
    // data table.
    QTest::addColumn<int>("tokenForm");
    QTest::newRow("shared alphabet") << int(TokenForm::SharedAlphabet);
    QTest::newRow("base64url with - and _") << int(TokenForm::UrlAlphabet);
    QTest::newRow("standard alphabet") << int(TokenForm::StandardAlphabet);
}

void TestUserAccount::emailSignIn()
{
    QFETCH(int, tokenForm);
    // The server builds the token from this profile, so the values have to be set before the
    // sign-in is requested.
    CloudAccount& profile = standIn.server().account();
    profile.tokenForm = static_cast<TokenForm>(tokenForm);
    profile.hideSerialNumber = true;
    profile.nick = QStringLiteral("Snap_Shot-7");
    AccountRig rig(*store);
    // The percent sign and the ampersand have a meaning of their own in form data. The password
    // arrives unchanged only if the request escapes them.
    rig.account().loginRequest(QStringLiteral("pilot@example.org"), QStringLiteral("s3cret%&"),
                               QStringLiteral("L"));
    QVERIFY(rig.waitForEvent(QStringLiteral("loginSuccess")));
    // The port manager is switched on before the success is announced, so a receiver of
    // loginSuccess finds that step done.
    QCOMPARE(rig.events, QStringList({"request LOGIN", "serialPortManagerState true", "loginSuccess"}));
    const CloudRequestRecord login = standIn.server().log().requests(QStringLiteral("LOGIN")).first();
    QCOMPARE(login.formValue(QStringLiteral("email")), QStringLiteral("pilot@example.org"));
    QCOMPARE(login.formValue(QStringLiteral("pswd")), QStringLiteral("s3cret%&"));

    UserAccount& account = rig.account();
    QVERIFY(account.isLogged());
    QCOMPARE(account.email(), QStringLiteral("pilot@example.org"));
    QCOMPARE(account.nick(), QStringLiteral("Snap_Shot-7"));
    QCOMPARE(account.name(), profile.name);
    QVERIFY(account.isSerialNumberHidden());
    QVERIFY(account.isStatsAgreement());
    QVERIFY(!account.wasAutoLogged());
    QCOMPARE(accountSetting(QStringLiteral("Account/Online")), QStringLiteral("true"));
    QCOMPARE(accountSetting(QStringLiteral("Account/Email")), QStringLiteral("pilot@example.org"));
    QCOMPARE(accountSetting(QStringLiteral("Account/Origin")), QStringLiteral("L"));
    // The write to the store finishes after the signal, hence the wait. Once the token is there,
    // the password is expected to be there as well.
    QVERIFY(waitFor([&] { return store->contains(QStringLiteral("Account/Key")); }, 5000));
    QCOMPARE(store->value(QStringLiteral("Account/Password")), QStringLiteral("s3cret%&"));
    QCOMPARE(store->value(QStringLiteral("Account/Key")).toLatin1(),
             standIn.server().issuedTokens().last());

    // A second sign-in in the same session refreshes the profile and the stored token only.
    profile.nick = QStringLiteral("renamed");
    rig.events.clear();
    rig.account().loginRequest(QStringLiteral("pilot@example.org"), QStringLiteral("s3cret%&"),
                               QStringLiteral("L"));
    // An open session gives no second loginSuccess, so the changed nick is the sign that the
    // answer has been handled.
    QVERIFY(waitFor([&] { return account.nick() == QLatin1String("renamed"); }, 20000));
    QCOMPARE(rig.events, QStringList({"request LOGIN"}));
    // Waits for the value, not for the key: Account/Key already exists from the first sign-in and
    // would satisfy a contains() check with the old token.
    QVERIFY(waitFor([&] {
        return store->value(QStringLiteral("Account/Key")).toLatin1()
               == standIn.server().issuedTokens().last();
    }, 5000));
}

void TestUserAccount::refusedSignInChecksTheEmail_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("expected");
    QTest::newRow("unknown address") << "nobody@example.org" << "loginFailed 2";
    QTest::newRow("wrong password") << "mail@example.org" << "loginFailed 2";
    // The one row with code 3: the address is known through Facebook and has no password. The last
    // row has a Facebook account too, but with a password, and so gets 2 like an ordinary wrong
    // password.
    QTest::newRow("Facebook only") << "face@example.org" << "loginFailed 3";
    QTest::newRow("Google only") << "goo@example.org" << "loginFailed 2";
    QTest::newRow("Facebook with a password") << "both@example.org" << "loginFailed 2";
}

void TestUserAccount::refusedSignInChecksTheEmail()
{
    QFETCH(QString, email);
    QFETCH(QString, expected);
    // By default the server lets in addresses that were never added, as other tests here rely on.
    // Switched off, the account book decides.
    standIn.server().account().acceptAnyEmail = false;
    CloudAccountBook& book = standIn.server().service().accounts();
    book.addEmailAccount(QStringLiteral("mail@example.org"), QStringLiteral("right"));
    book.addFacebookAccount(QStringLiteral("face@example.org"));
    book.addGoogleAccount(QStringLiteral("goo@example.org"));
    book.addFacebookAccount(QStringLiteral("both@example.org"), QStringLiteral("right"));
    AccountRig rig(*store);
    rig.account().loginRequest(email, QStringLiteral("wrong"), QStringLiteral("L"));
    QVERIFY(rig.waitForEvent(expected));
    // The refusal alone does not settle the code. The account first asks about the address and
    // reports the failure once that second answer is in.
    QCOMPARE(rig.events, QStringList({"request LOGIN", "request EMAIL_CHECK", expected}));
    QCOMPARE(standIn.server().log().requests(QStringLiteral("EMAIL_CHECK")).first().formValue(
                 QStringLiteral("email")),
             email);
    // No logout: the session store is left alone.
    QVERIFY(QSettings(organizationName(), applicationName()).value(QStringLiteral("Account/Online")).isNull());
    QVERIFY(!rig.account().isLogged());
}

void TestUserAccount::signInAnswers_data()
{
    QTest::addColumn<QString>("mode");   // a failure mode, or "answer"
    QTest::addColumn<QByteArray>("body"); // the answer's body (mode "answer", status 200)
    QTest::addColumn<bool>("restored");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("keepsRestoredMark"); // a 200 whose payload is unreadable
    // The pair that a forced logout emits, in this order. Rows without it expect the account to
    // stay as it was.
    const QStringList forced{"logoutSuccess true", "serialPortManagerState false"};
    QTest::newRow("403") << "status_403" << QByteArray() << false
                         << (QStringList{"loginFailed 1"} + forced) << false;
    QTest::newRow("418 fresh") << "status_418" << QByteArray() << false
                               << (QStringList{"loginFailed 2"} + forced) << false;
    // The same status as in the row above, but the sign-in came from a stored session, which turns
    // code 2 into 4.
    QTest::newRow("418 restored") << "status_418" << QByteArray() << true
                                  << (QStringList{"loginFailed 4"} + forced) << false;
    // The only failure row that ends in an e-mail check instead of a forced logout.
    QTest::newRow("401 restored") << "status_401" << QByteArray() << true
                                  << QStringList{"loginFailed 2"} << false;
    QTest::newRow("no answer") << "cut_before_status" << QByteArray() << false
                               << (QStringList{"loginFailed 0"} + forced) << false;
    QTest::newRow("500 is silent") << "status_500" << QByteArray() << false << QStringList() << false;
    // A success status without a usable token ends the session too, but without any loginFailed.
    QTest::newRow("200 without a token") << "answer" << QByteArray("{\"status\":\"ok\"}") << true
                                         << forced << false;
    QTest::newRow("200 token without '.'") << "answer" << QByteArray("{\"JWT\":\"eyJhbGciOi\"}")
                                           << true << forced << true;
    QTest::newRow("200 unreadable payload")
        << "answer" << QByteArray("{\"JWT\":\"eyJhbGciOi.bm90IGpzb24.c2ln\"}") << true << forced << true;
}

void TestUserAccount::signInAnswers()
{
    QFETCH(QString, mode);
    QFETCH(QByteArray, body);
    QFETCH(bool, restored);
    QFETCH(QStringList, expected);
    QFETCH(bool, keepsRestoredMark);
    // Stored before the rig exists, so that the rig finds the session when it starts.
    if (restored)
        storeSession(QStringLiteral("stored-pw"));
    CloudScript& script = standIn.server().script();
    if (mode == QLatin1String("answer")) {
        script.answer(QStringLiteral("LOGIN"), 200, body);
    } else {
        bool known = false;
        // Qt sends a request again when its connection closed before any answer.
        script.fail(QStringLiteral("LOGIN"), cloudFailureModeFromName(mode, &known), 1, -1);
        QVERIFY(known);
    }
    // Whatever follows the refusal is answered from the default account (the e-mail check).
    standIn.server().account().acceptAnyEmail = false;
    AccountRig rig(*store);
    if (restored) {
        rig.account().storedLoginRequest();
        // The mark shows that the stored token has been read. Without this wait, the checks below
        // could pass or fail on a session that was not yet restored.
        QVERIFY(waitFor([&] { return rig.account().wasAutoLogged(); }, 5000));
    } else {
        rig.account().loginRequest(QStringLiteral("pilot@example.org"), QStringLiteral("pw"),
                                   QStringLiteral("L"));
    }
    // Two replies, LOGIN and EMAIL_CHECK, are due only where "loginFailed 2" is the whole
    // expectation, as in the 401 row. "418 fresh" begins with the same signal but goes on with the
    // forced logout, so its list differs and one reply is enough.
    QVERIFY(rig.link().waitForReplies(expected == QStringList{"loginFailed 2"} ? 2 : 1));
    // The result is ignored on purpose: after a timeout the comparison below still runs and prints
    // the signals that did arrive. Requests are not part of signalsSeen(), unlike events.
    waitFor([&] { return rig.signalsSeen() == expected; }, 5000);
    QCOMPARE(rig.signalsSeen().join(", "), expected.join(", "));
    // A forced logout clears the mark when the answer has no token at all, but leaves it set in
    // the two rows whose token cannot be read.
    QCOMPARE(rig.account().wasAutoLogged(), keepsRestoredMark);
    QVERIFY(!rig.account().isLogged());
    if (expected.contains(QStringLiteral("logoutSuccess true"))) {
        QCOMPARE(accountSetting(QStringLiteral("Account/Online")), QStringLiteral("false"));
        // Removal from the store completes later than the signals. For a fresh sign-in no key was
        // stored, so the wait ends at once.
        QVERIFY(waitFor([&] { return !store->contains(QStringLiteral("Account/Key")); }, 5000));
    }
}

void TestUserAccount::restoreAndSilentSignIn_data()
{
    QTest::addColumn<QString>("storedPassword");
    QTest::newRow("with the stored password") << "stored-pw";
    QTest::newRow("without a password") << "";
}

void TestUserAccount::restoreAndSilentSignIn()
{
    QFETCH(QString, storedPassword);
    CloudAccount& profile = standIn.server().account();
    profile.nick = QStringLiteral("Re_Stored-");
    storeSession(storedPassword);
    AccountRig rig(*store);
    // Asked for at once, before the store has answered: it runs once the session is read.
    rig.account().storedLoginRequest();
    // Restoring is asynchronous, so nothing may be marked right after the request.
    QVERIFY(!rig.account().wasAutoLogged());
    QVERIFY(waitFor([&] { return rig.account().wasAutoLogged(); }, 5000));
    // Nick and e-mail are available before any sign-in has succeeded. The nick was not written to
    // the settings, so it must come from the stored token.
    QCOMPARE(rig.account().nick(), QStringLiteral("Re_Stored-"));
    QCOMPARE(rig.account().email(), profile.email);
    QVERIFY(!rig.account().isLogged());
    if (storedPassword.isEmpty()) {
        // Nothing to sign in with: one more round trip through the store, and still nothing.
        bool answered = false;
        // There is no event to wait for when nothing happens. This read is queued behind the
        // account's own, and its answer gives them time to finish before the absence of events is
        // checked.
        store->read(QStringLiteral("Account/Password"), this,
                    [&answered](CredentialStore::Status, const QString&) { answered = true; });
        QVERIFY(waitFor([&] { return answered; }, 5000));
        QVERIFY(rig.events.isEmpty());
        QVERIFY(rig.account().wasAutoLogged());
        return;
    }
    QVERIFY(rig.waitForEvent(QStringLiteral("loginSuccess")));
    // The wired port scan waits for the sign-in.
    QCOMPARE(rig.events, QStringList({"request LOGIN", "serialPortManagerState true", "loginSuccess"}));
    const CloudRequestRecord login = standIn.server().log().requests(QStringLiteral("LOGIN")).first();
    QCOMPARE(login.formValue(QStringLiteral("email")), profile.email);
    QCOMPARE(login.formValue(QStringLiteral("pswd")), storedPassword);
    // The mark describes a session that was merely restored; a real sign-in replaces it.
    QVERIFY(!rig.account().wasAutoLogged());
}

void TestUserAccount::restoreNeedsOnlineTrueAndAReadableToken_data()
{
    QTest::addColumn<QString>("online");
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("restored");
    QTest::newRow("true") << "true" << "" << true;
    QTest::newRow("false") << "false" << "" << false;
    // Only the exact text "true" restores. Other values count as offline, even with a readable
    // token in the store.
    QTest::newRow("any other value") << "yes" << "" << false;
    QTest::newRow("token without '.'") << "true" << "eyJhbGciOi" << false;
    QTest::newRow("payload not JSON") << "true" << "a.bm90IGpzb24.c" << false;
}

void TestUserAccount::restoreNeedsOnlineTrueAndAReadableToken()
{
    QFETCH(QString, online);
    QFETCH(QString, token);
    QFETCH(bool, restored);
    storeSession(QStringLiteral("pw"));
    // Replaces the "true" written by storeSession(), as the token below replaces the readable one.
    // Both happen before the rig reads them.
    setAccountSetting(QStringLiteral("Account/Online"), online);
    if (!token.isEmpty())
        store->insert(QStringLiteral("Account/Key"), token);
    AccountRig rig(*store);
    // Rows that restore nothing change nothing one could wait for, so the store's own answers mark
    // the time. The second read starts inside the first one's callback, which makes them two full
    // rounds.
    bool answered = false;
    // Two round trips through the store: the token, then the password.
    store->read(QStringLiteral("Account/Key"), this, [&](CredentialStore::Status, const QString&) {
        store->read(QStringLiteral("Account/Key"), this,
                    [&](CredentialStore::Status, const QString&) { answered = true; });
    });
    QVERIFY(waitFor([&] { return answered; }, 5000));
    QCOMPARE(rig.account().wasAutoLogged(), restored);
    // The settings hold an e-mail address in every row, so an empty one shows that a failed
    // restore exposes no part of the stored session.
    QCOMPARE(rig.account().email().isEmpty(), !restored);
    // A restored session does not switch the port scan on, nor does it send anything.
    QVERIFY(rig.events.isEmpty());
}

void TestUserAccount::skipAndSignInLater()
{
    AccountRig rig(*store);
    rig.account().skipRegistrationRequest();
    // Compared without a wait: skipping needs neither store nor network and emits both signals
    // within the call.
    QCOMPARE(rig.events, QStringList({"loginSkipped", "serialPortManagerState true"}));
    QVERIFY(!rig.account().isLogged());
    QVERIFY(signIn(rig, QStringLiteral("pilot@example.org"), QStringLiteral("pw")));
    // One from skipping and one from the sign-in. The port manager is told again although it was
    // already switched on.
    QCOMPARE(rig.count(QStringLiteral("serialPortManagerState true")), 2);
}

void TestUserAccount::logoutClearsTheSession()
{
    standIn.server().account().hideSerialNumber = true;
    AccountRig rig(*store);
    QVERIFY(signIn(rig, QStringLiteral("pilot@example.org"), QStringLiteral("pw")));
    QVERIFY(waitFor([&] { return store->contains(QStringLiteral("Account/Key")); }, 5000));
    // The e-mail sign-in does not write this key, so it is added by hand to show that logout
    // removes it as well.
    store->insert(QStringLiteral("Account/GRefreshKey"), QStringLiteral("refresh"));
    rig.events.clear();
    rig.account().logoutRequest(false);
    // The argument of logoutRequest() comes back in the signal, false here and true in the second
    // call below.
    QCOMPARE(rig.events, QStringList({"logoutSuccess false", "serialPortManagerState false"}));
    UserAccount& account = rig.account();
    QVERIFY(!account.isLogged());
    QVERIFY(account.email().isEmpty() && account.nick().isEmpty() && account.name().isEmpty());
    QVERIFY(!account.isStatsAgreement() && !account.isSerialNumberHidden());
    QCOMPARE(accountSetting(QStringLiteral("Account/Online")), QStringLiteral("false"));
    QCOMPARE(accountSetting(QStringLiteral("Account/Email")), QString());
    QCOMPARE(accountSetting(QStringLiteral("Account/Origin")), QString());
    // Asks for an empty store rather than for single keys, so token, password and the added
    // refresh key must all be gone.
    QVERIFY(waitFor([&] { return store->keys().isEmpty(); }, 5000));
    // Signed out already: a logout still writes the store and tells everyone.
    rig.account().logoutRequest(true);
    // The list was not cleared in between. Its first two entries belong to the first logout, and
    // mid(2) leaves those of the second.
    QCOMPARE(rig.events.mid(2), QStringList({"logoutSuccess true", "serialPortManagerState false"}));
}

void TestUserAccount::renewalAfterExpiredSession_data()
{
    QTest::addColumn<QString>("origin");     // "ori" of the sign-in's token; empty: signed out
    QTest::addColumn<QString>("password");   // typed at the sign-in
    QTest::addColumn<bool>("renewed");
    QTest::newRow("e-mail") << "L" << "pw-1" << true;
    // What counts is a password to sign in with, not the origin: this row is renewed like the
    // e-mail one, while the next has the same origin and no password and is logged out.
    QTest::newRow("Facebook with e-mail and password") << "F" << "pw-2" << true;
    QTest::newRow("Facebook without a password") << "F" << "" << false;
    QTest::newRow("signed out") << "" << "" << false;
}

void TestUserAccount::renewalAfterExpiredSession()
{
    QFETCH(QString, origin);
    QFETCH(QString, password);
    QFETCH(bool, renewed);
    CloudServer& server = standIn.server();
    AccountRig rig(*store);
    // signIn() always sends the origin "L". The "F" rows get theirs from the token in the scripted
    // answer, which is why the server's normal answer is not used.
    if (!origin.isEmpty()) {
        // The sign-in's answer names the origin.
        const QByteArray token =
            makeToken(server.account().tokenPayload(origin), 500, TokenForm::UrlAlphabet);
        server.script().answer(QStringLiteral("LOGIN"), 200,
                               "{\"JWT\":\"" + token + "\"}");
        QVERIFY(signIn(rig, server.account().email, password));
    }
    // This answer to an ordinary request is what makes the queue ask the account for a new
    // sign-in. It is set after the first sign-in, so that one is not affected.
    server.script().answer(QStringLiteral("FEEDBACK"), 410, "{\"error\":\"token_expired\"}");
    // Drops the events of the first sign-in, so that what follows belongs to the renewal alone.
    rig.events.clear();
    rig.link().request(makePost(Post::FEEDBACK, {{"message", "hello"}}));
    if (renewed) {
        // The renewed sign-in, then the held request again.
        QVERIFY(waitFor([&] { return server.log().count(QStringLiteral("FEEDBACK")) == 2; }, 20000));
        // The server's log still begins with the first sign-in, which mid(1) leaves out. The rest
        // shows the order: refused request, new sign-in, same request again.
        QCOMPARE(server.log().kinds().mid(1), QStringList({"FEEDBACK", "LOGIN", "FEEDBACK"}));
        const CloudRequestRecord login = server.log().requests(QStringLiteral("LOGIN")).last();
        QCOMPARE(login.formValue(QStringLiteral("email")), server.account().email);
        QCOMPARE(login.formValue(QStringLiteral("pswd")), password);
        // A successful renewal goes unannounced; in particular there is no second loginSuccess.
        QVERIFY(rig.signalsSeen().isEmpty());
        QVERIFY(rig.account().isLogged());
        return;
    }
    const QStringList forced{"logoutSuccess true", "serialPortManagerState false"};
    // This is the last signal of a forced logout, so once it is seen the whole sequence can be
    // compared.
    QVERIFY(rig.waitForEvent(QStringLiteral("serialPortManagerState false")));
    // With origin "F" and no password the list is loginFailed 4 and then the pair. Signed out,
    // there was no session to fail and only the pair comes.
    QCOMPARE(rig.signalsSeen(), origin.isEmpty() ? forced : QStringList{"loginFailed 4"} + forced);
    // The single LOGIN is the one from the start of the test: without a password no renewal
    // request is sent.
    QCOMPARE(server.log().count(QStringLiteral("LOGIN")), origin.isEmpty() ? 0 : 1);
    // The queue is free again: the next request goes out.
    rig.link().request(makePost(Post::OEM_DATA, {{"oem_image_size", "1"}}));
    QVERIFY(waitFor([&] { return server.log().count(QStringLiteral("OEM_DATA")) == 1; }, 20000));
}

VELDA_GUI_TEST_MAIN(TestUserAccount)
#include "tst_useraccount.moc"
