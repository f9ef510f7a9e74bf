/*
 * Exercises CloudConfiguration::read and install against INI files on disk. One complete file is
 * written before the first test; the negative cases each derive a broken copy from it, read it
 * back through the same reader and inspect the list of problems. The default TLS configuration is
 * shared by the whole process, so cleanup resets it after each test and each data row. A new
 * negative case normally needs only another data row.
 */
#include "cloudconfiguration.h"
#include "cloudserver.h"

#include <QSettings>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtTest>

// The cloud configuration as the station reads it from its INI file: every key checked, each
// bad one named once without its value, and the extra certificate authorities trusted by
// every TLS connection.
class TestCloudConfiguration : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void completeFileIsValid();
    void shippedTemplateIsValid();
    void badValues_data();
    void badValues();
    void authoritiesJoinTheDefaultTlsConfiguration();

private:
    // The complete configuration written by the stand-in, with one line replaced (or, when
    // the replacement is empty, removed).
    QString writeVariant(const QString& name, const QString& line, const QString& replacement);
    static CloudConfiguration readFile(const QString& path);

    // Holds the complete file and the variants made from it; the directory and its contents go
    // when the test object is destroyed.
    QTemporaryDir dir;
    // Path of the complete file, set in initTestCase and only read afterwards, so a row never sees
    // another row's damage.
    QString complete;
    std::shared_ptr<TestCertificates> certificates;
};

// Looks up each value as "group/key", the path form QSettings uses for sections; an absent key
// comes back as an invalid QVariant. The lambda borrows the local settings object, so it must not
// be called after this function returns.
CloudConfiguration TestCloudConfiguration::readFile(const QString& path)
{
    const QSettings settings(path, QSettings::IniFormat);
    return CloudConfiguration::read([&settings](const QString& group, const QString& key) {
        return settings.value(group + QLatin1Char('/') + key);
    });
}

// A failed check here makes Qt Test skip the test functions, which all rely on the file or the
// certificates prepared below.
void TestCloudConfiguration::initTestCase()
{
    QString error;
    certificates = TestCertificates::create({QStringLiteral("127.0.0.1")}, &error);
    QVERIFY2(certificates, qPrintable(error));
    complete = dir.filePath(QStringLiteral("complete.conf"));
    QVERIFY(CloudSimConfig::defaults().writeStationConfig(
        complete, QStringLiteral("https://127.0.0.1:4443/api"), certificates->caPath()));
}

// Runs even when a test stops at a failed check, so authorities installed by that test don't leak
// into the next one.
void TestCloudConfiguration::cleanup()
{
    CloudConfiguration::install(CloudConfiguration());
}

// Returns an empty string when the complete file can't be read, the key isn't found or the copy
// can't be written. An empty line argument copies the file unchanged.
QString TestCloudConfiguration::writeVariant(const QString& name, const QString& line,
                                             const QString& replacement)
{
    QFile in(complete);
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    if (!line.isEmpty()) {
        // The pattern demands only blanks between the key and "=", so searching for LOGIN would
        // not hit a longer key such as LOGIN_X. The first match in the file is taken, whichever
        // section it is in.
        const int at = lines.indexOf(QRegularExpression(QStringLiteral("^\\s*") +
                                                        QRegularExpression::escape(line) +
                                                        QStringLiteral("\\s*=.*$")));
        // Without this, a row naming a key that isn't in the file would go on to test an undamaged
        // copy.
        if (at < 0)
            return QString();
        // Removal and an empty value are different cases: an empty replacement drops the
        // signingSecret line, while "signingSecret =" keeps the key with nothing after it.
        if (replacement.isEmpty())
            lines.removeAt(at);
        else
            lines[at] = replacement;
    }
    const QString path = dir.filePath(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    out.write(lines.join(QLatin1Char('\n')).toUtf8());
    return path;
}

void TestCloudConfiguration::completeFileIsValid()
{
    const CloudConfiguration configuration = readFile(complete);
    QVERIFY2(configuration.isValid(), qPrintable(configuration.problems().join('\n')));
    QCOMPARE(configuration.baseAddress(), QStringLiteral("https://127.0.0.1:4443/api"));
    QCOMPARE(configuration.baseHost(), QStringLiteral("127.0.0.1"));
    QCOMPARE(configuration.accountPrefix(), QStringLiteral("/account/"));
    QCOMPARE(configuration.endpointName(Post::LOGIN), QStringLiteral("login"));
    QCOMPARE(configuration.endpointName(Post::ECOSYSTEM_ITEM_REMOVE),
             QStringLiteral("ecosystem_item_remove"));
    QCOMPARE(configuration.caCertificates(), certificates->caCertificates());
    // A default-constructed configuration is invalid, yet install accepts it as the way to
    // withdraw the added authorities.
    QVERIFY(!CloudConfiguration().isValid());
}

void TestCloudConfiguration::shippedTemplateIsValid()
{
    // VELDA_TEMPLATE must expand to a string literal, as QStringLiteral requires one.
    const CloudConfiguration configuration = readFile(QStringLiteral(VELDA_TEMPLATE));
    QVERIFY2(configuration.isValid(), qPrintable(configuration.problems().join('\n')));
    QVERIFY(configuration.caCertificates().isEmpty());
}

// Each row breaks one thing and expects one problem. Column names must match the QFETCH calls in
// badValues.
void TestCloudConfiguration::badValues_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("key");          // named by the one problem line
    QTest::addColumn<QString>("secretValue");  // never in it
    QTest::addColumn<QString>("omittedGroup"); // the file holds only the other group
    // As a replacement this removes the line; as omittedGroup it selects the single-line variant
    // instead of the one-group file.
    const QString none;
    QTest::newRow("base missing") << QString("baseAddress") << none
                                  << QString("[cloud] baseAddress") << QString("127.0.0.1:4443")
                                  << none;
    QTest::newRow("base over http")
        << QString("baseAddress") << QString("baseAddress = http://plain.example:8080/api")
        << QString("[cloud] baseAddress") << QString("plain.example") << none;
    QTest::newRow("base without host")
        << QString("baseAddress") << QString("baseAddress = https:///api")
        << QString("[cloud] baseAddress") << QString("/api") << none;
    QTest::newRow("base with query")
        << QString("baseAddress") << QString("baseAddress = https://q.example/api?token=zz9")
        << QString("[cloud] baseAddress") << QString("zz9") << none;
    QTest::newRow("prefix missing")
        << QString("accountPrefix") << none << QString("[cloud] accountPrefix")
        << QString("/account/") << none;
    QTest::newRow("prefix without slash")
        << QString("devicePrefix") << QString("devicePrefix = devices-zz/")
        << QString("[cloud] devicePrefix") << QString("devices-zz") << none;
    QTest::newRow("header missing")
        << QString("signatureHeader") << none << QString("[cloud] signatureHeader")
        << QString("X-Velda-Signature") << none;
    QTest::newRow("header not a name")
        << QString("signatureHeader") << QString("signatureHeader = \"X Sig: zz\"")
        << QString("[cloud] signatureHeader") << QString("X Sig") << none;
    QTest::newRow("secret missing")
        << QString("signingSecret") << none << QString("[cloud] signingSecret")
        << QString("cloudsim-secret") << none;
    QTest::newRow("secret empty") << QString("signingSecret") << QString("signingSecret =")
                                  << QString("[cloud] signingSecret") << QString("cloudsim-secret")
                                  << none;
    QTest::newRow("CA unreadable")
        << QString("caCertificates") << QString("caCertificates = /nonexistent/zz-authority.pem")
        << QString("[cloud] caCertificates") << QString("zz-authority") << none;
    // The INI file itself serves as a file that exists and can be read but holds no certificate,
    // unlike the missing path in the row above.
    QTest::newRow("CA not PEM") << QString("caCertificates")
                                << QString("caCertificates = ") + complete
                                << QString("[cloud] caCertificates") << QString("complete.conf")
                                << none;
    // The search for the secret value is case-sensitive, so the key LOGIN may appear in the
    // problem while the name "login" may not.
    QTest::newRow("endpoint missing")
        << QString("LOGIN") << none << QString("[cloud_endpoints] LOGIN") << QString("login")
        << none;
    QTest::newRow("endpoint with slash")
        << QString("OEM_DATA") << QString("OEM_DATA = oem/zzdata")
        << QString("[cloud_endpoints] OEM_DATA") << QString("zzdata") << none;
    QTest::newRow("endpoint with percent")
        << QString("OEM_DATA") << QString("OEM_DATA = oem%41zz")
        << QString("[cloud_endpoints] OEM_DATA") << QString("%41") << none;
    // FEEDBACK takes the name LOGIN already has, and the single problem must be reported against
    // FEEDBACK.
    QTest::newRow("duplicate names")
        << QString("FEEDBACK") << QString("FEEDBACK = login")
        << QString("[cloud_endpoints] FEEDBACK") << QString("login") << none;
    // A missing group must give one problem for the group as a whole, beginning "[cloud]:", not
    // one for each of its keys.
    QTest::newRow("cloud group missing") << none << none << QString("[cloud]")
                                         << QString("127.0.0.1") << CloudConfiguration::cloudGroup;
    QTest::newRow("endpoints group missing")
        << none << none << QString("[cloud_endpoints]") << QString("login")
        << CloudConfiguration::endpointsGroup;
}

void TestCloudConfiguration::badValues()
{
    QFETCH(QString, line);
    QFETCH(QString, replacement);
    QFETCH(QString, key);
    QFETCH(QString, secretValue);
    QFETCH(QString, omittedGroup);
    QString path;
    if (!omittedGroup.isEmpty()) {
        const QSettings full(complete, QSettings::IniFormat);
        path = dir.filePath(QStringLiteral("onegroup.conf"));
        // Both one-group rows use this path, and QSettings keeps keys already in a file, so a
        // leftover would bring back the group meant to be absent.
        QFile::remove(path);
        QSettings part(path, QSettings::IniFormat);
        // The slash in the prefix keeps a group whose name merely begins with the omitted one.
        for (const QString& name : full.allKeys())
            if (!name.startsWith(omittedGroup + QLatin1Char('/')))
                part.setValue(name, full.value(name));
        part.sync();
    } else {
        path = writeVariant(QStringLiteral("variant.conf"), line, replacement);
    }
    QVERIFY(!path.isEmpty());
    const CloudConfiguration configuration = readFile(path);
    QVERIFY(!configuration.isValid());
    const QStringList problems = configuration.problems();
    // Checked before first() is called, which needs a non-empty list.
    QCOMPARE(problems.size(), 1);
    // The colon makes the key match in full, not just as the start of a longer one.
    QVERIFY2(problems.first().startsWith(key + QLatin1Char(':')), qPrintable(problems.first()));
    // Rows need a non-empty secretValue, because every string contains the empty string and this
    // check would then fail.
    QVERIFY2(!problems.first().contains(secretValue), qPrintable(problems.first()));
}

void TestCloudConfiguration::authoritiesJoinTheDefaultTlsConfiguration()
{
    const QSslCertificate authority = certificates->caCertificates().first();
    // If the authority were already trusted, finding it after install would prove nothing.
    QVERIFY(!QSslConfiguration::defaultConfiguration().caCertificates().contains(authority));
    CloudConfiguration::install(readFile(complete));
    const QList<QSslCertificate> trusted =
        QSslConfiguration::defaultConfiguration().caCertificates();
    QVERIFY(trusted.contains(authority));
    // The system's authorities stay trusted beside it.
    QCOMPARE(trusted.size(), QSslConfiguration::systemCaCertificates().size() + 1);
    // Installing again replaces the added authorities.
    CloudConfiguration::install(readFile(complete));
    // Appending without first dropping the earlier addition would give a count of 2.
    QCOMPARE(QSslConfiguration::defaultConfiguration().caCertificates().count(authority), 1);
    CloudConfiguration::install(CloudConfiguration());
    QVERIFY(!QSslConfiguration::defaultConfiguration().caCertificates().contains(authority));
}

// Runs with a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestCloudConfiguration)
#include "tst_cloudconfiguration.moc"
