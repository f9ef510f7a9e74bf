/*
 * Drives a UserAccount through an AccountRig and checks three things: the ordered log of its
 * requests and signals, the form fields that reached the server, and the profile it ends up with.
 * init books the accounts, clears the settings and makes an empty credential store, so a rig is
 * built inside the test, after any accounts or scripted answers it needs from the start. Most
 * tests sign in first, wait for a signal, and then call settled so that late answers are in before
 * the profile is compared.
 */
#include "accountrig.h"
#include "applicationidentity.h"
#include "cloudaccount.h"
#include "guitestmain.h"
#include "waitfor.h"

#include <QDesktopServices>
#include <QSettings>

// Registration, the nick checks, the password reset and the profile edit of the user account,
// through the real queue and transport against the cloud stand-in's account book (the locale
// is pinned to Poland by the test's environment).
class TestAccountRegistration : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void emailRegistration_data();
    void emailRegistration();
    void newAccountSignsInOnceActivated();
    void googleRegistration();
    void googleAddedToAnEmailAccount();
    void nickChecks_data();
    void nickChecks();
    void reset_data();
    void reset();
    void unusableResetAnswers_data();
    void unusableResetAnswers();
    void editRules_data();
    void editRules();
    void editAfterAnEditThatStoppedEarly();
    void privacyChangeOfAShortProfile();
    void googleEditWithoutAStoredPassword();
    void editAnswers_data();
    void editAnswers();
    void passwordEditStoredAfterTheRenewedSignIn();
    void expiredSessionDuringAnEdit();
    void facebookAccountEdit();

private:
    using Form = QList<QPair<QString, QString>>;
    CloudServer& server() { return standIn.server(); }
    CloudAccountBook& book() { return standIn.server().service().accounts(); }
    // Signs the rig's account in as the booked e-mail account "mail@example.org".
    bool signIn(AccountRig& rig, const QString& email = QStringLiteral("mail@example.org"),
                const QString& password = QStringLiteral("secret1"));
    // True also when the account asks for a nick instead of signing in, so a caller that needs a
    // session has to check for it.
    bool signInWithGoogle(AccountRig& rig, const QString& email);
    // Waits until the queue gave the clients every answer to what was sent so far.
    bool settled(AccountRig& rig);

    CloudStandIn standIn;
    // Made anew by init. Each rig is given a reference to it, so it has to outlive the rig.
    std::unique_ptr<MemoryCredentialStore> store;
};

void TestAccountRegistration::initTestCase()
{
    // These names also select the settings that init clears, so both places have to use the same
    // pair.
    QCoreApplication::setOrganizationName(organizationName());
    QCoreApplication::setApplicationName(applicationName());
    registerCloudTypes();
    QString error;
    QVERIFY2(standIn.start(&error), qPrintable(error));
    // The registration forms below expect country 140 and PL. Under another locale the run stops
    // here with a plain reason instead of failing in each form.
    QCOMPARE(QLocale::system().name(), QStringLiteral("pl_PL"));
}

void TestAccountRegistration::init()
{
    standIn.reset();
    resetAccounts(server());
    // The tests depend on the difference between booked and unknown addresses, for example in the
    // "unknown" rows of reset.
    server().account().acceptAnyEmail = false;
    // The edit tests start from this account: nick "booked", name "Booked Name". A value counts as
    // changed there when it differs from these.
    CloudBookAccount& mail = book().addEmailAccount(QStringLiteral("mail@example.org"),
                                                    QStringLiteral("secret1"), QStringLiteral("booked"));
    mail.profile.name = QStringLiteral("Booked Name");
    // This account exists to occupy the nick "taken", which nickChecks and editAnswers try to use.
    book().addEmailAccount(QStringLiteral("other@example.org"), QStringLiteral("pw2345"),
                           QStringLiteral("taken"));
    // Settings outlast a rig. Without this, the Account/Online value "false" that one editRules
    // row writes would still be there for the next test.
    QSettings(organizationName(), applicationName()).clear();
    QVERIFY(standIn.installStationConfiguration().isValid());
    installGoogleConfiguration(server());
    store = std::make_unique<MemoryCredentialStore>();
}

void TestAccountRegistration::cleanup()
{
    // The rig is a local of the test function and already destroyed here, so nothing of it refers
    // to the store any more.
    store.reset();
    CloudConfiguration::install(CloudConfiguration());
}

bool TestAccountRegistration::signIn(AccountRig& rig, const QString& email, const QString& password)
{
    rig.account().loginRequest(email, password, QStringLiteral("L"));
    const bool done = rig.waitForEvent(QStringLiteral("loginSuccess"));
    // Callers start with an empty log and compare only what their own calls add. settled counts in
    // the link's log, not in this one, so clearing here does not upset it.
    rig.events.clear();
    return done && settled(rig);
}

bool TestAccountRegistration::signInWithGoogle(AccountRig& rig, const QString& email)
{
    // The refresh token goes into the store before the request, which passes neither an e-mail
    // address nor a password; the stored token is what identifies the user.
    store->insert(QStringLiteral("Account/GRefreshKey"),
                  server().service().google().issueRefreshToken(email));
    rig.account().loginRequest(QString(), QString(), QStringLiteral("G"));
    // An address with a usable account ends in loginSuccess, one without an account in
    // setNickRequest. The events are kept here, unlike in signIn, because
    // googleAddedToAnEmailAccount compares the whole sequence.
    return waitFor([&] {
        return rig.events.contains(QLatin1String("loginSuccess"))
               || rig.events.contains(QLatin1String("setNickRequest"));
    }, 20000) && settled(rig);
}

bool TestAccountRegistration::settled(AccountRig& rig)
{
    // Each request handed on gives the clients one reply, except one that ends in a renewed
    // sign-in and is sent again. An edit with an expired session makes four sends (edit, login,
    // edit, login) and one relogin, so three replies are due. With nothing sent yet the condition
    // holds at once, so call this after an event that shows the request went out.
    return waitFor([&] {
        return rig.link().replies.size() == rig.link().events.filter(QStringLiteral("send ")).size()
               - rig.link().reloginRequests;
    }, 20000);
}

void TestAccountRegistration::emailRegistration_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("mode"); // a failure mode of REGISTRATION, or "" for the book
    QTest::addColumn<int>("status");   // with mode "answer"
    QTest::addColumn<QString>("expected");
    QTest::newRow("202 new account") << "new@example.org" << "" << 0 << "registrationSuccess";
    // Success is tied to status 202. Even a well-formed answer with 200 is reported as a failure
    // that carries its code.
    QTest::newRow("200 is no success") << "new@example.org" << "answer" << 200
                                       << "registrationFailure 200";
    // The address is one init has booked, so the book itself refuses it and no script is needed.
    QTest::newRow("403 exists") << "mail@example.org" << "" << 0 << "registrationFailure 403";
    // Without an HTTP status the failure carries -1.
    QTest::newRow("no answer") << "new@example.org" << "cut_before_status" << 0
                               << "registrationFailure -1";
}

void TestAccountRegistration::emailRegistration()
{
    QFETCH(QString, email);
    QFETCH(QString, mode);
    QFETCH(int, status);
    QFETCH(QString, expected);
    if (mode == QLatin1String("answer")) {
        server().script().answer(QStringLiteral("REGISTRATION"), status, "{\"status\":\"ok\"}");
    } else if (!mode.isEmpty()) {
        bool known = false;
        // The failure has no end: if a repeated request got through to the book, it would be
        // answered with 202 and the row would see registrationSuccess.
        server().script().fail(QStringLiteral("REGISTRATION"), cloudFailureModeFromName(mode, &known), 1, -1);
        // A mode name misspelt in a row stops the test here instead of running it with some other
        // failure.
        QVERIFY(known);
    }
    AccountRig rig(*store);
    rig.account().checkNickRequest(QStringLiteral("L"), QStringLiteral("newbie"));
    QVERIFY(rig.waitForEvent(QStringLiteral("registrationApproved L")));
    // The password contains % and &, which have a meaning of their own in form data, so it arrives
    // whole only if it is encoded properly. The last two arguments are the statistics agreement
    // and the hidden serial number: true, false has to arrive as agreement 1 and hsn 0.
    rig.account().registrationRequest(email, QStringLiteral("pa%s&word"), QStringLiteral("newbie"),
                                      QStringLiteral("New Bie"), true, false);
    QVERIFY(rig.waitForEvent(expected));
    QCOMPARE(rig.events, QStringList({"request NICK_CHECK", "registrationApproved L",
                                      "request REGISTRATION", expected}));
    QCOMPARE(server().log().requests(QStringLiteral("NICK_CHECK")).first().form,
             (Form{{"nick", "newbie"}}));
    // Form is a list of pairs, so this comparison fixes the order of the fields as well as their
    // values.
    QCOMPARE(server().log().requests(QStringLiteral("REGISTRATION")).first().form,
             (Form{{"email", email}, {"pswd", "pa%s&word"}, {"nick", "newbie"}, {"name", "New Bie"},
                   {"country", "140"}, {"country_code_iso", "PL"}, {"hsn", "0"}, {"agpp", "1"},
                   {"agreement", "1"}}));
    // A registration does not open a session, not even a successful one.
    QVERIFY(!rig.account().isLogged());
}

void TestAccountRegistration::newAccountSignsInOnceActivated()
{
    AccountRig rig(*store);
    rig.account().registrationRequest(QStringLiteral("new@example.org"), QStringLiteral("fresh12"),
                                      QStringLiteral("newbie"), QStringLiteral("New Bie"), false, true);
    QVERIFY(rig.waitForEvent(QStringLiteral("registrationSuccess")));
    // Registered once more before the activation: the activation e-mail went out already.
    rig.account().registrationRequest(QStringLiteral("new@example.org"), QStringLiteral("fresh12"),
                                      QStringLiteral("newbie"), QStringLiteral("New Bie"), false, true);
    // An account that still waits for its activation gives 409, while the active one in
    // emailRegistration gives 403.
    QVERIFY(rig.waitForEvent(QStringLiteral("registrationFailure 409")));
    rig.account().loginRequest(QStringLiteral("new@example.org"), QStringLiteral("fresh12"),
                               QStringLiteral("L"));
    // The password is right here, so reason 1 comes from the missing activation. A wrong password
    // gives reason 2, as unusableResetAnswers shows.
    QVERIFY(rig.waitForEvent(QStringLiteral("loginFailed 1")));
    QVERIFY(book().activate(QStringLiteral("new@example.org")));
    rig.events.clear();
    QVERIFY(signIn(rig, QStringLiteral("new@example.org"), QStringLiteral("fresh12")));
    UserAccount& account = rig.account();
    QCOMPARE(account.nick(), QStringLiteral("newbie"));
    QCOMPARE(account.name(), QStringLiteral("New Bie"));
    // Both flags were given at registration as false, true and come back in the profile of the
    // first sign-in.
    QVERIFY(account.isSerialNumberHidden());
    QVERIFY(!account.isStatsAgreement());
}

void TestAccountRegistration::googleRegistration()
{
    AccountRig rig(*store);
    QVERIFY(signInWithGoogle(rig, QStringLiteral("fresh@example.org")));
    // signalsSeen leaves out the "request ..." entries, so this says that the unknown Google
    // address led to the question for a nick and to no other signal.
    QCOMPARE(rig.signalsSeen(), QStringList{"setNickRequest"});
    rig.events.clear();
    rig.account().checkNickRequest(QStringLiteral("G"), QStringLiteral("gg"));
    QVERIFY(rig.waitForEvent(QStringLiteral("registrationApproved G")));
    // Unlike the e-mail registration, this one goes on to sign in by itself: the LOGIN in the list
    // below follows without another call from the test.
    rig.account().registrationViaTokenRequest(QStringLiteral("gg"), false, true);
    QVERIFY(rig.waitForEvent(QStringLiteral("loginSuccess")));
    QCOMPARE(rig.events, QStringList({"request NICK_CHECK", "registrationApproved G",
                                      "request REGISTRATION", "request LOGIN",
                                      "serialPortManagerState true", "loginSuccess"}));
    // Read once and compared with both forms, so the registration and the sign-in after it have to
    // carry the same token.
    const QString idToken = rig.account().googleSignIn().idToken();
    QVERIFY(!idToken.isEmpty());
    // There is no e-mail address, password or name in this form; the token stands in for them. The
    // flags false, true arrive as agreement 0 and hsn 1.
    QCOMPARE(server().log().requests(QStringLiteral("REGISTRATION")).first().form,
             (Form{{"google_token", idToken}, {"nick", "gg"}, {"country", "140"},
                   {"country_code_iso", "PL"}, {"hsn", "1"}, {"agpp", "1"}, {"agreement", "0"}}));
    QCOMPARE(server().log().requests(QStringLiteral("LOGIN")).first().form,
             (Form{{"google_token", idToken}}));
    QCOMPARE(rig.account().nick(), QStringLiteral("gg"));
    QCOMPARE(accountSetting(QStringLiteral("Account/Origin")), QStringLiteral("G"));
}

void TestAccountRegistration::googleAddedToAnEmailAccount()
{
    AccountRig rig(*store);
    QVERIFY(signInWithGoogle(rig, QStringLiteral("mail@example.org")));
    // The address is already booked with a password but without Google, so no nick is asked for.
    // The registration links Google to the existing account and the sign-in follows.
    QCOMPARE(rig.events, QStringList({"request EMAIL_CHECK", "request REGISTRATION", "request LOGIN",
                                      "serialPortManagerState true", "loginSuccess"}));
    // The token is the whole form. Nick, country and the flags belong to the existing account and
    // are not sent again.
    QCOMPARE(server().log().requests(QStringLiteral("REGISTRATION")).first().form,
             (Form{{"google_token", rig.account().googleSignIn().idToken()}}));
    QVERIFY(book().find(QStringLiteral("mail@example.org"))->google);
    // The nick from the e-mail account survives the link.
    QCOMPARE(rig.account().nick(), QStringLiteral("booked"));
}

void TestAccountRegistration::nickChecks_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("nick");
    QTest::addColumn<QByteArray>("body"); // a scripted answer, or empty for the book's
    QTest::addColumn<QString>("mode");    // a failure mode, or empty
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("free") << "L" << "fresh" << QByteArray() << "" << QStringList{"registrationApproved L"};
    QTest::newRow("free, Google") << "G" << "fresh" << QByteArray() << ""
                                  << QStringList{"registrationApproved G"};
    QTest::newRow("taken") << "L" << "taken" << QByteArray() << "" << QStringList{"nickOccupied"};
    // The answer is valid JSON, but without the key the account looks for. That must count neither
    // as free nor as taken.
    QTest::newRow("no key") << "L" << "fresh" << QByteArray("{\"available\":true}") << ""
                            << QStringList{"unexpectedError"};
    QTest::newRow("not an object") << "G" << "fresh" << QByteArray("[true]") << ""
                                   << QStringList{"unexpectedError"};
    QTest::newRow("no JSON") << "L" << "fresh" << QByteArray() << "no_json"
                             << QStringList{"unexpectedError"};
    QTest::newRow("no answer") << "L" << "fresh" << QByteArray() << "cut_before_status"
                               << QStringList{"unexpectedError"};
    QTest::newRow("read whatever the code") << "L" << "fresh" << QByteArray() << "status_500"
                                            << QStringList{"unexpectedError"};
    // A free nick is announced for the origins L and G. For another origin the answer is read but
    // no signal follows, while a taken nick is reported for an unknown origin too, as the last row
    // shows.
    QTest::newRow("another origin is silent") << "F" << "fresh" << QByteArray() << ""
                                              << QStringList();
    QTest::newRow("another origin, taken") << "X" << "taken" << QByteArray() << ""
                                           << QStringList{"nickOccupied"};
}

void TestAccountRegistration::nickChecks()
{
    QFETCH(QString, origin);
    QFETCH(QString, nick);
    QFETCH(QByteArray, body);
    QFETCH(QString, mode);
    QFETCH(QStringList, expected);
    if (!body.isEmpty())
        server().script().answer(QStringLiteral("NICK_CHECK"), 200, body);
    if (!mode.isEmpty()) {
        bool known = false;
        server().script().fail(QStringLiteral("NICK_CHECK"), cloudFailureModeFromName(mode, &known), 1, -1);
        QVERIFY(known);
    }
    AccountRig rig(*store);
    rig.account().checkNickRequest(origin, nick);
    // Waits for the reply and not for a signal, because the row with the silent origin never gets
    // one.
    QVERIFY(rig.link().waitForReplies(1));
    QCOMPARE(rig.signalsSeen(), expected);
    QCOMPARE(rig.events.first(), QStringLiteral("request NICK_CHECK"));
}

// The rows list what follows the EMAIL_CHECK with which each reset begins. Failure 0 means an
// unknown address, 1 an ordinary reset of an account without a password of its own, and 2 a
// Facebook reset of an account that has no Facebook sign-in. In resetPasswordSuccess the first
// flag repeats the Facebook request and the second tells whether such an account has a password.
void TestAccountRegistration::reset_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("facebook");
    QTest::addColumn<QStringList>("expected");
    const QString request = QStringLiteral("request PASSWORD_RESET");
    QTest::newRow("ordinary") << "mail@example.org" << false
                              << QStringList{request, "resetPasswordSuccess false false"};
    QTest::newRow("Google only") << "goo@example.org" << false << QStringList{"resetPasswordFailed 1"};
    // The account has a password, yet the second flag stays false, because it is filled in for
    // Facebook resets.
    QTest::newRow("Google with a password") << "both-g@example.org" << false
                                            << QStringList{request, "resetPasswordSuccess false false"};
    QTest::newRow("Facebook only, ordinary") << "face@example.org" << false
                                             << QStringList{"resetPasswordFailed 1"};
    QTest::newRow("unknown") << "nobody@example.org" << false << QStringList{"resetPasswordFailed 0"};
    QTest::newRow("unknown, Facebook") << "nobody@example.org" << true
                                       << QStringList{"resetPasswordFailed 0"};
    QTest::newRow("Facebook with a password") << "both@example.org" << true
                                              << QStringList{request, "resetPasswordSuccess true true"};
    QTest::newRow("Facebook without a password")
        << "face@example.org" << true << QStringList{request, "resetPasswordSuccess true false"};
    QTest::newRow("Facebook reset of an e-mail account") << "mail@example.org" << true
                                                         << QStringList{"resetPasswordFailed 2"};
}

void TestAccountRegistration::reset()
{
    QFETCH(QString, email);
    QFETCH(bool, facebook);
    QFETCH(QStringList, expected);
    book().addGoogleAccount(QStringLiteral("goo@example.org"));
    // The password turns this into an account with both ways to sign in, which is what makes an
    // ordinary reset possible.
    book().addGoogleAccount(QStringLiteral("both-g@example.org")).profile.password = QStringLiteral("pw123");
    book().addFacebookAccount(QStringLiteral("face@example.org"));
    book().addFacebookAccount(QStringLiteral("both@example.org"), QStringLiteral("pw123"));
    AccountRig rig(*store);
    rig.account().resetPasswordRequest(email, facebook);
    // One more than the row lists, for the EMAIL_CHECK: the "ordinary" row has two entries, so
    // three events are due. Waiting for the number works for rows that end in success and in
    // failure alike.
    QVERIFY(waitFor([&] { return rig.events.size() == expected.size() + 1; }, 20000));
    // Gives a surplus request or signal the time to show up before the lists are compared.
    QVERIFY(settled(rig));
    QCOMPARE(rig.events, QStringList{"request EMAIL_CHECK"} + expected);
    QCOMPARE(server().log().requests(QStringLiteral("EMAIL_CHECK")).first().form, (Form{{"email", email}}));
    if (expected.contains(QStringLiteral("request PASSWORD_RESET"))) {
        QCOMPARE(server().log().requests(QStringLiteral("PASSWORD_RESET")).first().form,
                 (Form{{"email", email}}));
        // Comparing the whole list also proves that one reset sends one e-mail.
        QCOMPARE(book().resetEmails, QStringList{email});
    }
}

void TestAccountRegistration::unusableResetAnswers_data()
{
    QTest::addColumn<QString>("kind");  // the request whose answer is unusable
    QTest::addColumn<QString>("mode");  // a failure mode, or "answer" with body
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("e-mail check, no answer") << "EMAIL_CHECK" << "cut_before_status" << QByteArray();
    QTest::newRow("e-mail check, no JSON") << "EMAIL_CHECK" << "no_json" << QByteArray();
    // The answer lacks one of the facts needed to choose between the outcomes of reset, so it is
    // refused instead of being completed by a guess.
    QTest::newRow("e-mail check, a key missing")
        << "EMAIL_CHECK" << "answer" << QByteArray("{\"is_mail_occupied\":true,\"is_google\":false}");
    QTest::newRow("reset, no JSON") << "PASSWORD_RESET" << "no_json" << QByteArray();
    // Status 200 is not enough: an e-mail that was not sent makes the answer unusable.
    QTest::newRow("reset, not sent") << "PASSWORD_RESET" << "answer"
                                     << QByteArray("{\"email_passed\":true,\"email_send\":false}");
    QTest::newRow("reset, a key missing") << "PASSWORD_RESET" << "answer"
                                          << QByteArray("{\"email_passed\":true}");
    // The values have to be JSON booleans; the text "true" is not accepted in their place.
    QTest::newRow("reset, texts") << "PASSWORD_RESET" << "answer"
                                  << QByteArray("{\"email_passed\":\"true\",\"email_send\":\"true\"}");
}

// An unusable answer is reported once and leaves nothing behind: the next refused sign-in is
// reported as one, and a Facebook reset's flags do not reach a later ordinary reset.
void TestAccountRegistration::unusableResetAnswers()
{
    QFETCH(QString, kind);
    QFETCH(QString, mode);
    QFETCH(QByteArray, body);
    book().addFacebookAccount(QStringLiteral("both@example.org"), QStringLiteral("pw123"));
    if (mode == QLatin1String("answer")) {
        server().script().answer(kind, 200, body);
    } else {
        bool known = false;
        // Every one from now (Qt sends a request again whose connection closed early).
        server().script().fail(kind, cloudFailureModeFromName(mode, &known), 1, -1);
        QVERIFY(known);
    }
    AccountRig rig(*store);
    // A Facebook reset of an account with a password, so both success flags would be true if the
    // answer were usable. That makes leftovers visible in the last step.
    rig.account().resetPasswordRequest(QStringLiteral("both@example.org"), true);
    QVERIFY(rig.waitForEvent(QStringLiteral("unexpectedError")));
    QVERIFY(settled(rig));
    // The script goes once every answer is in. Cleared earlier, it could let a repeated request
    // through to the book, which would answer it properly.
    server().script().clear();
    QCOMPARE(rig.signalsSeen(), QStringList{"unexpectedError"});
    rig.events.clear();
    // A refused sign-in sends an EMAIL_CHECK too, to find out the reason. If the reset were still
    // pending, it could take that answer for its own and send a PASSWORD_RESET.
    rig.account().loginRequest(QStringLiteral("mail@example.org"), QStringLiteral("wrong"),
                               QStringLiteral("L"));
    QVERIFY(rig.waitForEvent(QStringLiteral("loginFailed 2")));
    QVERIFY(settled(rig));
    QCOMPARE(rig.events, QStringList({"request LOGIN", "request EMAIL_CHECK", "loginFailed 2"}));
    rig.events.clear();
    rig.account().resetPasswordRequest(QStringLiteral("mail@example.org"), false);
    // Two false flags here; flags left over from the Facebook reset would show as true.
    QVERIFY(rig.waitForEvent(QStringLiteral("resetPasswordSuccess false false")));
}

// An empty form marks the rows in which nothing may be sent, and an empty expected signal those
// that stay silent. The failure codes are 1 for the nick, 2 for the name, 4 for a missing or too
// short new password and 5 for an old password that does not match.
void TestAccountRegistration::editRules_data()
{
    QTest::addColumn<QString>("nick");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<bool>("agreement");
    QTest::addColumn<bool>("hideSerial");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("expected"); // the signal, or "editSuccess" with the form below
    QTest::addColumn<Form>("form");
    const QString n = QStringLiteral("booked");
    const QString m = QStringLiteral("Booked Name");
    QTest::newRow("nick too short") << "ab" << m << "" << "" << true << false << true << "editFailure 1" << Form();
    QTest::newRow("name too short") << n << "Bob" << "" << "" << true << false << true << "editFailure 2" << Form();
    // Both values are too short, and the nick is reported because it is checked first.
    QTest::newRow("short nick before a short name") << "ab" << "Bob" << "" << "" << true << false << true
                                                    << "editFailure 1" << Form();
    QTest::newRow("old password only") << n << m << "secret1" << "" << true << false << true
                                       << "editFailure 4" << Form();
    QTest::newRow("wrong old password") << n << m << "wrong" << "newpass1" << true << false << true
                                        << "editFailure 5" << Form();
    QTest::newRow("no old password") << n << m << "" << "newpass1" << true << false << true
                                     << "editFailure 5" << Form();
    QTest::newRow("new password too short") << n << m << "secret1" << "abcd" << true << false << true
                                            << "editFailure 4" << Form();
    // Everything equals the booked profile, so there is nothing to send. This is no error either,
    // hence no signal at all.
    QTest::newRow("nothing changed") << n << m << "" << "" << true << false << true << "" << Form();
    // The nick did change, but with the account marked offline the edit is dropped silently.
    QTest::newRow("signed out in the settings") << "renamed" << m << "" << "" << true << false << false
                                                << "" << Form();
    // The form carries just what differs from the profile. The account starts with the agreement
    // on and the serial number shown, so false, false changes the agreement alone.
    QTest::newRow("statistics only") << n << m << "" << "" << false << false << true << "editSuccess"
                                     << Form{{"agreement", "0"}};
    QTest::newRow("serial number only") << n << m << "" << "" << true << true << true << "editSuccess"
                                        << Form{{"hsn", "1"}};
    QTest::newRow("everything") << "renamed" << "Re Named" << "secret1" << "newpass1" << false << true
                                << true << "editSuccess"
                                << Form{{"nick", "renamed"}, {"name", "Re Named"}, {"old_pswd", "secret1"},
                                        {"pswd", "newpass1"}, {"agreement", "0"}, {"hsn", "1"}};
}

void TestAccountRegistration::editRules()
{
    QFETCH(QString, nick);
    QFETCH(QString, name);
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(bool, agreement);
    QFETCH(bool, hideSerial);
    QFETCH(bool, online);
    QFETCH(QString, expected);
    QFETCH(Form, form);
    AccountRig rig(*store);
    QVERIFY(signIn(rig));
    // Set after the sign-in, so the account has a session while its setting says offline.
    if (!online)
        setAccountSetting(QStringLiteral("Account/Online"), QStringLiteral("false"));
    rig.account().editRequest(nick, name, oldPassword, newPassword, agreement, hideSerial);
    if (form.isEmpty()) {
        // Refused before anything is sent; the signal comes at once.
        QCOMPARE(rig.events, expected.isEmpty() ? QStringList() : QStringList{expected});
        return;
    }
    QVERIFY(rig.waitForEvent(expected));
    // A nick check is due only for a changed nick. "everything" therefore gives four events, and
    // "statistics only" gives three without the NICK_CHECK.
    const bool nickChanged = nick != QLatin1String("booked");
    const QStringList sent = (nickChanged ? QStringList{"request NICK_CHECK"} : QStringList())
                             + QStringList{"request ACCOUNT_EDIT", "request LOGIN", "editSuccess"};
    QCOMPARE(rig.events, sent);
    QCOMPARE(server().log().requests(QStringLiteral("ACCOUNT_EDIT")).first().form, form);
    QCOMPARE(server().log().count(QStringLiteral("NICK_CHECK")), nickChanged ? 1 : 0);
    // editSuccess comes after the renewed LOGIN was requested but may come before its answer. The
    // profile is compared once that answer is in.
    QVERIFY(settled(rig));
    UserAccount& account = rig.account();
    QCOMPARE(account.nick(), nick);
    QCOMPARE(account.name(), name);
    QCOMPARE(account.isStatsAgreement(), agreement);
    QCOMPARE(account.isSerialNumberHidden(), hideSerial);
}

void TestAccountRegistration::editAfterAnEditThatStoppedEarly()
{
    AccountRig rig(*store);
    QVERIFY(signIn(rig));
    // The new nick is long enough and passes, then the name is refused. Whatever the edit kept
    // about the changed nick has to be gone before the next edit, or that one would send a
    // needless NICK_CHECK.
    rig.account().editRequest(QStringLiteral("renamed"), QStringLiteral("Bob"), QString(), QString(),
                              true, false);
    QCOMPARE(rig.events, QStringList{"editFailure 2"});
    rig.events.clear();
    // The same nick as the profile's: no nick check, so the user's own nick is never found taken.
    rig.account().editRequest(QStringLiteral("booked"), QStringLiteral("Robert Smith"), QString(),
                              QString(), true, false);
    QVERIFY(rig.waitForEvent(QStringLiteral("editSuccess")));
    QCOMPARE(rig.events, QStringList({"request ACCOUNT_EDIT", "request LOGIN", "editSuccess"}));
}

void TestAccountRegistration::privacyChangeOfAShortProfile()
{
    CloudBookAccount& shortOne = book().addEmailAccount(QStringLiteral("short@example.org"),
                                                        QStringLiteral("secret1"), QStringLiteral("ab"));
    // With an empty name and a nick of two letters, this profile breaks both length rules of
    // editRules. It has to be set up before the sign-in that delivers it.
    shortOne.profile.name.clear();
    AccountRig rig(*store);
    QVERIFY(signIn(rig, QStringLiteral("short@example.org")));
    UserAccount& account = rig.account();
    QCOMPARE(account.nick(), QStringLiteral("ab"));
    // The account's own values are passed back, with the agreement alone turned over. Length rules
    // apply to changed values, so the short nick and the empty name do not stand in the way.
    account.editRequest(account.nick(), account.name(), QString(), QString(),
                        !account.isStatsAgreement(), account.isSerialNumberHidden());
    QVERIFY(rig.waitForEvent(QStringLiteral("editSuccess")));
    QCOMPARE(server().log().requests(QStringLiteral("ACCOUNT_EDIT")).first().form,
             (Form{{"agreement", "0"}}));
    // A changed value is still checked.
    rig.events.clear();
    // As short as the present nick, but different from it, so the rule applies and the edit is
    // refused at once.
    account.editRequest(QStringLiteral("cd"), account.name(), QString(), QString(), true, false);
    QCOMPARE(rig.events, QStringList{"editFailure 1"});
}

void TestAccountRegistration::googleEditWithoutAStoredPassword()
{
    book().addGoogleAccount(QStringLiteral("goo@example.org"), QStringLiteral("googler"));
    AccountRig rig(*store);
    // This also returns true when a nick is asked for, so the next line makes sure that there is a
    // session.
    QVERIFY(signInWithGoogle(rig, QStringLiteral("goo@example.org")));
    QVERIFY(rig.account().isLogged());
    UserAccount& account = rig.account();
    rig.events.clear();
    // An old password without a new one on an account that is no e-mail account.
    account.editRequest(account.nick(), account.name(), QStringLiteral("x"), QString(), true, false);
    QCOMPARE(rig.events, QStringList{"editFailure 4"});
    rig.events.clear();
    // A Google account without a password may set one without giving an old one, where the "no old
    // password" row of editRules gets failure 5. The empty old password is still sent as a field.
    account.editRequest(account.nick(), account.name(), QString(), QStringLiteral("newpass1"),
                        account.isStatsAgreement(), account.isSerialNumberHidden());
    QVERIFY(rig.waitForEvent(QStringLiteral("editSuccess")));
    QCOMPARE(server().log().requests(QStringLiteral("ACCOUNT_EDIT")).first().form,
             (Form{{"old_pswd", ""}, {"pswd", "newpass1"}}));
    const CloudRequestRecord renewal = server().log().requests(QStringLiteral("LOGIN")).last();
    QCOMPARE(renewal.form, (Form{{"google_token", account.googleSignIn().idToken()}}));
}

// The rows tell the failures apart by code: 6 for a taken nick, -1 when no answer came, and 0 for
// an answer that is refused or cannot be used. The two last columns hold the profile as it is when
// the signal arrives, before the renewed sign-in can replace it.
void TestAccountRegistration::editAnswers_data()
{
    QTest::addColumn<QString>("nick");
    QTest::addColumn<QString>("kind"); // the request whose answer is scripted, or empty
    QTest::addColumn<QString>("mode"); // a failure mode, or "answer"
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("nickAtTheSignal"); // the profile's nick when the edit answer is read
    QTest::addColumn<QString>("nameAtTheSignal");
    // The nick changes in these rows, so a NICK_CHECK has to succeed before the edit itself goes
    // out.
    const QStringList checked{"request NICK_CHECK", "request ACCOUNT_EDIT"};
    QTest::newRow("nick taken") << "taken" << "" << "" << 0 << QByteArray()
                                << QStringList{"request NICK_CHECK", "editFailure 6"} << "booked"
                                << "Booked Name";
    QTest::newRow("nick check, no answer")
        << "renamed" << "NICK_CHECK" << "cut_before_status" << 0 << QByteArray()
        << QStringList{"request NICK_CHECK", "editFailure -1"} << "booked" << "Booked Name";
    QTest::newRow("nick check, 500") << "renamed" << "NICK_CHECK" << "status_500" << 0 << QByteArray()
                                     << QStringList{"request NICK_CHECK", "editFailure 0"} << "booked"
                                     << "Booked Name";
    QTest::newRow("nick check, no key") << "renamed" << "NICK_CHECK" << "answer" << 200 << QByteArray("{}")
                                        << QStringList{"request NICK_CHECK", "editFailure 0"} << "booked"
                                        << "Booked Name";
    QTest::newRow("edit, no answer") << "renamed" << "ACCOUNT_EDIT" << "cut_before_status" << 0
                                     << QByteArray() << (checked + QStringList{"editFailure -1"})
                                     << "booked" << "Booked Name";
    QTest::newRow("edit, 400") << "renamed" << "ACCOUNT_EDIT" << "answer" << 400
                               << QByteArray("{\"error\":\"bad\"}")
                               << (checked + QStringList{"editFailure 0"}) << "booked" << "Booked Name";
    // The answer lists the fields that were accepted. "name" is applied, the number and the
    // unknown key are skipped, and the nick stays "booked" because it is not listed.
    QTest::newRow("200 applies the listed keys only")
        << "renamed" << "ACCOUNT_EDIT" << "answer" << 200 << QByteArray("[\"name\", 7, \"other\"]")
        << (checked + QStringList{"request LOGIN", "editSuccess"}) << "booked" << "Re Named";
    // An empty list is still a success, just one in which no field was accepted.
    QTest::newRow("200 with an empty array")
        << "renamed" << "ACCOUNT_EDIT" << "answer" << 200 << QByteArray("[]")
        << (checked + QStringList{"request LOGIN", "editSuccess"}) << "booked" << "Booked Name";
    // With status 200 the service may have changed the account although the answer cannot be read.
    // The edit is reported as failed, and a sign-in still follows to fetch the real profile; here
    // the signal comes before the LOGIN, not after it.
    QTest::newRow("200 that is no array")
        << "renamed" << "ACCOUNT_EDIT" << "answer" << 200 << QByteArray("{\"nick\":\"renamed\"}")
        << (checked + QStringList{"editFailure 0", "request LOGIN"}) << "booked" << "Booked Name";
    QTest::newRow("200 without JSON")
        << "renamed" << "ACCOUNT_EDIT" << "no_json" << 0 << QByteArray()
        << (checked + QStringList{"editFailure 0", "request LOGIN"}) << "booked" << "Booked Name";
    QTest::newRow("accepted by the service")
        << "renamed" << "" << "" << 0 << QByteArray()
        << (checked + QStringList{"request LOGIN", "editSuccess"}) << "renamed" << "Re Named";
}

// The edit of nick and name, answered in each way; afterwards the queue lets a nick check through
// (the edit block is lifted), and the service's profile is what the next sign-in carries.
void TestAccountRegistration::editAnswers()
{
    QFETCH(QString, nick);
    QFETCH(QString, kind);
    QFETCH(QString, mode);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, expected);
    QFETCH(QString, nickAtTheSignal);
    QFETCH(QString, nameAtTheSignal);
    AccountRig rig(*store);
    QVERIFY(signIn(rig));
    if (mode == QLatin1String("answer")) {
        server().script().answer(kind, status, body);
    } else if (!mode.isEmpty()) {
        bool known = false;
        server().script().fail(kind, cloudFailureModeFromName(mode, &known), 1, -1);
        QVERIFY(known);
    }
    UserAccount& account = rig.account();
    QString nickSeen;
    QString nameSeen;
    // Takes the values at the moment of the signal. Reading them after the test has settled would
    // show the profile from the renewed sign-in: in the row with the listed keys the name is "Re
    // Named" here and the booked one later.
    const auto capture = [&] {
        nickSeen = account.nick();
        nameSeen = account.name();
    };
    connect(&account, &UserAccount::editSuccess, this, capture);
    connect(&account, &UserAccount::editFailure, this, capture);
    account.editRequest(nick, QStringLiteral("Re Named"), QString(), QString(), true, false);
    // Some rows end with a signal and others with a request, so the number of events is what to
    // wait for.
    QVERIFY(waitFor([&] { return rig.events.size() == expected.size(); }, 20000));
    QVERIFY(settled(rig));
    QCOMPARE(rig.events, expected);
    QCOMPARE(nickSeen, nickAtTheSignal);
    QCOMPARE(nameSeen, nameAtTheSignal);
    // (Qt may send a request again whose connection closed before any answer.)
    QCOMPARE(server().log().count(QStringLiteral("ACCOUNT_EDIT")) > 0,
             expected.contains(QStringLiteral("request ACCOUNT_EDIT")));
    const CloudBookAccount* booked = book().find(QStringLiteral("mail@example.org"));
    // A scripted answer never reaches the book, so its nick is still "booked" and the sign-in
    // brings that back. In the row "accepted by the service" the book itself has taken over
    // "renamed".
    if (expected.contains(QStringLiteral("request LOGIN")))
        QCOMPARE(account.nick(), booked->profile.nick);
    // capture writes to locals that are destroyed before the rig, while the context object lives
    // on. Without this, a late signal could write to strings that no longer exist.
    disconnect(&account, nullptr, this, nullptr);
    rig.events.clear();
    // The nick check below has to be answered by the book, also in the rows that spoil NICK_CHECK.
    server().script().clear();
    account.checkNickRequest(QStringLiteral("L"), QStringLiteral("fresh"));
    QVERIFY(rig.waitForEvent(QStringLiteral("registrationApproved L")));
}

void TestAccountRegistration::passwordEditStoredAfterTheRenewedSignIn()
{
    AccountRig rig(*store);
    QVERIFY(signIn(rig));
    // The sign-in has stored the old password, which gives the later comparison a known starting
    // point.
    QCOMPARE(store->value(QStringLiteral("Account/Password")), QStringLiteral("secret1"));
    UserAccount& account = rig.account();
    account.editRequest(account.nick(), account.name(), QStringLiteral("secret1"),
                        QStringLiteral("newpass1"), account.isStatsAgreement(),
                        account.isSerialNumberHidden());
    QVERIFY(rig.waitForEvent(QStringLiteral("editSuccess")));
    // The last LOGIN in the log is the renewed one only when this has finished; before that it
    // could still be the first sign-in.
    QVERIFY(settled(rig));
    const CloudRequestRecord renewal = server().log().requests(QStringLiteral("LOGIN")).last();
    // The renewed sign-in already uses the new password, because the service has accepted the edit
    // by then.
    QCOMPARE(renewal.form, (Form{{"email", "mail@example.org"}, {"pswd", "newpass1"}}));
    QCOMPARE(renewal.status, 200);
    // The store may be written after the answer is in, so it is polled. Password and token have to
    // match together: the new password and the token issued last.
    QVERIFY(waitFor([&] {
        return store->value(QStringLiteral("Account/Password")) == QLatin1String("newpass1")
               && store->value(QStringLiteral("Account/Key")).toLatin1() == server().issuedTokens().last();
    }, 5000));
    // signIn emptied the log, so a count of zero means that the renewed sign-in stays silent and
    // does not look like a new session to the listeners.
    QCOMPARE(rig.count(QStringLiteral("loginSuccess")), 0);
    // The next edit's old password is the new one.
    rig.events.clear();
    // The password that was right at the start now counts as wrong, and this is noticed without
    // asking the service.
    account.editRequest(account.nick(), account.name(), QStringLiteral("secret1"),
                        QStringLiteral("third33"), true, false);
    QCOMPARE(rig.events, QStringList{"editFailure 5"});
}

void TestAccountRegistration::expiredSessionDuringAnEdit()
{
    AccountRig rig(*store);
    QVERIFY(signIn(rig));
    // The account still takes itself for signed in; the token turns out to be expired when the
    // edit is answered with 410.
    server().expireIssuedTokens();
    rig.account().editRequest(QStringLiteral("booked"), QStringLiteral("Re Named"), QString(), QString(),
                              true, false);
    QVERIFY(rig.waitForEvent(QStringLiteral("editSuccess")));
    QVERIFY(settled(rig));
    // The first LOGIN renews the session after the 410, and the second is the one that follows
    // each accepted edit. ACCOUNT_EDIT appears once because the account asked once; the repetition
    // comes from the queue, and the server's log below shows both.
    QCOMPARE(rig.events, QStringList({"request ACCOUNT_EDIT", "request LOGIN", "request LOGIN",
                                      "editSuccess"}));
    const QList<CloudRequestRecord> edits = server().log().requests(QStringLiteral("ACCOUNT_EDIT"));
    QCOMPARE(edits.size(), 2);
    QCOMPARE(edits.at(0).status, 410);
    QCOMPARE(edits.at(1).status, 200);
    // The repeated edit carries its field unchanged, so nothing of the form is lost while the
    // session is renewed.
    QCOMPARE(edits.at(1).form, (Form{{"name", "Re Named"}}));
    QCOMPARE(rig.account().name(), QStringLiteral("Re Named"));
}

void TestAccountRegistration::facebookAccountEdit()
{
    book().addFacebookAccount(QStringLiteral("both@example.org"), QStringLiteral("pw12345"),
                              QStringLiteral("facer"));
    AccountRig rig(*store);
    QVERIFY(signIn(rig, QStringLiteral("both@example.org"), QStringLiteral("pw12345")));
    // The sign-in was asked for with origin L, but the stored origin follows the kind of account
    // the service reports.
    QCOMPARE(accountSetting(QStringLiteral("Account/Origin")), QStringLiteral("F"));
    UserAccount& account = rig.account();
    // The name alone differs, so no NICK_CHECK is due and the edit goes out directly.
    account.editRequest(account.nick(), QStringLiteral("Face Book"), QString(), QString(),
                        account.isStatsAgreement(), account.isSerialNumberHidden());
    QVERIFY(rig.waitForEvent(QStringLiteral("editSuccess")));
    QCOMPARE(rig.events, QStringList({"request ACCOUNT_EDIT", "request LOGIN", "editSuccess"}));
    // Although the origin is F, the sign-in goes by e-mail address and password, as it does for an
    // ordinary account.
    QCOMPARE(server().log().requests(QStringLiteral("LOGIN")).last().form,
             (Form{{"email", "both@example.org"}, {"pswd", "pw12345"}}));
    // The edit block is lifted: the next request goes.
    rig.events.clear();
    account.checkNickRequest(QStringLiteral("L"), QStringLiteral("fresh"));
    QVERIFY(rig.waitForEvent(QStringLiteral("registrationApproved L")));
    QVERIFY(account.isLogged());
}

VELDA_GUI_TEST_MAIN(TestAccountRegistration)
#include "tst_accountregistration.moc"
