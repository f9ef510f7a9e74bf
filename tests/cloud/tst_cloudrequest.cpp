/*
 * Runs data tables through free functions that need no server, thread or event loop. The endpoint
 * functions take no configuration argument and read the installed one, so the fixture builds,
 * checks and installs it once before the first table runs. The expected names, prefixes and
 * signatures in the tables all depend on the values set there. The tests only read this
 * configuration, so their order does not matter.
 */
#include "cloudconfiguration.h"
#include "post.h"

#include <QtTest>

// The pure functions of a cloud request: its signature, the endpoint a reply's URL names and
// the bearer token of a sign-in answer.
class TestCloudRequest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void signature_data();
    void signature();
    void addQueryItemKeepsOnlyOldPasswordEmpty();
    void endpointsAndPrefixes_data();
    void endpointsAndPrefixes();
    void requestFromUrl_data();
    void requestFromUrl();
    void tokenFromReply_data();
    void tokenFromReply();
};

using Fields = QList<QPair<QString, QString>>;
// Lets a QVariant hold the type, which the test table columns need. The alias is needed too: the
// preprocessor would split QPair's template arguments at their comma.
Q_DECLARE_METATYPE(Fields)

void TestCloudRequest::initTestCase()
{
    CloudConfiguration configuration;
    configuration.setBaseAddress(QStringLiteral("https://cloud.example:8443/api"));
    configuration.setPrefixes(QStringLiteral("/account/"), QStringLiteral("/device/"));
    configuration.setSignature(QStringLiteral("X-Signature"), QStringLiteral("s3cret"));
    // Kinds 1 to 26 each get their key in lower case, so DEVICE_REPORT becomes device_report. The
    // tables below use 27 as the first value out of range.
    for (int kind = 1; kind <= 26; ++kind) {
        const auto request = static_cast<Post::Request>(kind);
        configuration.setEndpointName(request, CloudConfiguration::endpointKey(request).toLower());
    }
    // Set after the loop, which would otherwise overwrite it. The non-ASCII name lets a table row
    // cover percent-encoded UTF-8 in a reply's URL.
    configuration.setEndpointName(Post::FEEDBACK, QStringLiteral("rückmeldung"));
    QVERIFY2(configuration.check(), qPrintable(configuration.problems().join('\n')));
    CloudConfiguration::install(configuration);
}

void TestCloudRequest::signature_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QByteArray>("signature");
    // Expected values: SHA-256 of the decoded form, "&" and "s3cret", computed elsewhere.
    QTest::newRow("plus, empty name left out")
        << Fields{{"nick", "a+b"}, {"name", ""}}
        << QByteArray("4fb3934257d5d641b93a82d60250ba6957333bdc73e234c372b4f3b347e37d70");
    // The signed text is old_pswd=&pswd=n3w&s3cret, with the empty field still present.
    QTest::newRow("empty old password kept")
        << Fields{{"old_pswd", ""}, {"pswd", "n3w"}}
        << QByteArray("b81ea80456ad51566c40302fc82939dc58b9d972caf321283d9dbeec0c340c30");
    // The signed text is k=a&b=c&x==&s3cret. Separators inside values are not escaped, because the
    // decoded form is signed and not the body as sent.
    QTest::newRow("ampersand and equals in values")
        << Fields{{"k", "a&b=c"}, {"x", "="}}
        << QByteArray("17cad9e2eef25c4ce2a54e533040c2ce9af202476dc00c2bb19858f38cf35302");
    // The signed text is p=50%&q=%41&s3cret. The typed %41 must not turn into the letter A.
    QTest::newRow("percent signs stay as typed")
        << Fields{{"p", "50%"}, {"q", "%41"}}
        << QByteArray("ca53c29b532c520ccf82d9842573c38fba53692ca7e2fbcaf58a51efeb2055f1");
    QTest::newRow("non-ASCII keys and values")
        << Fields{{"city", "zażółć"}, {"名", "値"}}
        << QByteArray("d19bfb13e4911a3416a85980e5f1dc04ba17f62d73d80280ac86a2f0180bab51");
    // With an empty form there is no joining "&" either, so this is the digest of s3cret by
    // itself.
    QTest::newRow("no fields: the secret alone")
        << Fields{}
        << QByteArray("1ec1c26b50d5d3c58d9583181af8076655fe00756bf7285940ba3670f99fcba0");
}

void TestCloudRequest::signature()
{
    QFETCH(Fields, fields);
    QFETCH(QByteArray, signature);
    Post post(Post::ACCOUNT_EDIT);
    // Filling the form through addQueryItem matters: it drops the empty name in the first row,
    // which leaves nick=a+b&s3cret to be signed.
    for (const auto& [key, value] : fields)
        post.addQueryItem(key, value);
    QCOMPARE(requestSignature(post), signature);
}

void TestCloudRequest::addQueryItemKeepsOnlyOldPasswordEmpty()
{
    Post post(Post::ACCOUNT_EDIT);
    post.addQueryItem(QStringLiteral("nick"), QString());
    post.addQueryItem(QStringLiteral("old_pswd"), QString());
    post.addQueryItem(QStringLiteral("name"), QString());
    post.addQueryItem(QStringLiteral("k"), QStringLiteral("1"));
    post.addQueryItem(QStringLiteral("k"), QStringLiteral("2"));
    // Fields keep the order in which they were added, and a repeated key is appended without
    // replacing the first. A null value is treated like an empty one.
    QCOMPARE(post.query.toString(QUrl::FullyDecoded), QStringLiteral("old_pswd=&k=1&k=2"));
    QCOMPARE(post.timeout, 10000);
    QCOMPARE(post.networkOperation, NetworkOperation::NONE);
}

void TestCloudRequest::endpointsAndPrefixes_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("prefix");
    // This row and the next two have no endpoint. Both functions must return empty strings for
    // them, also for numbers that match no enumerator.
    QTest::newRow("none") << int(Post::NONE) << QString() << QString();
    QTest::newRow("out of range") << 27 << QString() << QString();
    QTest::newRow("negative") << -1 << QString() << QString();
    QTest::newRow("reserved, device")
        << int(Post::RESERVED_1) << QStringLiteral("reserved_1") << QStringLiteral("/device/");
    QTest::newRow("login, account")
        << int(Post::LOGIN) << QStringLiteral("login") << QStringLiteral("/account/");
    QTest::newRow("report, device") << int(Post::DEVICE_REPORT) << QStringLiteral("device_report")
                                    << QStringLiteral("/device/");
    QTest::newRow("oem, device") << int(Post::OEM_DATA) << QStringLiteral("oem_data")
                                 << QStringLiteral("/device/");
    QTest::newRow("ecosystem, account")
        << int(Post::ECOSYSTEM_ITEM_REMOVE) << QStringLiteral("ecosystem_item_remove")
        << QStringLiteral("/account/");
}

void TestCloudRequest::endpointsAndPrefixes()
{
    QFETCH(int, request);
    QFETCH(QString, name);
    QFETCH(QString, prefix);
    QCOMPARE(endpointName(static_cast<Post::Request>(request)), name);
    QCOMPARE(endpointPrefix(static_cast<Post::Request>(request)), prefix);
}

void TestCloudRequest::requestFromUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("request");
    QTest::newRow("plain") << QStringLiteral("https://cloud.example:8443/api/account/login")
                           << int(Post::LOGIN);
    // %69%6E decodes to "in", so the segment reads login.
    QTest::newRow("encoded letters")
        << QStringLiteral("https://cloud.example/api/account/log%69%6E") << int(Post::LOGIN);
    QTest::newRow("encoded non-ASCII name")
        << QStringLiteral("https://cloud.example/api/account/r%C3%BCckmeldung")
        << int(Post::FEEDBACK);
    // Only the last path segment decides. Host, port and the path before it may differ from the
    // configured base, as they do after a redirect to another host.
    QTest::newRow("another host and path")
        << QStringLiteral("https://127.0.0.2:4443/device/oem_data") << int(Post::OEM_DATA);
    QTest::newRow("query ignored")
        << QStringLiteral("https://cloud.example/api/account/login?x=feedback") << int(Post::LOGIN);
    // The segment has to be cut out before decoding. Decoded first, x%2Flogin would become x/login
    // and wrongly match.
    QTest::newRow("encoded slash is no segment end")
        << QStringLiteral("https://cloud.example/api/account/x%2Flogin") << int(Post::NONE);
    // The last segment is empty here, and an empty name must not match anything.
    QTest::newRow("trailing slash")
        << QStringLiteral("https://cloud.example/api/account/login/") << int(Post::NONE);
    QTest::newRow("case differs") << QStringLiteral("https://cloud.example/api/account/LOGIN")
                                  << int(Post::NONE);
    QTest::newRow("unknown name") << QStringLiteral("https://cloud.example/api/account/logout")
                                  << int(Post::NONE);
    QTest::newRow("no path") << QStringLiteral("https://cloud.example") << int(Post::NONE);
    QTest::newRow("empty url") << QStringLiteral("") << int(Post::NONE);
}

void TestCloudRequest::requestFromUrl()
{
    QFETCH(QString, url);
    QFETCH(int, request);
    // The leading :: is needed because the test method has the same name and hides the free
    // function. Both sides are compared as int to match the table's column.
    QCOMPARE(int(::requestFromUrl(QUrl(url))), request);
}

void TestCloudRequest::tokenFromReply_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("token");
    QTest::newRow("token text") << QByteArray(R"({"JWT":"aaa.bbb.ccc","other":1})")
                                << QStringLiteral("aaa.bbb.ccc");
    // In the raw string the escape reaches the JSON parser as typed, so the parser is what turns
    // it into the letter.
    QTest::newRow("non-ASCII text")
        << QByteArray(R"({"JWT":"t\u00f6ken"})") << QStringLiteral("töken");
    // Values that are not strings give an empty token and are not converted to text.
    QTest::newRow("number") << QByteArray(R"({"JWT":12345})") << QString();
    QTest::newRow("object") << QByteArray(R"({"JWT":{"a":"b"}})") << QString();
    QTest::newRow("null") << QByteArray(R"({"JWT":null})") << QString();
    // The key is matched with its case, so jwt does not count as JWT.
    QTest::newRow("key missing") << QByteArray(R"({"jwt":"aaa"})") << QString();
    QTest::newRow("array") << QByteArray(R"(["JWT","aaa"])") << QString();
    QTest::newRow("no JSON") << QByteArray("<html>JWT</html>") << QString();
    QTest::newRow("truncated") << QByteArray(R"({"JWT":"aaa.bb)") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestCloudRequest::tokenFromReply()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, token);
    QCOMPARE(::tokenFromReply(body), token);
}

QTEST_GUILESS_MAIN(TestCloudRequest)
#include "tst_cloudrequest.moc"
