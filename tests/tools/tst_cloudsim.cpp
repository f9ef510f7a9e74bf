// The cloud stand-in seen from a plain HTTPS client: TLS with its own CA, the signature check,
// the request log, scripting by kind and occurrence, every failure mode and the detection of
// two requests open at once.
#include "cloudkinds.h"
#include "cloudserver.h"
#include "cloudsimcontrol.h"
#include "tst_cloudsimclient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using Form = QList<QPair<QString, QString>>;

// A test that needs a server starts its own, so scripts, logs, accounts and issued tokens do not
// leak from one test to the next; only the certificates are shared. A slot ending in _data fills
// the table for the slot of the same name, which Qt Test runs once per row with QFETCH reading the
// columns.
class TestCloudSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answersOverVerifiedTls();
    void refusedByClientsWithoutItsCa();
    void checksSignatures_data();
    void checksSignatures();
    void logsRequestsAsSent();
    void scriptsByKindAndOccurrence();
    void failureModeNamesRoundTrip();
    void playsEveryFailureMode_data();
    void playsEveryFailureMode();
    void untrustedCertificateOnAKeptConnection();
    void redirectsToASecondInstance();
    void detectsTwoOpenRequests();
    void signInIssuesTokensThatExpire();
    void answersEveryKindByDefault_data();
    void answersEveryKindByDefault();
    void keepsTheEquipmentRegister();
    void servesConfiguredFirmware();
    void writesAndReadsTheStationConfig();
    void writesTokensInEachForm_data();
    void writesTokensInEachForm();
    void scriptsThroughTheControlObject();

private:
    std::unique_ptr<CloudServer> makeServer();
    // Made once in initTestCase(). Servers share it, so a client that trusts this CA accepts a
    // second instance as well.
    std::shared_ptr<TestCertificates> certs;
};

// Qt Test runs this before the other slots and skips them when it fails, so they use certs without
// a null check. Two loopback hosts are named because the redirect test starts a second server on
// the other one.
void TestCloudSim::initTestCase()
{
    QString error;
    certs = TestCertificates::create({QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.2")},
                                     &error);
    QVERIFY2(certs, qPrintable(error));
}

std::unique_ptr<CloudServer> TestCloudSim::makeServer()
{
    // QVERIFY returns without a value and cannot stand in a function that returns one. A failed
    // start therefore gives only a warning here, and the server is returned all the same.
    auto server = std::make_unique<CloudServer>(certs);
    if (!server->start())
        qWarning("cannot start: %s", qPrintable(server->errorText()));
    return server;
}

void TestCloudSim::answersOverVerifiedTls()
{
    auto server = makeServer();
    QVERIFY(server->isListening());
    // Only the beginning is compared, since the test does not fix the port.
    QVERIFY(server->baseAddress().startsWith(QStringLiteral("https://127.0.0.1:")));
    QCOMPARE(server->urlOf(QStringLiteral("LOGIN")).toString(),
             server->baseAddress() + QStringLiteral("/account/login"));
    QCOMPARE(server->urlOf(QStringLiteral("OEM_DATA")).path(), QStringLiteral("/api/device/oem_data"));
    CloudSimClient client(certs->caCertificates());
    // The password holds a space and a plus, which form encoding easily mixes up: a bare plus
    // decodes to a space.
    const CloudReplyResult reply = client.post(
        *server, QStringLiteral("LOGIN"),
        {{QStringLiteral("email"), QStringLiteral("someone@example.com")},
         {QStringLiteral("pswd"), QStringLiteral("pass word+1")}});
    QVERIFY(reply.finished);
    QVERIFY(reply.sslErrors.isEmpty());
    QCOMPARE(reply.status, 200);
    const QByteArray token = QJsonDocument::fromJson(reply.body).object().value("JWT").toString().toLatin1();
    // Header, payload and signature are joined by dots, as in any signed JWT, so a split gives
    // three parts.
    QCOMPARE(token.split('.').size(), 3);
    const QJsonObject payload = tokenPayloadOf(token);
    // isString() is false for a missing key as well as for another type, so one check covers both.
    for (const char* key : {"email", "nick", "name", "hsn", "agr", "ori"})
        QVERIFY2(payload.value(QLatin1String(key)).isString(), key);
    QCOMPARE(payload.value("email").toString(), QStringLiteral("someone@example.com"));
    // L stands in the token after a sign-in with email and password;
    // signInIssuesTokensThatExpire() gets G with a Google token.
    QCOMPARE(payload.value("ori").toString(), QStringLiteral("L"));
    QCOMPARE(server->issuedTokens(), QList<QByteArray>{token});
}

void TestCloudSim::refusedByClientsWithoutItsCa()
{
    auto server = makeServer();
    // The system's trust store does not know the test CA.
    CloudSimClient client(QSslConfiguration::systemCaCertificates());
    const CloudReplyResult reply = client.post(*server, QStringLiteral("OEM_DATA"));
    QVERIFY(reply.finished);
    // No HTTP answer came, which the client reports as -1. The handshake ended before a request
    // was sent, and so the server's log below is empty too.
    QCOMPARE(reply.status, -1);
    QCOMPARE(reply.error, QNetworkReply::SslHandshakeFailedError);
    QVERIFY(!reply.sslErrors.isEmpty());
    QCOMPARE(server->log().size(), 0);
}

void TestCloudSim::checksSignatures_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QByteArray>("signature"); // empty: the right one
    QTest::addColumn<bool>("valid");
    const Form nick{{QStringLiteral("nick"), QStringLiteral("a+b c")},
                    {QStringLiteral("name"), QStringLiteral("Zoë & Co=1")}};
    QTest::newRow("form with plus, space, ampersand") << nick << QByteArray() << true;
    QTest::newRow("no fields: the secret alone") << Form{} << QByteArray() << true;
    // A field with an empty value has to be sent and signed like the others. If it were dropped on
    // the way, the comparison of the logged form in checksSignatures() would fail.
    QTest::newRow("empty old password kept") << Form{{QStringLiteral("old_pswd"), QString()}}
                                             << QByteArray() << true;
    // The digest covers the fields in their percent-encoded spelling, where a+b c reads a%2Bb%20c.
    // Such a signature must be refused, although it contains the right secret.
    const QByteArray overEncoded = QCryptographicHash::hash(
        "nick=a%2Bb%20c&name=Zo%C3%AB%20%26%20Co%3D1&cloudsim-secret", QCryptographicHash::Sha256).toHex();
    QTest::newRow("signed over the encoded form") << nick << overEncoded << false;
    // Covers the secret with no field before it, which is wrong for a form that has fields. Its
    // upper-case spelling is refused even for the empty form, so the server has to compare the hex
    // digits case-sensitively.
    const QByteArray noSeparator =
        QCryptographicHash::hash("cloudsim-secret", QCryptographicHash::Sha256).toHex();
    QTest::newRow("secret alone for a form with fields") << nick << noSeparator << false;
    QTest::newRow("upper-case hex") << Form{} << noSeparator.toUpper() << false;
}

void TestCloudSim::checksSignatures()
{
    QFETCH(Form, form);
    QFETCH(QByteArray, signature);
    QFETCH(bool, valid);
    auto server = makeServer();
    CloudSimClient client(certs->caCertificates());
    // Uses send() rather than post(), because its last argument lets a row put its own signature
    // in place of the one the client works out.
    const CloudReplyResult reply = CloudSimClient::wait(
        client.send(*server, server->urlOf(QStringLiteral("FEEDBACK")), form, QByteArray(), 8000,
                    signature));
    QCOMPARE(server->log().size(), 1);
    const CloudRequestRecord record = server->log().entries().first();
    QCOMPARE(record.signatureValid, valid);
    // Checked before the two cases part: the form is logged even when the signature is refused.
    QCOMPARE(record.form, form.isEmpty() ? Form{} : form);
    if (valid) {
        QCOMPARE(record.signature, server->signatureOf(form));
        QCOMPARE(reply.status, 401); // signed right, but no one signed in
    } else {
        // The signature is judged before the sign-in. Neither case sends a token, yet a wrong
        // signature gives 403 where a right one gives 401.
        QCOMPARE(reply.status, 403);
        QCOMPARE(QJsonDocument::fromJson(reply.body).object().value("error").toString(),
                 QStringLiteral("bad_signature"));
    }
}

void TestCloudSim::logsRequestsAsSent()
{
    auto server = makeServer();
    CloudSimClient client(certs->caCertificates());
    const Form form{{QStringLiteral("source"), QStringLiteral("2")},
                    {QStringLiteral("content"), QStringLiteral("aGk+")}};
    const CloudReplyResult reply =
        client.post(*server, QStringLiteral("FEEDBACK"), form, "abc.def.ghi");
    // An unknown token is told apart from a missing one, which gives 401 in checksSignatures().
    QCOMPARE(reply.status, 410); // a token the server never issued
    const CloudRequestRecord record = server->log().entries().first();
    QCOMPARE(record.kind, QStringLiteral("FEEDBACK"));
    QCOMPARE(record.method, QStringLiteral("POST"));
    QCOMPARE(record.path, QStringLiteral("/api/account/feedback"));
    QCOMPARE(record.url, server->urlOf(QStringLiteral("FEEDBACK")));
    QCOMPARE(record.serverHost, QStringLiteral("127.0.0.1"));
    // The plus of aGk+ leaves as %2B, since a bare plus would be read as a space. The decoded form
    // on the next line has the plus again.
    QCOMPARE(record.body, QByteArray("source=2&content=aGk%2B"));
    QCOMPARE(record.form, form);
    QCOMPARE(record.bearerToken, QStringLiteral("abc.def.ghi"));
    QVERIFY(record.hasAuthorization);
    QCOMPARE(record.header("user-agent"), QByteArray("Nortak Control Station"));
    QCOMPARE(record.status, 410);
    QVERIFY(record.answeredMs >= record.receivedMs);
    // The raw headers keep the order they were sent in.
    QStringList names;
    for (const auto& header : record.headers)
        names.append(QString::fromLatin1(header.first).toLower());
    // Header names do not depend on case, so the configured name is put in lower case like the
    // collected ones.
    const int signatureAt = names.indexOf(server->config().signatureHeader.toLower());
    const int agentAt = names.indexOf(QStringLiteral("user-agent"));
    const int versionAt = names.indexOf(QStringLiteral("version"));
    const int authorizationAt = names.indexOf(QStringLiteral("authorization"));
    // indexOf() gives -1 for a header that is not there. Testing only the first index for that is
    // enough, because each later one must be larger than the one before it.
    QVERIFY(signatureAt >= 0 && signatureAt < agentAt && agentAt < versionAt
            && versionAt < authorizationAt);
}

void TestCloudSim::scriptsByKindAndOccurrence()
{
    auto server = makeServer();
    CloudSimClient client(certs->caCertificates());
    const Form email{{QStringLiteral("email"), QStringLiteral("x@example.com")}};
    // The last two numbers are the first occurrence to fail and how many fail from there: 2 and 2
    // hit the second and third of the four requests, hence 200, 500, 500, 200 below.
    server->script().fail(QStringLiteral("EMAIL_CHECK"), CloudFailureMode::Status500, 2, 2);
    // Without further numbers a rule serves one request: the second NICK_CHECK below gets the
    // usual answer again.
    server->script().answer(QStringLiteral("NICK_CHECK"), 200, R"({"nick_available":false})");
    // A rule for * counts the requests of all kinds together. Four EMAIL_CHECK and two NICK_CHECK
    // come first, so number 7 is the first OEM_DATA below. Adding or removing a request before it
    // moves the failure to another one.
    server->script().fail(QStringLiteral("*"), CloudFailureMode::Status418, 7);
    QList<int> statuses;
    for (int i = 0; i < 4; ++i)
        statuses.append(client.post(*server, QStringLiteral("EMAIL_CHECK"), email).status);
    QCOMPARE(statuses, (QList<int>{200, 500, 500, 200}));
    const CloudReplyResult scripted =
        client.post(*server, QStringLiteral("NICK_CHECK"), {{QStringLiteral("nick"), QStringLiteral("new")}});
    QCOMPARE(scripted.body, QByteArray(R"({"nick_available":false})"));
    const CloudReplyResult usual =
        client.post(*server, QStringLiteral("NICK_CHECK"), {{QStringLiteral("nick"), QStringLiteral("new")}});
    QCOMPARE(QJsonDocument::fromJson(usual.body).object().value("nick_available").toBool(), true);
    // The seventh request of any kind.
    QCOMPARE(client.post(*server, QStringLiteral("OEM_DATA")).status, 418);
    QCOMPARE(client.post(*server, QStringLiteral("OEM_DATA")).status, 200);
    CloudAnswer replaced;
    replaced.status = 201;
    replaced.body = R"({"link_id":"9"})";
    // Unlike a rule, a default is not used up: both of the next two requests get it, and only
    // clear() brings back the built-in answer with status 200.
    server->script().setDefault(QStringLiteral("CORDEX_REPORT"), replaced);
    QCOMPARE(client.post(*server, QStringLiteral("CORDEX_REPORT")).body, replaced.body);
    QCOMPARE(client.post(*server, QStringLiteral("CORDEX_REPORT")).status, 201);
    server->script().clear();
    QCOMPARE(client.post(*server, QStringLiteral("CORDEX_REPORT")).status, 200);
    // clear() drops rules and defaults but keeps the counts, so the four requests from the start
    // are still seen here.
    QCOMPARE(server->script().seen(QStringLiteral("EMAIL_CHECK")), 4);
    QCOMPARE(server->log().count(QStringLiteral("CORDEX_REPORT")), 3);
    // A path that names no kind.
    const CloudReplyResult unknown = CloudSimClient::wait(
        client.send(*server, QUrl(server->baseAddress() + QStringLiteral("/account/nothing")), {}));
    // A request to an unknown path is answered and logged like the others, only with an empty
    // kind.
    QCOMPARE(unknown.status, 404);
    QCOMPARE(server->log().entries().last().kind, QString());
}

// Names label the test rows and are what the control object takes for a mode, so they must be
// unique and lead back to the same mode.
void TestCloudSim::failureModeNamesRoundTrip()
{
    QSet<QString> names;
    for (CloudFailureMode::Value mode : allCloudFailureModes()) {
        const QString name = cloudFailureModeName(mode);
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
        bool ok = false;
        QCOMPARE(cloudFailureModeFromName(name, &ok), mode);
        QVERIFY(ok);
    }
    // Starts as true here and as false in the loop, so a conversion that leaves ok untouched fails
    // one of the two checks.
    bool ok = true;
    QCOMPARE(cloudFailureModeFromName(QStringLiteral("no_such_mode"), &ok), CloudFailureMode::None);
    QVERIFY(!ok);
    // None is what an unknown name converts to. If it were in the list, a row would try to play it
    // and end in the QFAIL of playsEveryFailureMode().
    QVERIFY(!names.contains(QStringLiteral("none")));
}

// The rows come from the list itself, so a mode added there is tested without a change here. The
// mode travels as an int, which needs no registration as a column type.
void TestCloudSim::playsEveryFailureMode_data()
{
    QTest::addColumn<int>("mode");
    for (CloudFailureMode::Value mode : allCloudFailureModes())
        QTest::newRow(qPrintable(cloudFailureModeName(mode))) << int(mode);
}

// Scripts one mode for the first EMAIL_CHECK request and checks what the client sees and what the
// server logs. The switch has no default: a mode without a case of its own would pass through with
// only the common checks at its start and end.
void TestCloudSim::playsEveryFailureMode()
{
    QFETCH(int, mode);
    const auto value = CloudFailureMode::Value(mode);
    auto server = makeServer();
    CloudSimClient client(certs->caCertificates());
    const QString kind = QStringLiteral("EMAIL_CHECK");
    const Form form{{QStringLiteral("email"), QStringLiteral("x@example.com")}};
    // Qt re-sends a request whose connection closed before any answer, so cuts repeat.
    CloudRule& rule = server->script().fail(
        kind, value, 1, value == CloudFailureMode::CutBeforeStatus ? -1 : 1);
    // fail() returns the stored rule by reference, so it can still be adjusted until the request
    // is sent.
    rule.delayMs = 400;
    // A hanging request ends only by the client's own time-out, so a short one keeps that row
    // quick. The others get ample room beyond the 400 ms delay.
    const int timeout = value == CloudFailureMode::Hang ? 600 : 8000;
    const CloudReplyResult reply = client.post(*server, kind, form, QByteArray(), timeout);
    QVERIFY(reply.finished);
    const QJsonDocument json = QJsonDocument::fromJson(reply.body);
    const QByteArray sameUrl = server->urlOf(kind).toString().toUtf8();
    switch (value) {
    case CloudFailureMode::Slow:
        QCOMPARE(reply.status, 200);
        // Leaves 20 ms of slack below the 400 ms delay; a Qt timer of default precision may be off
        // by 5 percent, which is just that.
        QVERIFY(reply.elapsedMs >= 380);
        QVERIFY(json.object().contains("is_mail_occupied"));
        break;
    case CloudFailureMode::Hang:
        QCOMPARE(reply.status, -1);
        // Qt reports this error when the client itself aborts the reply. The server has logged the
        // request by then but not answered it, so its answer time is still -1.
        QCOMPARE(reply.error, QNetworkReply::OperationCanceledError);
        QCOMPARE(server->log().size(), 1);
        QCOMPARE(server->log().entries().first().answeredMs, -1);
        break;
    case CloudFailureMode::Status400:
    case CloudFailureMode::Status401:
    case CloudFailureMode::Status403:
    case CloudFailureMode::Status410:
    case CloudFailureMode::Status418:
    case CloudFailureMode::Status500:
        QCOMPARE(reply.status, cloudFailureModeStatus(value));
        QVERIFY(json.object().contains("error"));
        break;
    case CloudFailureMode::ExpiredToken:
        QCOMPARE(reply.status, 410);
        // The status is the same as for Status410; the error text is what marks this answer as an
        // expired token.
        QCOMPARE(json.object().value("error").toString(), QStringLiteral("token_expired"));
        break;
    case CloudFailureMode::NoJson:
        QCOMPARE(reply.status, 200);
        // An empty body would give a null document too, so this shows that there was text and that
        // it was not JSON.
        QVERIFY(!reply.body.isEmpty());
        QVERIFY(json.isNull());
        break;
    case CloudFailureMode::WrongJsonTypes:
        QCOMPARE(reply.status, 200);
        QVERIFY(json.isObject());
        // isBool() is also false for a missing key. Checking for the key first makes sure that it
        // is the type that is wrong.
        QVERIFY(json.object().contains("is_mail_occupied"));
        QVERIFY(!json.object().value("is_mail_occupied").isBool());
        break;
    case CloudFailureMode::MissingKey: {
        QCOMPARE(reply.status, 200);
        const QJsonObject object = json.object();
        // The usual answer to this kind has the four keys listed in
        // answersEveryKindByDefault_data(). One is left out, 4 - 1 = 3, and it is not
        // is_mail_occupied.
        QCOMPARE(object.size(), 3);
        QVERIFY(object.contains("is_mail_occupied"));
        break;
    }
    case CloudFailureMode::Redirect301:
    case CloudFailureMode::Redirect302:
    case CloudFailureMode::Redirect307:
    case CloudFailureMode::Redirect308:
    case CloudFailureMode::Redirect303:
        // The client hands the redirect back and does not follow it; otherwise the status of the
        // final answer would stand here.
        QCOMPARE(reply.status, cloudFailureModeStatus(value));
        QCOMPARE(reply.location, sameUrl);
        break;
    case CloudFailureMode::RedirectOtherHost:
        QCOMPARE(reply.status, 302);
        // No server needs to run on the other host, because only the Location header is read.
        QCOMPARE(QUrl(QString::fromUtf8(reply.location)).host(), QStringLiteral("127.0.0.2"));
        QCOMPARE(QUrl(QString::fromUtf8(reply.location)).path(), server->urlOf(kind).path());
        break;
    case CloudFailureMode::RedirectRelative:
        QCOMPARE(reply.status, 301);
        QCOMPARE(reply.location, server->urlOf(kind).path().toUtf8());
        break;
    case CloudFailureMode::RedirectNoLocation:
        QCOMPARE(reply.status, 301);
        QVERIFY(reply.location.isEmpty());
        break;
    case CloudFailureMode::CutBeforeStatus:
        QCOMPARE(reply.status, -1);
        QCOMPARE(reply.error, QNetworkReply::RemoteHostClosedError);
        QVERIFY(reply.body.isEmpty());
        break;
    case CloudFailureMode::CutMidBody: {
        QVERIFY(reply.error != QNetworkReply::NoError);
        // Asks the service directly for the complete answer to the same form, as the length that
        // the cut body must stay below.
        const QByteArray whole = server->service()
                                     .answer(kind, form, QString())
                                     .body;
        QVERIFY(reply.body.size() < whole.size());
        break;
    }
    case CloudFailureMode::UntrustedCertificate:
        QCOMPARE(reply.status, -1);
        QCOMPARE(reply.error, QNetworkReply::SslHandshakeFailedError);
        // The handshake fails before the request is sent, so the server has nothing to log.
        QCOMPARE(server->log().size(), 0);
        // The next connection is trusted again.
        QCOMPARE(client.post(*server, kind, form).status, 200);
        break;
    case CloudFailureMode::None:
        QFAIL("not a mode");
    }
    // In the row left out here the log holds only the follow-up request that succeeded, not one
    // with the fault.
    if (value != CloudFailureMode::UntrustedCertificate) {
        // At least one and not exactly one, because Qt may send a cut request again and each
        // arrival is logged.
        QVERIFY(server->log().size() >= 1);
        QCOMPARE(server->log().entries().first().fault, value);
    }
}

// A certificate is looked at only in a handshake, so a connection that is already open would not
// notice a change. The first request makes such a connection, and the rule then has to work on the
// request that reuses it.
void TestCloudSim::untrustedCertificateOnAKeptConnection()
{
    auto server = makeServer();
    CloudSimClient client(certs->caCertificates());
    QCOMPARE(client.post(*server, QStringLiteral("OEM_DATA")).status, 200);
    server->script().fail(QStringLiteral("*"), CloudFailureMode::UntrustedCertificate);
    // The kept connection is closed under the request; the client's new one meets the
    // untrusted certificate.
    const CloudReplyResult refused = client.post(*server, QStringLiteral("OEM_DATA"));
    QCOMPARE(refused.status, -1);
    QCOMPARE(refused.error, QNetworkReply::SslHandshakeFailedError);
    // Here the request reached the server over the kept connection before it was closed. It is
    // therefore logged, with the fault and without a status, while the same mode on a fresh
    // connection logs nothing.
    QCOMPARE(server->log().size(), 2);
    QCOMPARE(server->log().entries().last().fault, CloudFailureMode::UntrustedCertificate);
    QCOMPARE(server->log().entries().last().status, -1);
    // The rule covered one request and is used up, so the next handshake succeeds.
    QCOMPARE(client.post(*server, QStringLiteral("OEM_DATA")).status, 200);
}

void TestCloudSim::redirectsToASecondInstance()
{
    auto first = makeServer();
    // Takes the first server's certificates, so the client that trusts one instance trusts both.
    CloudServer second(first->certificates());
    QVERIFY2(second.start(QHostAddress(QStringLiteral("127.0.0.2"))), qPrintable(second.errorText()));
    first->setOtherHost(second.origin());
    // The status set on the returned rule replaces the 302 this mode has in
    // playsEveryFailureMode(). A 307 tells a client to repeat the request with the same method and
    // body.
    first->script().fail(QStringLiteral("DEVICE_REPORT"), CloudFailureMode::RedirectOtherHost).status = 307;
    CloudSimClient client(certs->caCertificates());
    const Form form{{QStringLiteral("r_lsn"), QStringLiteral("123")}};
    // The client does not follow the redirect; the test sends the form to the second server itself
    // further down.
    const CloudReplyResult moved = client.post(*first, QStringLiteral("DEVICE_REPORT"), form);
    QCOMPARE(moved.status, 307);
    const QUrl target(QString::fromUtf8(moved.location));
    QCOMPARE(target.host(), QStringLiteral("127.0.0.2"));
    // A re-send with another leading path is still recognised by its last segment.
    QUrl shorter = target;
    shorter.setPath(second.config().pathOf(QStringLiteral("DEVICE_REPORT")));
    const CloudReplyResult there = CloudSimClient::wait(client.send(second, shorter, form));
    QCOMPARE(there.status, 201);
    QCOMPARE(second.log().size(), 1);
    QCOMPARE(second.log().entries().first().serverHost, QStringLiteral("127.0.0.2"));
    QCOMPARE(second.log().entries().first().kind, QStringLiteral("DEVICE_REPORT"));
    // Still one entry: the re-send went to the second server alone.
    QCOMPARE(first->log().size(), 1);
}

void TestCloudSim::detectsTwoOpenRequests()
{
    auto server = makeServer();
    CloudSimClient client(certs->caCertificates());
    QCOMPARE(client.post(*server, QStringLiteral("OEM_DATA")).status, 200);
    QCOMPARE(client.post(*server, QStringLiteral("OEM_DATA")).status, 200);
    // Two requests, one after the other, give a maximum of 1, so a finished request no longer
    // counts as open.
    QCOMPARE(server->log().maxOpenAtOnce(), 1);
    server->script().fail(QStringLiteral("OEM_DATA"), CloudFailureMode::Slow).delayMs = 500;
    QNetworkReply* slow = client.send(*server, server->urlOf(QStringLiteral("OEM_DATA")), {});
    // The request goes out only while the event loop runs, which this macro does until the
    // condition holds. Without the wait the quick request might arrive before the slow one is
    // open.
    QTRY_COMPARE(server->openRequests(), 1);
    QNetworkReply* quick = client.send(*server, server->urlOf(QStringLiteral("APPLICATION_INFO")), {});
    // The quick request is awaited first, as it must be answered while the slow one is still held
    // back for its 500 ms.
    QCOMPARE(CloudSimClient::wait(quick).status, 200);
    QCOMPARE(CloudSimClient::wait(slow).status, 200);
    QCOMPARE(server->log().maxOpenAtOnce(), 2);
    // Counts the other requests that were open on arrival, without the new one itself: just the
    // slow one.
    QCOMPARE(server->log().entries().last().openAtArrival, 1);
    QCOMPARE(server->openRequests(), 0);
}

void TestCloudSim::signInIssuesTokensThatExpire()
{
    auto server = makeServer();
    server->account().email = QStringLiteral("me@example.com");
    server->account().password = QStringLiteral("right");
    // With this off, the email has to match as well as the password. Each of the two refused
    // sign-ins below has one of them right.
    server->account().acceptAnyEmail = false;
    CloudSimClient client(certs->caCertificates());
    const auto login = [&](const QString& email, const QString& password) {
        return client.post(*server, QStringLiteral("LOGIN"),
                           {{QStringLiteral("email"), email}, {QStringLiteral("pswd"), password}});
    };
    QCOMPARE(login(QStringLiteral("me@example.com"), QStringLiteral("wrong")).status, 401);
    QCOMPARE(login(QStringLiteral("other@example.com"), QStringLiteral("right")).status, 401);
    const CloudReplyResult signedIn = login(QStringLiteral("me@example.com"), QStringLiteral("right"));
    QCOMPARE(signedIn.status, 200);
    const QByteArray token =
        QJsonDocument::fromJson(signedIn.body).object().value("JWT").toString().toLatin1();
    const Form feedback{{QStringLiteral("source"), QStringLiteral("2")}};
    // The same form is sent without and with the token, so the token alone makes the difference
    // between 401 and 200.
    QCOMPARE(client.post(*server, QStringLiteral("FEEDBACK"), feedback).status, 401);
    QCOMPARE(client.post(*server, QStringLiteral("FEEDBACK"), feedback, token).status, 200);
    // A profile edit changes what the next token says.
    const CloudReplyResult edit = client.post(
        *server, QStringLiteral("ACCOUNT_EDIT"),
        {{QStringLiteral("nick"), QStringLiteral("renamed")}, {QStringLiteral("agreement"), QStringLiteral("0")}},
        token);
    QCOMPARE(edit.status, 200);
    // The answer lists the names of the changed fields in the order they were sent.
    QCOMPARE(QJsonDocument::fromJson(edit.body).array(),
             (QJsonArray{QStringLiteral("nick"), QStringLiteral("agreement")}));
    // Makes the tokens stale at once, so the test need not wait for a clock. The same token that
    // was accepted above now gives 410, for both kinds that are tried.
    server->expireIssuedTokens();
    QCOMPARE(client.post(*server, QStringLiteral("FEEDBACK"), feedback, token).status, 410);
    QCOMPARE(client.post(*server, QStringLiteral("ACCOUNT_EDIT"),
                         {{QStringLiteral("name"), QStringLiteral("N")}}, token)
                 .status,
             410);
    const CloudReplyResult again = login(QStringLiteral("me@example.com"), QStringLiteral("right"));
    const QByteArray renewed =
        QJsonDocument::fromJson(again.body).object().value("JWT").toString().toLatin1();
    // A new sign-in has to issue a different token; the same one again would be refused as
    // expired.
    QVERIFY(renewed != token);
    // The edit was made under the old token but belongs to the account, so the next token carries
    // it: the new nick, and agreement 0 as agr.
    QCOMPARE(tokenPayloadOf(renewed).value("nick").toString(), QStringLiteral("renamed"));
    QCOMPARE(tokenPayloadOf(renewed).value("agr").toString(), QStringLiteral("0"));
    QCOMPARE(client.post(*server, QStringLiteral("FEEDBACK"), feedback, renewed).status, 200);
    // Email and password are right here, so the 403 comes from the missing activation alone; a
    // wrong password gave 401. The sign-in with a Google token is held to the same rule.
    server->account().activated = false;
    QCOMPARE(login(QStringLiteral("me@example.com"), QStringLiteral("right")).status, 403);
    const CloudReplyResult google =
        client.post(*server, QStringLiteral("LOGIN"), {{QStringLiteral("google_token"), QStringLiteral("id")}});
    QCOMPARE(google.status, 403);
    server->account().activated = true;
    const CloudReplyResult viaGoogle =
        client.post(*server, QStringLiteral("LOGIN"), {{QStringLiteral("google_token"), QStringLiteral("id")}});
    QCOMPARE(tokenPayloadOf(QJsonDocument::fromJson(viaGoogle.body).object().value("JWT").toString().toLatin1())
                 .value("ori")
                 .toString(),
             QStringLiteral("G"));
}

void TestCloudSim::answersEveryKindByDefault_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Form>("form");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("keys");
    // The keys are the least an answer must hold, and others may be there too. With an empty list
    // the test still checks the status and that the body is a JSON object.
    const auto row = [](const char* kind, const Form& form, int status, const QStringList& keys) {
        QTest::newRow(kind) << QString::fromLatin1(kind) << form << status << keys;
    };
    row("APPLICATION_INFO", {{"velda_version", "1.0"}, {"app_id", "2"}}, 200,
        {"statements_velda", "statements_user"});
    row("DEVICE_FIRMWARE_INFO", {{"device_serial_number", "1"}, {"device_type", "1"}, {"device_firmware_type", "1"}},
        200, {"FW", "oem", "regional_lock"});
    row("CORDEX_FIRMWARE_INFO", {{"cordex_serial_number", "5"}}, 200, {"FW"});
    row("KESTRO_FIRMWARE_INFO", {{"kestro_serial_number", "5"}}, 200, {"FW"});
    // No firmware has been added to the server in this test, so both downloads give 404;
    // servesConfiguredFirmware() adds a release and gets 200.
    row("CORDEX_FIRMWARE_DOWNLOAD", {{"cordex_serial_number", "5"}, {"cordex_firmware_version", "3.1"}}, 404, {"error"});
    row("DEVICE_FIRMWARE_DOWNLOAD", {{"device_serial_number", "1"}, {"fv", "2.4"}}, 404, {"error"});
    row("DEVICE_UPGRADE_ACK", {{"device_serial_number", "1"}}, 200, {});
    row("FIRMWARE_DOWNLOAD_LOG", {{"id", "1"}, {"lrc", "00"}, {"status", "1"}}, 200, {});
    row("REGISTRATION", {{"email", "n@example.com"}, {"pswd", "p"}}, 202, {});
    row("CORDEX_REPORT", {{"r_lsn", "5"}}, 200, {"link_id"});
    row("DEVICE_REPORT", {{"r_lsn", "5"}}, 201, {"statements_sn"});
    row("WAVLET_DEVICE_REPORT", {{"r_instance_id", "5"}}, 201, {"statements_sn"});
    row("OEM_DATA", {{"oem_last_update_time", "0"}, {"oem_image_size", "6"}}, 200, {"server_send_time", "oem"});
    row("EMAIL_CHECK", {{"email", "n@example.com"}}, 200, {"is_mail_occupied", "is_google", "is_login", "is_facebook"});
    row("NICK_CHECK", {{"nick", "fresh"}}, 200, {"nick_available"});
    row("PASSWORD_RESET", {{"email", "n@example.com"}}, 200, {"email_passed", "email_send"});
    row("ECOSYSTEM_DATA", {}, 200, {"equipment"});
}

void TestCloudSim::answersEveryKindByDefault()
{
    QFETCH(QString, kind);
    QFETCH(Form, form);
    QFETCH(int, status);
    QFETCH(QStringList, keys);
    auto server = makeServer();
    CloudSimClient client(certs->caCertificates());
    // Sent without a token, so the table can hold only kinds that answer without a sign-in.
    // FEEDBACK, which gives 401 then, is left to the other tests.
    const CloudReplyResult reply = client.post(*server, kind, form);
    QCOMPARE(reply.status, status);
    const QJsonDocument json = QJsonDocument::fromJson(reply.body);
    // Must come before the keys: looking for one in something that is no object would only report
    // it as missing. An empty object passes, an empty body does not.
    QVERIFY2(json.isObject(), reply.body.constData());
    for (const QString& key : keys)
        QVERIFY2(json.object().contains(key), qPrintable(key));
    if (kind == QLatin1String("DEVICE_FIRMWARE_INFO")) {
        const QJsonArray list = json.object().value("FW").toArray();
        // An empty list would let the loop below pass without having checked a single element.
        QVERIFY(!list.isEmpty());
        for (const QJsonValue& element : list) {
            QVERIFY(element.toObject().value("firmware_version").isString());
            QVERIFY(element.toObject().value("firmware_force").isBool());
        }
    }
    if (kind == QLatin1String("APPLICATION_INFO")) {
        const QJsonObject message = json.object().value("statements_velda").toArray().first().toObject();
        // Even id, timestamp and priority must be strings; a JSON number would fail here.
        for (const char* key : {"id", "title", "content", "timestamp", "priority"})
            QVERIFY2(message.value(QLatin1String(key)).isString(), key);
    }
}

void TestCloudSim::keepsTheEquipmentRegister()
{
    auto server = makeServer();
    CloudSimClient client(certs->caCertificates());
    const auto post = [&](const char* kind, const Form& form) {
        return client.post(*server, QString::fromLatin1(kind), form);
    };
    QCOMPARE(post("REPLICA_REGISTRATION", {{"replica_dsn", "U1"}, {"replica_date_of_purchase", "2024-02-03"},
                                           {"replica_dt", "2"}}).status, 201);
    // A gearbox is registered to a unit named by its serial number, so U1 has to be there first.
    // U9 in the next request was not registered, which gives 405.
    QCOMPARE(post("GEARBOX_REGISTRATION", {{"replica_dsn", "U1"}, {"gearbox_dsn", "G1"},
                                           {"gearbox_date_of_purchase", "2024-03-01"}}).status, 201);
    QCOMPARE(post("GEARBOX_REGISTRATION", {{"replica_dsn", "U9"}, {"gearbox_dsn", "G2"},
                                           {"gearbox_date_of_purchase", "2024-03-01"}}).status, 405);
    // The date cannot be read, which gives 406. U1 is in the register already, and the size
    // checked below shows that no second entry was made.
    QCOMPARE(post("REPLICA_REGISTRATION", {{"replica_dsn", "U1"}, {"replica_date_of_purchase", "bad"}}).status, 406);
    QJsonArray equipment =
        QJsonDocument::fromJson(post("ECOSYSTEM_DATA", {}).body).object().value("equipment").toArray();
    QCOMPARE(equipment.size(), 1);
    const QJsonObject unit = equipment.first().toObject();
    QCOMPARE(unit.value("device_serial_number").toString(), QStringLiteral("U1"));
    QCOMPARE(unit.value("device_type").toInt(), 2);
    // The purchase date comes back with midnight added, and the warranty ends two years later:
    // 2024-02-03 gives 2026-02-03.
    QCOMPARE(unit.value("device_theoretical_purchase").toString(), QStringLiteral("2024-02-03 00:00:00"));
    QCOMPARE(unit.value("device_warranty").toString(), QStringLiteral("2026-02-03 00:00:00"));
    const QJsonObject gearbox = unit.value("gearbox").toObject();
    QCOMPARE(gearbox.value("gearbox_serial_number").toString(), QStringLiteral("G1"));
    // Items are removed by the id from the register's answer and not by serial number. The id is a
    // JSON number there but has to be text in a form field.
    const QString gearboxId = QString::number(gearbox.value("gearbox_id").toInt());
    QCOMPARE(post("ECOSYSTEM_ITEM_REMOVE", {{"remove_gearbox", gearboxId}}).status, 201);
    // The same id a second time finds nothing to remove and gives 405.
    QCOMPARE(post("ECOSYSTEM_ITEM_REMOVE", {{"remove_gearbox", gearboxId}}).status, 405);
    QCOMPARE(post("ECOSYSTEM_ITEM_REMOVE", {{"remove_replica", QString::number(unit.value("device_id").toInt())}}).status,
             201);
    equipment = QJsonDocument::fromJson(post("ECOSYSTEM_DATA", {}).body).object().value("equipment").toArray();
    QVERIFY(equipment.isEmpty());
}

void TestCloudSim::servesConfiguredFirmware()
{
    auto server = makeServer();
    CloudFirmwareRelease release;
    release.version = QStringLiteral("2.6");
    release.force = true;
    // The length is given, so the bytes are taken as they are and not up to a terminator: one byte
    // 0x01 and 13 characters make 14.
    release.package = QByteArray("\x01package bytes", 14);
    release.blockChecksumHex = "a1b2";
    // Appended behind the releases already in the catalogue, which is why the check below looks at
    // the last element.
    server->service().firmware(QStringLiteral("unit")).append(release);
    server->service().firmwareType = QStringLiteral("1");
    CloudSimClient client(certs->caCertificates());
    const QJsonObject catalogue = QJsonDocument::fromJson(
        client.post(*server, QStringLiteral("DEVICE_FIRMWARE_INFO"),
                    {{QStringLiteral("device_serial_number"), QStringLiteral("1")},
                     {QStringLiteral("device_type"), QStringLiteral("1")}}).body).object();
    QCOMPARE(catalogue.value("firmware_type").toString(), QStringLiteral("1"));
    QCOMPARE(catalogue.value("FW").toArray().last().toObject().value("firmware_force").toBool(), true);
    // The Wavlet asks with its serial number alone and gets its own catalogue.
    const QJsonObject wavlet = QJsonDocument::fromJson(
        client.post(*server, QStringLiteral("DEVICE_FIRMWARE_INFO"),
                    {{QStringLiteral("device_serial_number"), QStringLiteral("W")}}).body).object();
    // The answer for a unit has an oem key, as answersEveryKindByDefault_data() requires. Its
    // absence shows that the request without a device type was answered from another catalogue.
    QVERIFY(!wavlet.contains("oem"));
    QCOMPARE(wavlet.value("FW").toArray().first().toObject().value("firmware_version").toString(),
             QStringLiteral("1.2"));
    // The field fv picks the release by its version, here the one added above.
    const CloudReplyResult download = client.post(
        *server, QStringLiteral("DEVICE_FIRMWARE_DOWNLOAD"),
        {{QStringLiteral("device_serial_number"), QStringLiteral("1")}, {QStringLiteral("fv"), QStringLiteral("2.6")}});
    QCOMPARE(download.status, 200);
    const QJsonObject file = QJsonDocument::fromJson(download.body).object();
    // JSON cannot carry raw bytes, so the package travels as Base64. The checksum is hex text
    // already and is encoded the same way, so decoding it gives a1b2 again and not two bytes.
    QCOMPARE(QByteArray::fromBase64(file.value("fw_file").toString().toLatin1()), release.package);
    QCOMPARE(QByteArray::fromBase64(file.value("fw_file_lrc").toString().toLatin1()), QByteArray("a1b2"));
    QVERIFY(!file.value("log_id").toString().isEmpty());
}

// Goes once round: names from a template are adopted by the server, written to a station config,
// read back, and used for a real request.
void TestCloudSim::writesAndReadsTheStationConfig()
{
    auto server = makeServer();
    QTemporaryDir dir;
    const QString templatePath = dir.filePath(QStringLiteral("template.conf"));
    QFile templateFile(templatePath);
    QVERIFY(templateFile.open(QIODevice::WriteOnly));
    // The quotes around the recipe matter: QSettings ends an unquoted value at a semicolon, which
    // would leave only v1.
    templateFile.write("[firmware]\nkeyRecipe = \"v1; v2\"\n\n[cloud]\nbaseAddress = https://x.example\n"
                       "accountPrefix = /a/\ndevicePrefix = /d/\nsignatureHeader = X-Sig\n"
                       "[cloud_endpoints]\nLOGIN = sign_in\n\n[links]\nhelp = https://h.example\n");
    // Closing flushes the text to disk, where it is read by path right after.
    templateFile.close();
    CloudSimConfig adopted = CloudSimConfig::fromStationConfig(templatePath);
    QCOMPARE(adopted.accountPrefix, QStringLiteral("/a/"));
    QCOMPARE(adopted.endpointOf(QStringLiteral("LOGIN")), QStringLiteral("sign_in"));
    // The template renames only LOGIN; an endpoint it does not mention keeps its built-in name.
    QCOMPARE(adopted.endpointOf(QStringLiteral("FEEDBACK")), QStringLiteral("feedback"));
    QCOMPARE(adopted.kindForEndpoint(QStringLiteral("sign_in")), QStringLiteral("LOGIN"));
    // The address in the template has no path, so the server's own base path is carried over. The
    // file read back below and the path in the log both rely on it being /api.
    adopted.basePath = server->config().basePath;
    server->setConfig(adopted);
    const QString path = dir.filePath(QStringLiteral("velda.conf"));
    // The template's text goes in as well, so that groups which are not about the cloud, firmware
    // and links, end up in the written file.
    QVERIFY(server->config().writeStationConfig(path, server->baseAddress(), server->caPath(),
                                                QString::fromUtf8([&] {
                                                    QFile f(templatePath);
                                                    f.open(QIODevice::ReadOnly);
                                                    return f.readAll();
                                                }())));
    QSettings written(path, QSettings::IniFormat);
    QCOMPARE(written.value("firmware/keyRecipe").toString(), QStringLiteral("v1; v2"));
    QCOMPARE(written.value("links/help").toString(), QStringLiteral("https://h.example"));
    QCOMPARE(written.value("cloud/baseAddress").toString(), server->baseAddress());
    QCOMPARE(written.value("cloud/signatureHeader").toString(), QStringLiteral("X-Sig"));
    QCOMPARE(written.value("cloud/caCertificates").toString(), server->caPath());
    QCOMPARE(written.value("cloud_endpoints/LOGIN").toString(), QStringLiteral("sign_in"));
    // The names come sorted, so the expected list is alphabetical. Only google is new; the other
    // four groups were in the template.
    QCOMPARE(written.childGroups(),
             (QStringList{"cloud", "cloud_endpoints", "firmware", "google", "links"}));
    // Google's endpoints on the stand-in's own origin.
    QVERIFY(written.value("google/tokenUrl").toString().endsWith(QLatin1String(CloudOAuth::tokenPath)));
    QCOMPARE(written.value("google/clientId").toString(), QLatin1String(CloudOAuth::defaultClientId));
    const CloudSimConfig reread = CloudSimConfig::fromStationConfig(path);
    QCOMPARE(reread.endpoints, server->config().endpoints);
    QCOMPARE(reread.basePath, QStringLiteral("/api"));
    // A station signs with the secret from this file, so it must come back unchanged or the server
    // would refuse its requests.
    QCOMPARE(reread.signingSecret, server->config().signingSecret);
    // The server serves the adopted names and header.
    CloudSimClient client(certs->caCertificates());
    QCOMPARE(client.post(*server, QStringLiteral("LOGIN"),
                         {{QStringLiteral("email"), QStringLiteral("a@b.c")}, {QStringLiteral("pswd"), QStringLiteral("p")}})
                 .status,
             200);
    // Built from the base path /api, the adopted prefix /a/ and the adopted name sign_in.
    QCOMPARE(server->log().entries().first().path, QStringLiteral("/api/a/sign_in"));
    QVERIFY(server->log().entries().first().signatureValid);
}

void TestCloudSim::writesTokensInEachForm_data()
{
    QTest::addColumn<int>("form");
    // Tells whether the payload must hold a - or _, the two characters that URL-safe Base64 has in
    // place of + and /.
    QTest::addColumn<bool>("urlCharacters");
    QTest::newRow("shared alphabet") << int(TokenForm::SharedAlphabet) << false;
    QTest::newRow("url alphabet") << int(TokenForm::UrlAlphabet) << true;
    QTest::newRow("standard alphabet") << int(TokenForm::StandardAlphabet) << false;
}

void TestCloudSim::writesTokensInEachForm()
{
    QFETCH(int, form);
    QFETCH(bool, urlCharacters);
    CloudAccount account;
    // The alphabets differ only in the symbols for 62 and 63, so the name must produce such
    // values. The bytes of ~?> are 7E 3F 3E; when they begin a group of three they split into 31,
    // 35, 60 and 62, and the last is written + or - depending on the alphabet.
    account.name = QStringLiteral("Zoë ~?>~ Long-Name With Symbols ÿþ");
    // Each of the twenty serial numbers must satisfy the same checks, so the result does not hang
    // on a single token.
    for (int serial = 1; serial <= 20; ++serial) {
        const QByteArray token = makeToken(account.tokenPayload(QStringLiteral("L")), serial, TokenForm(form));
        const QList<QByteArray> parts = token.split('.');
        QCOMPARE(parts.size(), 3);
        const QByteArray payload = parts.at(1);
        // The parts of a JWT are written without the = padding of plain Base64.
        QVERIFY(!payload.contains('='));
        QCOMPARE(payload.contains('-') || payload.contains('_'), urlCharacters);
        QCOMPARE(tokenPayloadOf(token).value("name").toString(), account.name);
        // fromBase64() without options skips characters outside the standard alphabet. It would
        // drop - and _ and garble the payload, so the URL form is not read this way.
        if (TokenForm(form) != TokenForm::UrlAlphabet) {
            // A reader of the standard alphabet gets the same payload.
            const QJsonObject read = QJsonDocument::fromJson(QByteArray::fromBase64(payload)).object();
            QCOMPARE(read.value("name").toString(), account.name);
        }
    }
}

void TestCloudSim::scriptsThroughTheControlObject()
{
    auto server = makeServer();
    CloudSimControl control(*server);
    QCOMPARE(control.baseAddress(), server->baseAddress());
    // Mode and kind names are checked when a rule is set, not when a request comes, so a misspelt
    // one is reported by the return value at once.
    QVERIFY(!control.fail(QStringLiteral("LOGIN"), QStringLiteral("no_such_mode")));
    QVERIFY(!control.fail(QStringLiteral("NO_SUCH_KIND"), QStringLiteral("hang")));
    QVERIFY(control.fail(QStringLiteral("LOGIN"), QStringLiteral("status_403")));
    QVERIFY(control.fail(QStringLiteral("OEM_DATA"), QStringLiteral("hang")));
    QVERIFY(control.answer(QStringLiteral("NICK_CHECK"), 200, QStringLiteral(R"({"nick_available":false})")));
    QCOMPARE(control.failureModes().size(), allCloudFailureModes().size());
    // Created before the first request, so that the spy misses no signal.
    QSignalSpy finished(&control, &CloudSimControl::requestFinished);
    CloudSimClient client(certs->caCertificates());
    const Form login{{QStringLiteral("email"), QStringLiteral("a@b.c")}, {QStringLiteral("pswd"), QStringLiteral("p")}};
    QCOMPARE(client.post(*server, QStringLiteral("LOGIN"), login).status, 403);
    QCOMPARE(client.post(*server, QStringLiteral("NICK_CHECK"), {{QStringLiteral("nick"), QStringLiteral("n")}}).body,
             QByteArray(R"({"nick_available":false})"));
    // Only the two requests made so far count: the rule for OEM_DATA is set, but that kind has not
    // been requested yet.
    QCOMPARE(finished.size(), 2);
    // Argument 1 of the signal is the kind and argument 2 the status.
    QCOMPARE(finished.first().at(1).toString(), QStringLiteral("LOGIN"));
    QCOMPARE(finished.first().at(2).toInt(), 403);
    const QVariantMap first = control.requests(QStringLiteral("LOGIN")).first().toMap();
    QCOMPARE(first.value("fields").toMap().value("email").toString(), QStringLiteral("a@b.c"));
    QCOMPARE(first.value("fault").toString(), QStringLiteral("status_403"));
    QCOMPARE(first.value("signatureValid").toBool(), true);
    QCOMPARE(first.value("hasBearer").toBool(), false);
    // The form is a list of name and value pairs in the order sent, which the map under fields
    // does not keep. Element 1 is therefore the second field, pswd.
    QCOMPARE(first.value("form").toList().value(1).toList(), (QVariantList{QStringLiteral("pswd"), QStringLiteral("p")}));
    // Clearing the log while a request hangs: later ones go on counting.
    QNetworkReply* hanging = client.send(*server, server->urlOf(QStringLiteral("OEM_DATA")), {}, QByteArray(), 600);
    // The request must have arrived before the log is cleared, or it would be logged afterwards
    // and spoil the zero below.
    QTRY_COMPARE(server->openRequests(), 1);
    control.clearLog();
    QCOMPARE(control.requestTotal(), 0);
    QCOMPARE(CloudSimClient::wait(hanging).status, -1);
    // The client gave up after its 600 ms, but the server learns of it only through the event
    // loop, so the count is waited for. It must return to 0 although the entry is gone from the
    // log.
    QTRY_COMPARE(server->openRequests(), 0);
    // The bool false comes out as the text 0 in the token's agr.
    control.setAccount({{QStringLiteral("nick"), QStringLiteral("fromqml")}, {QStringLiteral("agr"), false}});
    const CloudReplyResult signedIn = client.post(*server, QStringLiteral("LOGIN"), login);
    QCOMPARE(signedIn.status, 200);
    const QJsonObject payload = tokenPayloadOf(QJsonDocument::fromJson(signedIn.body).object().value("JWT").toString().toLatin1());
    QCOMPARE(payload.value("nick").toString(), QStringLiteral("fromqml"));
    QCOMPARE(payload.value("agr").toString(), QStringLiteral("0"));
    QCOMPARE(control.requestTotal(), 1);
    // The index goes on over clearLog(): LOGIN, NICK_CHECK and the hanging OEM_DATA had 0, 1 and
    // 2, so this sign-in has 3 although it is the only entry.
    QCOMPARE(control.requests().first().toMap().value("index").toInt(), 3);
}

// Runs the tests under a QCoreApplication: sockets and timers need its event loop, but no display
// is needed.
QTEST_GUILESS_MAIN(TestCloudSim)
#include "tst_cloudsim.moc"
