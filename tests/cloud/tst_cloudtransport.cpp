#include "applicationidentity.h"
#include "cloudlink.h"
#include "memorycredentialstore.h"
#include "waitfor.h"

#include <QSettings>
#include <QTcpServer>
#include <QtTest>

// The HTTPS transport on its own thread, behind the real queue, against the cloud stand-in:
// the request on the wire, the bearer token, replies without an HTTP answer, redirects, and a
// configuration it must not use.
class TestCloudTransport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void wireFormat_data();
    void wireFormat();
    void languageReadAtEverySend();
    void tokenFromSignInAnswers_data();
    void tokenFromSignInAnswers();
    void storedTokenAtConstruction_data();
    void storedTokenAtConstruction();
    void noHttpAnswer_data();
    void noHttpAnswer();
    void redirects_data();
    void redirects();
    void unusableConfigurationSendsNothing_data();
    void unusableConfigurationSendsNothing();

private:
    // Signs in through the link; the bearer token the stand-in issued.
    QByteArray signIn(CloudLink& link);

    CloudStandIn standIn;
};

using Fields = QList<QPair<QString, QString>>;
Q_DECLARE_METATYPE(Fields)

// The fields a form keeps: every one with a value, and an empty old password.
static Fields withoutLeftOut(const Fields& fields)
{
    // Repeats the rule of addQueryItem, so the form expected at the server can be worked out from
    // the fields of a row. Order and repeated keys are kept.
    Fields kept;
    for (const auto& field : fields)
        if (!field.second.isEmpty() || field.first == QLatin1String("old_pswd"))
            kept << field;
    return kept;
}

void TestCloudTransport::initTestCase()
{
    QCoreApplication::setOrganizationName(organizationName());
    QCoreApplication::setApplicationName(applicationName());
    registerCloudTypes();
    QString error;
    QVERIFY2(standIn.start(&error), qPrintable(error));
}

void TestCloudTransport::init()
{
    // Tests read the first log entry and exact log sizes, and assume no stored language or session
    // flag unless they set one.
    standIn.reset();
    QSettings().clear();
    const CloudConfiguration configuration = standIn.installStationConfiguration();
    QVERIFY2(configuration.isValid(), qPrintable(configuration.problems().join('\n')));
}

void TestCloudTransport::cleanup()
{
    CloudConfiguration::install(CloudConfiguration());
}

QByteArray TestCloudTransport::signIn(CloudLink& link)
{
    const int before = link.replies.size();
    link.request(makePost(Post::LOGIN, {{"email", "tester@example.com"}, {"pswd", "pw"}}));
    // An empty result stands for a timeout as well as for a refusal, so callers have to check it
    // before they use it as a token.
    if (!link.waitForReplies(before + 1) || link.replies.last().code != 200)
        return QByteArray();
    return standIn.server().issuedTokens().last();
}

void TestCloudTransport::wireFormat_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QByteArray>("body");
    // The plus must leave as %2B. A form decoder reads a bare plus as a space, and the server
    // would get "a b".
    QTest::newRow("plus and an empty name")
        << int(Post::ACCOUNT_EDIT) << Fields{{"nick", "a+b"}, {"name", ""}}
        << QByteArray("nick=a%2Bb");
    // A space is sent as %20 and not as a plus, and the empty old password keeps its key and
    // equals sign.
    QTest::newRow("empty old password")
        << int(Post::ACCOUNT_EDIT) << Fields{{"old_pswd", ""}, {"pswd", "n3w pw"}}
        << QByteArray("old_pswd=&pswd=n3w%20pw");
    QTest::newRow("no fields") << int(Post::ECOSYSTEM_DATA) << Fields{} << QByteArray();
    QTest::newRow("ampersand and equals")
        << int(Post::FEEDBACK) << Fields{{"source", "a&b=c"}, {"content", "="}}
        << QByteArray("source=a%26b%3Dc&content=%3D");
    // Each typed percent sign becomes %25, so %41%2B% is sent as %2541%252B%25 and decodes back to
    // what was typed.
    QTest::newRow("percent signs")
        << int(Post::LOGIN) << Fields{{"email", "50%"}, {"pswd", "%41%2B%"}}
        << QByteArray("email=50%25&pswd=%2541%252B%25");
    // Keys are encoded like values, by their UTF-8 bytes: ż becomes %C5%BC.
    QTest::newRow("non-ASCII") << int(Post::DEVICE_REPORT)
                               << Fields{{"r_lsn", "zażółć"}, {"名", "値"}}
                               << QByteArray(
                                      "r_lsn=za%C5%BC%C3%B3%C5%82%C4%87&%E5%90%8D=%E5%80%A4");
}

void TestCloudTransport::wireFormat()
{
    QFETCH(int, request);
    QFETCH(Fields, fields);
    QFETCH(QByteArray, body);
    const auto kind = static_cast<Post::Request>(request);
    CloudLink link;
    link.request(makePost(kind, fields));
    QVERIFY(link.waitForReplies(1));

    QCOMPARE(standIn.server().log().size(), 1);
    const CloudRequestRecord record = standIn.server().log().entries().first();
    QCOMPARE(record.method, QStringLiteral("POST"));
    // The /api part comes from the path of the configured base address. Prefix and endpoint name
    // are appended to it.
    QCOMPARE(record.path, QStringLiteral("/api") + endpointPrefix(kind) + endpointName(kind));
    QCOMPARE(record.body, body);
    QCOMPARE(record.form, withoutLeftOut(fields));
    QVERIFY(record.signatureValid);
    // An equal request is built again and signed here, which ties the header to the function whose
    // digests have fixed expected values in the request tests.
    QCOMPARE(record.signature, requestSignature(makePost(kind, fields)));
    QCOMPARE(record.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(record.header("User-Agent"), QByteArray("Nortak Control Station"));
    QCOMPARE(record.header("VERSION"), QByteArray("3"));
    QCOMPARE(record.header("VELDAVERSION"), applicationVersion().toLatin1());
    // The settings were cleared before this row, so this is the language used when none is stored.
    QCOMPARE(record.header("APP_LANG"), QByteArray("en"));
    QCOMPARE(record.header("VELDAPLATFORM"), QByteArray("2"));
    // Nothing has signed in on this link and no session was stored, so there is no token to send.
    QVERIFY(!record.hasAuthorization);

    // The station's headers keep their order among the ones the network layer adds.
    const QList<QByteArray> order = {"content-type", "x-velda-signature", "user-agent",   "version",
                                     "veldaversion", "app_lang",          "veldaplatform"};
    // Header names are case-insensitive in HTTP, so they are compared in lower case. Headers added
    // by the network layer are skipped, while a station header sent twice would make the lists
    // differ.
    QList<QByteArray> seen;
    for (const auto& header : record.headers)
        if (order.contains(header.first.toLower()))
            seen << header.first.toLower();
    QCOMPARE(seen, order);

    QCOMPARE(link.replies.first().code, record.status);
    QCOMPARE(link.replies.first().request, kind);
}

void TestCloudTransport::languageReadAtEverySend()
{
    CloudLink link;
    // The empty entry comes last on purpose: after de and pl, a remembered language would show up
    // where the default en is expected.
    const QStringList languages = {QStringLiteral("de"), QStringLiteral("pl"), QString()};
    for (const QString& language : languages) {
        {
            QSettings settings(organizationName(), applicationName());
            if (language.isEmpty())
                settings.remove(QStringLiteral("General/Language"));
            else
                settings.setValue(QStringLiteral("General/Language"), language);
        }
        link.request(makePost(Post::OEM_DATA, {{"oem_last_update_time", "0"}}));
        // Waits for one reply more than there are now. Without this the next round could change
        // the setting before the request had been built.
        QVERIFY(link.waitForReplies(link.replies.size() + 1));
    }
    const QList<CloudRequestRecord> sent = standIn.server().log().entries();
    QCOMPARE(sent.size(), 3);
    QCOMPARE(sent.at(0).header("APP_LANG"), QByteArray("de"));
    QCOMPARE(sent.at(1).header("APP_LANG"), QByteArray("pl"));
    QCOMPARE(sent.at(2).header("APP_LANG"), QByteArray("en"));
}

void TestCloudTransport::tokenFromSignInAnswers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("bearer"); // "first": the token of the first sign-in
    QTest::newRow("token text") << 200 << QByteArray(R"({"JWT":"second.to.ken"})")
                                << QByteArray("second.to.ken");
    // A 200 answer without a usable token leaves the transport with none. The token of the first
    // sign-in is dropped, and the next request goes without an Authorization header.
    QTest::newRow("token a number") << 200 << QByteArray(R"({"JWT":4711})") << QByteArray();
    QTest::newRow("no JSON") << 200 << QByteArray("<html>JWT</html>") << QByteArray();
    QTest::newRow("no token key") << 200 << QByteArray(R"({"jwt":"x.y.z"})") << QByteArray();
    // The body does hold a token, but the status is not 200, so it is ignored and the earlier
    // token stays in use.
    QTest::newRow("401 keeps it") << 401 << QByteArray(R"({"JWT":"not.this.one"})")
                                  << QByteArray("first");
    QTest::newRow("500 keeps it") << 500 << QByteArray(R"({"JWT":"not.this.one"})")
                                  << QByteArray("first");
}

void TestCloudTransport::tokenFromSignInAnswers()
{
    QFETCH(int, status);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, bearer);
    CloudLink link;
    const QByteArray first = signIn(link);
    // With an empty first token, the rows that expect it to be kept would pass without proving
    // anything.
    QVERIFY(!first.isEmpty());
    // Scripted after the first sign-in, so it applies to the second one.
    standIn.server().script().answer(kindName(Post::LOGIN), status, answer);
    link.request(makePost(Post::LOGIN, {{"email", "tester@example.com"}, {"pswd", "pw"}}));
    // Queued right behind the sign-in, this request leaves only after the sign-in's answer is
    // back, and so shows the token that answer left behind.
    link.request(makePost(Post::ECOSYSTEM_DATA));
    QVERIFY(link.waitForReplies(3));
    QCOMPARE(link.replies.at(1).code, status);

    const CloudRequestRecord last = standIn.server().log().entries().last();
    QCOMPARE(last.kind, kindName(Post::ECOSYSTEM_DATA));
    const QByteArray expected = bearer == "first" ? first : bearer;
    QCOMPARE(last.bearerToken.toUtf8(), expected);
    QCOMPARE(last.hasAuthorization, !expected.isEmpty());
}

void TestCloudTransport::storedTokenAtConstruction_data()
{
    // A token is carried only if the session flag is true, a token is stored and the store can be
    // read. Each of the other rows breaks one of these conditions.
    QTest::addColumn<QString>("online");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<bool>("carried");
    const QString yes = QStringLiteral("true");
    QTest::newRow("session open") << yes << true << true << true;
    QTest::newRow("signed out") << QStringLiteral("false") << true << true << false;
    QTest::newRow("no session key") << QString() << true << true << false;
    QTest::newRow("nothing stored") << yes << false << true << false;
    QTest::newRow("store unreachable") << yes << true << false << false;
}

void TestCloudTransport::storedTokenAtConstruction()
{
    QFETCH(QString, online);
    QFETCH(bool, stored);
    QFETCH(bool, reachable);
    QFETCH(bool, carried);
    // A null value means the key is not written at all, which is a different case from a stored
    // "false".
    if (!online.isNull())
        QSettings(organizationName(), applicationName())
            .setValue(QStringLiteral("Account/Online"), online);
    MemoryCredentialStore store;
    if (stored)
        store.insert(QStringLiteral("Account/Key"), QStringLiteral("stored.bearer.token"));
    // The token was inserted before the store is made unavailable, so in the last row it exists
    // but cannot be read.
    store.setAvailable(reachable);
    // Created after the settings and the store are ready, because the stored token is read at
    // construction. Being declared later, the link is also destroyed before the store it points
    // to.
    CloudLink link(&store);
    // Sent at once: it waits for the read of the stored token, never goes without it.
    link.request(makePost(Post::ECOSYSTEM_DATA));
    link.request(makePost(Post::OEM_DATA, {{"oem_last_update_time", "0"}}));
    // Both requests must be answered even when no token can be had: a failed read delays nothing
    // for good.
    QVERIFY(link.waitForReplies(2));
    for (const CloudRequestRecord& record : standIn.server().log().entries()) {
        QCOMPARE(record.hasAuthorization, carried);
        if (carried)
            QCOMPARE(record.bearerToken, QStringLiteral("stored.bearer.token"));
    }
}

void TestCloudTransport::noHttpAnswer_data()
{
    QTest::addColumn<int>("mode"); // a CloudFailureMode, or -1: no listener
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("minimumMs");
    QTest::addColumn<bool>("reachesServer");
    // The 9500 ms lie just under a request's default timeout of 10000. An earlier reply would mean
    // that something other than the timeout ended the request.
    QTest::newRow("hang") << int(CloudFailureMode::Hang) << 1 << 9500 << true;
    // The network layer sends again, unasked, a request whose connection closed before any
    // answer; every try is cut.
    QTest::newRow("cut before status") << int(CloudFailureMode::CutBeforeStatus) << -1 << 0 << true;
    // One cut is enough here, as the answer had already begun. Although a status was received, the
    // clients get -1 and not that status.
    QTest::newRow("cut mid body") << int(CloudFailureMode::CutMidBody) << 1 << 0 << true;
    QTest::newRow("no listener") << -1 << 0 << 0 << false;
    QTest::newRow("untrusted certificate")
        << int(CloudFailureMode::UntrustedCertificate) << -1 << 0 << false;
}

void TestCloudTransport::noHttpAnswer()
{
    QFETCH(int, mode);
    QFETCH(int, times);
    QFETCH(int, minimumMs);
    QFETCH(bool, reachesServer);
    // Listening without a port number lets the system pick a free one. Once the server is closed,
    // a connection to that port finds no listener.
    if (mode < 0) {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress(QHostAddress::LocalHost)));
        const quint16 port = closed.serverPort();
        closed.close();
        standIn.installStationConfiguration(QStringLiteral("https://127.0.0.1:%1/api").arg(port));
    } else {
        standIn.server().script().fail(QStringLiteral("*"),
                                       static_cast<CloudFailureMode::Value>(mode), 1, times);
    }
    CloudLink link;
    const Post post =
        makePost(Post::LOGIN, {{"email", "tester@example.com"}, {"pswd", "secret-pw"}});
    link.request(post);
    // The limit leaves ample room above the 10 seconds the hanging row needs.
    QVERIFY(link.waitForReplies(1, 30000));
    const CloudLink::Reply reply = link.replies.first();
    QCOMPARE(reply.code, -1);
    // The clients still learn which request failed, although no answer came.
    QCOMPARE(reply.request, Post::LOGIN);
    QVERIFY2(reply.atMs >= minimumMs, qPrintable(QString::number(reply.atMs)));
    if (!reachesServer) {
        // The form, with its password, never reached a server that was not proven.
        for (const CloudRequestRecord& record : standIn.server().log().entries())
            QVERIFY(!record.body.contains("secret-pw"));
    } else {
        // At least one and not exactly one, because the network layer may have repeated the cut
        // request.
        QVERIFY(standIn.server().log().size() >= 1);
    }
}

void TestCloudTransport::redirects_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("request");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<int>("code");        // what the clients get
    QTest::addColumn<int>("primaryHits"); // the row's request on 127.0.0.1
    QTest::addColumn<int>("otherHits");   // and on 127.0.0.2
    const Fields feedback{{"source", "app"}, {"content", "hello"}};
    const Fields login{{"email", "tester@example.com"}, {"pswd", "secret-pw"}};
    const Fields google{{"google_token", "secret-google-token"}};
    const Fields edit{{"old_pswd", "secret-old"}, {"pswd", "secret-new"}};
    const int other = CloudFailureMode::RedirectOtherHost;
    // Each of these modes redirects once within the host: the first hit gets the redirect, the
    // second the ordinary 200. The row with no location has to be repeated at the same address.
    for (const auto& [name, mode] :
         {std::pair<const char*, int>{"301", CloudFailureMode::Redirect301},
          {"302", CloudFailureMode::Redirect302},
          {"307", CloudFailureMode::Redirect307},
          {"308", CloudFailureMode::Redirect308},
          {"relative", CloudFailureMode::RedirectRelative},
          {"no location", CloudFailureMode::RedirectNoLocation}})
        QTest::newRow(QByteArray("same host ") + name)
            << mode << 1 << int(Post::FEEDBACK) << feedback << 200 << 2 << 0;
    QTest::newRow("same host with a password")
        << int(CloudFailureMode::Redirect302) << 1 << int(Post::LOGIN) << login << 200 << 2 << 0;
    // In HTTP a 303 points to another resource to be fetched with GET. It is not followed with the
    // form but handed to the clients as it came, after one hit.
    QTest::newRow("303 is an answer") << int(CloudFailureMode::Redirect303) << 1
                                      << int(Post::FEEDBACK) << feedback << 303 << 1 << 0;
    // Five redirects and the final answer make six hits.
    QTest::newRow("five followed") << int(CloudFailureMode::Redirect302) << 5 << int(Post::FEEDBACK)
                                   << feedback << 200 << 6 << 0;
    // Every sending is redirected. The first one and the five that may follow make six hits, and
    // the sixth redirect is then delivered as the reply, with its 301.
    QTest::newRow("the sixth is an answer") << int(CloudFailureMode::RedirectNoLocation) << -1
                                            << int(Post::FEEDBACK) << feedback << 301 << 6 << 0;
    // The report goes to the second host, and the 201 is the answer it gets there.
    QTest::newRow("other host") << other << 1 << int(Post::DEVICE_REPORT) << Fields{{"r_rt", "1"}}
                                << 201 << 1 << 1;
    QTest::newRow("other host, no fields")
        << other << 1 << int(Post::ECOSYSTEM_DATA) << Fields{} << 200 << 1 << 1;
    // A refused redirect is itself the reply, so the clients see the 302 and the second host gets
    // no request at all.
    QTest::newRow("other host refused for a password")
        << other << 1 << int(Post::LOGIN) << login << 302 << 1 << 0;
    QTest::newRow("other host refused for a Google token")
        << other << 1 << int(Post::LOGIN) << google << 302 << 1 << 0;
    QTest::newRow("other host refused for an old password")
        << other << 1 << int(Post::ACCOUNT_EDIT) << edit << 302 << 1 << 0;
}

void TestCloudTransport::redirects()
{
    QFETCH(int, mode);
    QFETCH(int, times);
    QFETCH(int, request);
    QFETCH(Fields, fields);
    QFETCH(int, code);
    QFETCH(int, primaryHits);
    QFETCH(int, otherHits);
    const auto kind = static_cast<Post::Request>(request);
    const QString name = kindName(kind);
    CloudLink link;
    // There has to be a token in use, or its absence on the second host would mean nothing.
    QVERIFY(!signIn(link).isEmpty());

    standIn.server().script().fail(name, static_cast<CloudFailureMode::Value>(mode), 1, times);
    link.request(makePost(kind, fields, NetworkOperation::USER_REPORT));
    link.request(makePost(Post::OEM_DATA, {{"oem_last_update_time", "0"}}));
    // The three replies are the sign-in, the row's request and OEM_DATA. The steps of a redirect
    // give no replies of their own.
    QVERIFY(link.waitForReplies(3));
    QCOMPARE(link.replies.at(1).code, code);
    QCOMPARE(link.replies.at(1).tag, NetworkOperation::USER_REPORT);
    QCOMPARE(link.replies.at(1).request, kind);

    const QList<CloudRequestRecord> primary = standIn.server().log().requests(name);
    const QList<CloudRequestRecord> other = standIn.other().log().requests(name);
    // In the login rows the log also holds the sign-in that opened the test. With a password on
    // the same host, three logged sign-ins less that one give the two expected.
    QCOMPARE(primary.size() - (kind == Post::LOGIN ? 1 : 0), primaryHits);
    QCOMPARE(other.size(), otherHits);
    // Every sending to the configured host keeps its port and path, the bearer token and the
    // form; the other host sees the form but no token.
    for (const CloudRequestRecord& record : primary) {
        QCOMPARE(record.url.port(), QUrl(standIn.server().baseAddress()).port());
        QCOMPARE(record.path, QStringLiteral("/api") + endpointPrefix(kind) + endpointName(kind));
        QVERIFY(record.signatureValid);
    }
    for (const CloudRequestRecord& record : other) {
        QVERIFY(!record.hasAuthorization);
        // The second host is addressed without the /api part that the main base address has.
        QCOMPARE(record.path, endpointPrefix(kind) + endpointName(kind));
        // The raw fields can be compared here, because no row that is followed to the second host
        // has an empty value.
        QCOMPARE(record.form, fields);
    }
    // Nothing secret ever reached the other host, and the next request goes to the configured
    // base with the token again.
    for (const CloudRequestRecord& record : standIn.other().log().entries()) {
        QVERIFY(!record.hasAuthorization);
        // The passwords and the Google token in the table all contain the word secret, so one
        // search covers every row.
        QVERIFY(!record.body.contains("secret"));
    }
    const CloudRequestRecord next = standIn.server().log().entries().last();
    QCOMPARE(next.kind, kindName(Post::OEM_DATA));
    // The last issued token is the right one in every row: where the row itself signs in
    // successfully, it is the newer token.
    QCOMPARE(next.bearerToken.toUtf8(), standIn.server().issuedTokens().last());
    QCOMPARE(standIn.other().log().count(kindName(Post::OEM_DATA)), 0);
}

void TestCloudTransport::unusableConfigurationSendsNothing_data()
{
    QTest::addColumn<QString>("base");
    QTest::newRow("over http") << QStringLiteral("http://127.0.0.1:%1/api");
    QTest::newRow("not configured") << QString();
}

void TestCloudTransport::unusableConfigurationSendsNothing()
{
    QFETCH(QString, base);
    if (base.isEmpty()) {
        CloudConfiguration::install(CloudConfiguration());
    } else {
        const CloudConfiguration configuration = standIn.installStationConfiguration(
            base.arg(QUrl(standIn.server().baseAddress()).port()));
        // Exactly one problem shows that the scheme alone is at fault and is enough to stop all
        // sending.
        QCOMPARE(configuration.problems().size(), 1);
    }
    CloudLink link;
    const QList<Post::Request> kinds = {Post::LOGIN, Post::FEEDBACK, Post::DEVICE_REPORT};
    for (Post::Request kind : kinds)
        link.request(makePost(kind, {{"pswd", "pw"}}, NetworkOperation::MOSFET));
    // Requests that are not sent must still be answered. Otherwise the first would stay in flight
    // for good and block the two behind it.
    QVERIFY(link.waitForReplies(3));
    for (int i = 0; i < kinds.size(); ++i) {
        QCOMPARE(link.replies.at(i).code, -1);
        QCOMPARE(link.replies.at(i).tag, NetworkOperation::MOSFET);
        // The kind of a reply is found through configured endpoint names, so it is compared only
        // in the row that installs them. The tag is checked in both.
        if (!base.isEmpty())
            QCOMPARE(link.replies.at(i).request, kinds.at(i));
    }
    // Gives a request that was sent after all the time to show up in the log.
    pause(200);
    QCOMPARE(standIn.server().log().size(), 0);
}

QTEST_GUILESS_MAIN(TestCloudTransport)
#include "tst_cloudtransport.moc"
