#include "applicationidentity.h"
#include "applicationobjects.h"
#include "cloudlink.h"
#include "guitestmain.h"
#include "memorycredentialstore.h"
#include "valuetypes.h"
#include "waitfor.h"

#include <QSettings>

// The program's object graph with the credential store a harness hands it, against the cloud
// stand-in: the transport reads the stored bearer token through it, and the first request
// carries that token.
class TestCloudObjectGraph : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void firstRequestCarriesTheStoredToken_data();
    void firstRequestCarriesTheStoredToken();

private:
    CloudStandIn standIn;
};

void TestCloudObjectGraph::initTestCase()
{
    // These names select the store that a default-constructed QSettings opens, so the clear in
    // cleanup reaches the values the test writes under explicit names.
    QCoreApplication::setOrganizationName(organizationName());
    QCoreApplication::setApplicationName(applicationName());
    registerValueTypes();
    QString error;
    QVERIFY2(standIn.start(&error), qPrintable(error));
}

void TestCloudObjectGraph::cleanup()
{
    standIn.reset();
    CloudConfiguration::install(CloudConfiguration());
    QSettings().clear();
}

void TestCloudObjectGraph::firstRequestCarriesTheStoredToken_data()
{
    QTest::addColumn<bool>("sessionOpen");
    QTest::newRow("session open") << true;
    QTest::newRow("signed out") << false;
}

void TestCloudObjectGraph::firstRequestCarriesTheStoredToken()
{
    QFETCH(bool, sessionOpen);
    QVERIFY(standIn.installStationConfiguration().isValid());
    QSettings(organizationName(), applicationName())
        .setValue(QStringLiteral("Account/Online"),
                  sessionOpen ? QStringLiteral("true") : QStringLiteral("false"));
    auto store = std::make_unique<MemoryCredentialStore>();
    store->insert(QStringLiteral("Account/Key"), QStringLiteral("stored.graph.token"));
    // Taken before the move empties the unique_ptr, and used only to compare addresses.
    MemoryCredentialStore* kept = store.get();
    ApplicationObjects objects(std::move(store));
    QCOMPARE(&objects.credentials(), kept);
    objects.startThreads();
    // At once, before the store has answered.
    emit objects.application().getApplicationInfo();
    QVERIFY(waitFor([&] { return standIn.server().log().size() == 1; }, 20000));
    const CloudRequestRecord record = standIn.server().log().entries().first();
    QCOMPARE(record.kind, kindName(Post::APPLICATION_INFO));
    // The token is stored in both rows, so a missing header when signed out comes from the
    // settings flag alone.
    QCOMPARE(record.hasAuthorization, sessionOpen);
    if (sessionOpen)
        QCOMPARE(record.bearerToken, QStringLiteral("stored.graph.token"));
    QVERIFY(objects.stopThreads());
}

VELDA_GUI_TEST_MAIN(TestCloudObjectGraph)
#include "tst_cloudobjectgraph.moc"
