/*
 * Checks the lookup of legal documents by name: the version number, through both the free function
 * and License, and the text. Each test takes its rows from the slot of the same name ending in
 * _data, which QtTest calls first. The rows expect a match only on the exact lower-case name
 * without an extension.
 */
#include "license.h"

#include <QtTest>

class TestLicense : public QObject
{
    Q_OBJECT
private slots:
    void versions_data();
    void versions();
    void texts_data();
    void texts();
    void missingTextIsEmpty_data();
    void missingTextIsEmpty();
};

void TestLicense::versions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("version");
    QTest::newRow("eula") << "eula" << 1;
    QTest::newRow("privacy_policy") << "privacy_policy" << 1;
    QTest::newRow("upper-case EULA") << "EULA" << 0;
    QTest::newRow("file name") << "eula.txt" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("other") << "terms" << 0;
}

void TestLicense::versions()
{
    QFETCH(QString, name);
    QFETCH(int, version);
    // Both ways to the number must agree; 0 is the answer for a name that has no document.
    QCOMPARE(legalDocumentVersion(name), version);
    QCOMPARE(License().getVersion(name), version);
}

void TestLicense::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::newRow("eula") << "eula"
                          << QString::fromUtf8(
                                 "Nortak Control Station – End-User Licence Agreement");
    QTest::newRow("privacy_policy")
        << "privacy_policy" << QString::fromUtf8("Nortak Control Station – Privacy Policy");
}

// The files carry a byte-order mark; the texts come back decoded as UTF-8 without it.
void TestLicense::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    const QString text = License().getText(name);
    // The title must start the text, so a mark left in front of it would already fail here.
    QVERIFY(text.startsWith(title + "\nVersion 1\n"));
    QVERIFY(text.contains(QString::fromUtf8("© Nortak Enterprise")));
    QVERIFY(!text.contains(QChar(0xFEFF)));
    // Bytes that are not valid UTF-8 decode to U+FFFD, so this catches a file saved in another
    // encoding.
    QVERIFY(!text.contains(QChar::ReplacementCharacter));
    QVERIFY(!text.contains('\r'));
}

void TestLicense::missingTextIsEmpty_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("unknown") << "terms";
    QTest::newRow("upper-case") << "EULA";
    QTest::newRow("empty") << "";
    QTest::newRow("with extension") << "eula.txt";
}

void TestLicense::missingTextIsEmpty()
{
    QFETCH(QString, name);
    // QString compares null and empty as equal, so either one passes.
    QCOMPARE(License().getText(name), QString());
}

QTEST_GUILESS_MAIN(TestLicense)
#include "tst_license.moc"
