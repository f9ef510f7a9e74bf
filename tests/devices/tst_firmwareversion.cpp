/*
 * Checks how version text becomes a number plus an optional two-digit revision, and how such
 * versions compare, print, copy and sort. Parsing is all or nothing: text that does not fit
 * completely leaves an invalid version with empty texts, number 0.0 and revision -1. Ordering
 * works on the number first and the revision second, while printing uses the stored texts, so two
 * versions can compare equal and still print differently.
 */
#include "firmwareversion.h"

#include <QtTest>

#include <algorithm>

class TestFirmwareVersion : public QObject
{
    Q_OBJECT
private slots:
    void parsing_data();
    void parsing();
    void order_data();
    void order();
    void byteArrayStopsAtZero();
    void textForms();
    void assignmentCopiesInvalidity();
    void sorting();
};

void TestFirmwareVersion::parsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("numberText");
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("revision");
    QTest::newRow("0.5") << "0.5" << true << "0.5" << 0.5 << -1;
    QTest::newRow("9.9") << "9.9" << true << "9.9" << 9.9 << -1;
    QTest::newRow("99.99") << "99.99" << true << "99.99" << 99.99 << -1;
    // Revision 0 is a real revision and must stay distinct from -1, which stands for none.
    QTest::newRow("3.05-00") << "3.05-00" << true << "3.05" << 3.05 << 0;
    QTest::newRow("3.5-01") << "3.5-01" << true << "3.5" << 3.5 << 1;
    // The number is 3.1, but the text keeps its trailing zero so that printing gives back what was
    // read.
    QTest::newRow("3.10 keeps its text") << "3.10" << true << "3.10" << 3.1 << -1;
    QTest::newRow("leading zero major") << "03.5" << false << "" << 0.0 << -1;
    QTest::newRow("three minor digits") << "3.123" << false << "" << 0.0 << -1;
    QTest::newRow("one revision digit") << "3.5-1" << false << "" << 0.0 << -1;
    QTest::newRow("three revision digits") << "3.5-001" << false << "" << 0.0 << -1;
    QTest::newRow("letter after revision") << "3.5-01A" << false << "" << 0.0 << -1;
    QTest::newRow("leading letter") << "V3.5" << false << "" << 0.0 << -1;
    QTest::newRow("leading minus") << "-3.5" << false << "" << 0.0 << -1;
    QTest::newRow("leading space") << " 3.5" << false << "" << 0.0 << -1;
    // This row fails if the parser relies on a pattern whose end anchor also matches before a
    // final newline.
    QTest::newRow("trailing newline") << "3.5\n" << false << "" << 0.0 << -1;
    QTest::newRow("empty") << "" << false << "" << 0.0 << -1;
    QTest::newRow("three digit major") << "100.1" << false << "" << 0.0 << -1;
    // A Unicode-aware digit test would accept this character, so the parser has to limit itself to
    // ASCII digits.
    QTest::newRow("non-ASCII digits") << QString::fromUtf8("\xd9\xa3.5") << false << "" << 0.0 << -1;
}

void TestFirmwareVersion::parsing()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, numberText);
    QFETCH(double, number);
    QFETCH(int, revision);
    const FirmwareVersion version(text);
    QCOMPARE(version.valid, valid);
    QCOMPARE(version.numberText, numberText);
    QCOMPARE(version.number, number);
    QCOMPARE(version.revision, revision);
    // The text and the number of the revision must agree: the text is empty exactly when the
    // number is -1.
    QCOMPARE(version.revisionText.isEmpty(), revision == -1);
}

void TestFirmwareVersion::order_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("less");
    QTest::addColumn<bool>("greater");
    // Neither side is less, which means equal in this order: both texts give the number 3.1.
    QTest::newRow("3.1 is 3.10") << "3.1" << "3.10" << false << false;
    QTest::newRow("3.9 above 3.10") << "3.10" << "3.9" << true << false;
    QTest::newRow("pre-releases in order") << "3.5-01" << "3.5-02" << true << false;
    // A release stores revision -1, so comparing the revisions as plain integers would wrongly put
    // 3.5 before 3.5-02.
    QTest::newRow("pre-release below release") << "3.5-02" << "3.5" << true << false;
    QTest::newRow("release below next pre-release") << "3.5" << "3.6-01" << true << false;
    QTest::newRow("9.9 above 9.9-01") << "9.9-01" << "9.9" << true << false;
    QTest::newRow("invalid below 0.1") << "junk" << "0.1" << true << false;
    // Unparsed text holds number 0.0 and no revision, the same values as a parsed 0.0, so the two
    // compare equal although only one is valid.
    QTest::newRow("invalid is 0.0") << "junk" << "0.0" << false << false;
    QTest::newRow("invalid above 0.0-01") << "0.0-01" << "junk" << true << false;
    QTest::newRow("same pre-release") << "4.0-03" << "4.0-03" << false << false;
}

void TestFirmwareVersion::order()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, less);
    QFETCH(bool, greater);
    const FirmwareVersion first(a);
    const FirmwareVersion second(b);
    QCOMPARE(first < second, less);
    QCOMPARE(second < first, greater);
    // Both directions of >= must be the exact negation of <, also for equal and invalid versions.
    QCOMPARE(first >= second, !less);
    QCOMPARE(second >= first, !greater);
}

void TestFirmwareVersion::byteArrayStopsAtZero()
{
    // The explicit length of 8 keeps the zero and the four bytes after it in the array; without it
    // the array would end at the zero.
    QVERIFY(FirmwareVersion(QByteArray("3.5\0junk", 8)).valid);
    QCOMPARE(FirmwareVersion(QByteArray("3.5\0junk", 8)).numberText, QStringLiteral("3.5"));
    QVERIFY(FirmwareVersion(QByteArray("3.5-07")).valid);
    QVERIFY(!FirmwareVersion(QByteArray("3.5junk")).valid);
    QVERIFY(!FirmwareVersion(QByteArray()).valid);
    QVERIFY(FirmwareVersion("12.4").valid);
}

void TestFirmwareVersion::textForms()
{
    QCOMPARE(FirmwareVersion("3.5").toString("-"), QStringLiteral("3.5"));
    QCOMPARE(FirmwareVersion("3.5-01").toString("-"), QStringLiteral("3.5-01"));
    // An argument with %1 and %2 acts as a template, any other as a separator. Without a revision
    // neither is used and only the number text comes back.
    QCOMPARE(FirmwareVersion("3.5").toString("%1 beta %2"), QStringLiteral("3.5"));
    QCOMPARE(FirmwareVersion("3.5-01").toString("%1 beta %2"), QStringLiteral("3.5 beta 01"));
    QCOMPARE(FirmwareVersion("3.05").toString("-"), QStringLiteral("3.05"));
    QCOMPARE(FirmwareVersion("x").toString("-"), QString());
    QCOMPARE(FirmwareVersion("x").toString("%1 beta %2"), QString());
}

void TestFirmwareVersion::assignmentCopiesInvalidity()
{
    FirmwareVersion version("3.5-01");
    // Assigning over a version that had a revision shows that no old text or number is left
    // behind.
    version = FirmwareVersion();
    QVERIFY(!version.valid);
    QVERIFY(version.numberText.isEmpty());
    QVERIFY(version.revisionText.isEmpty());
    QCOMPARE(version.revision, FirmwareVersion::noRevision);
    QCOMPARE(version.number, 0.0);

    version = FirmwareVersion("4.1-02");
    version.clear();
    QVERIFY(!version.valid);
    QCOMPARE(version.toString("-"), QString());
}

void TestFirmwareVersion::sorting()
{
    QList<FirmwareVersion> versions{FirmwareVersion("4.0"), FirmwareVersion("3.5-01"),
                                    FirmwareVersion("3.5"), FirmwareVersion("3.5-02")};
    // std::sort needs a strict weak ordering, which operator< has to provide for releases and
    // pre-releases alike.
    std::sort(versions.begin(), versions.end());
    QStringList texts;
    for (const FirmwareVersion& version : versions)
        texts << version.toString("-");
    QCOMPARE(texts, (QStringList{"3.5-01", "3.5-02", "3.5", "4.0"}));
}

QTEST_GUILESS_MAIN(TestFirmwareVersion)
#include "tst_firmwareversion.moc"
