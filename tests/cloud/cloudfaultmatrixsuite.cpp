// One group of the cloud requests under every failure mode of the stand-in. The group is chosen
// when the binary is built (CLOUD_FAULT_MATRIX_GROUP), so that the groups run as separate
// tests side by side. Each cell's outcome is compared with the expected table; the table of
// what each cell did is printed at the end.

#include "cloudfaultmatrix.h"

#include "guitestmain.h"

class TestCloudFaultMatrix : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cell_data();
    void cell();
    void cleanupTestCase();

private:
    QList<CloudFaultMatrix::CellResult> results;
};

void TestCloudFaultMatrix::initTestCase()
{
    const QString group = QStringLiteral(CLOUD_FAULT_MATRIX_GROUP);
    QVERIFY(!CloudFaultMatrix::requestsOfGroup(group).isEmpty());
    const QString problems = CloudFaultMatrix::expectedTableProblems(group);
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("expected table: ") + problems));
    QString error;
    QVERIFY2(CloudFaultMatrix::startRun(&error), qPrintable(error));
}

void TestCloudFaultMatrix::cell_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("mode");
    for (const CloudFaultMatrix::RequestInfo& request :
         CloudFaultMatrix::requestsOfGroup(QStringLiteral(CLOUD_FAULT_MATRIX_GROUP)))
        for (CloudFailureMode::Value mode : allCloudFailureModes())
            QTest::addRow("%s %s", request.name, qPrintable(cloudFailureModeName(mode)))
                << QString::fromLatin1(request.name) << int(mode);
}

void TestCloudFaultMatrix::cell()
{
    QFETCH(QString, request);
    QFETCH(int, mode);
    const CloudFaultMatrix::RequestInfo* info = CloudFaultMatrix::requestNamed(request);
    QVERIFY(info);
    results << CloudFaultMatrix::runCell(*info, CloudFailureMode::Value(mode));
}

void TestCloudFaultMatrix::cleanupTestCase()
{
    for (const QString& line : CloudFaultMatrix::table(results))
        qInfo().noquote() << line;
    CloudFaultMatrix::endRun();
}

VELDA_GUI_TEST_MAIN(TestCloudFaultMatrix)
#include "cloudfaultmatrixsuite.moc"
