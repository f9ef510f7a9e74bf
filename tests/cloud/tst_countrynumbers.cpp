/*
 * Tests the lookup from two-letter country codes to numbers, where 250 is expected for codes
 * outside the table, and the country code taken from the user's locale. Lookups and name splitting
 * run inside the test process as data rows. The locale rows start this same binary again with a
 * changed environment; the static initializer below then prints one line and exits before the test
 * main begins, and the parent compares that line with the row's text.
 */
#include "countrynumbers.h"
#include "devicereport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

namespace {

// Started again as its own child with VELDA_COUNTRY_PROBE set, the binary prints what the
// locale functions give under the child's environment and ends there.
[[maybe_unused]] const bool probed = [] {
    if (!qEnvironmentVariableIsSet("VELDA_COUNTRY_PROBE"))
        return false;
    // The three fields are joined the way the expected column writes them, such as pl_PL|PL|140.
    std::printf("%s|%s|%s\n", qPrintable(QLocale::system().name()), qPrintable(countryCode()),
                qPrintable(QString::number(countryNumber(countryCode()))));
    // Output to a pipe is buffered and _Exit need not write it out, so without the flush the
    // parent could read nothing.
    std::fflush(stdout);
    std::_Exit(0);
}();

} // namespace

// The cloud's country numbers and the country code of the user's locale.
class TestCountryNumbers : public QObject
{
    Q_OBJECT
private slots:
    void lookups_data();
    void lookups();
    void wholeTable();
    void localePartOfNames_data();
    void localePartOfNames();
    void countryCodeUnderLocales_data();
    void countryCodeUnderLocales();
};

void TestCountryNumbers::lookups_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("number");
    QTest::newRow("first") << "AF" << 1;
    QTest::newRow("PL") << "PL" << 140;
    QTest::newRow("US") << "US" << 188;
    QTest::newRow("GB") << "GB" << 187;
    QTest::newRow("KP under N") << "KP" << 130;
    QTest::newRow("KR under S") << "KR" << 164;
    QTest::newRow("XK for Kosovo") << "XK" << 90;
    QTest::newRow("ZW last of the alphabet") << "ZW" << 197;
    // HK has 198, one above ZW, so it stands outside the alphabetical order.
    QTest::newRow("HK after all") << "HK" << 198;
    QTest::newRow("line boundary 20") << "BT" << 20;
    QTest::newRow("line boundary 21") << "BO" << 21;
    QTest::newRow("TW") << "TW" << 250;
    QTest::newRow("PS") << "PS" << 250;
    QTest::newRow("PR") << "PR" << 250;
    QTest::newRow("empty") << "" << 250;
    // The lookup neither changes case nor trims: "pl" and "PL " miss although "PL" is 140.
    QTest::newRow("lower case") << "pl" << 250;
    QTest::newRow("mixed case") << "Pl" << 250;
    QTest::newRow("with a space") << "PL " << 250;
}

void TestCountryNumbers::lookups()
{
    QFETCH(QString, code);
    QFETCH(int, number);
    QCOMPARE(countryNumber(code), number);
}

void TestCountryNumbers::wholeTable()
{
    const QHash<QString, int>& numbers = countryNumbers();
    QCOMPARE(numbers.size(), 198);
    QSet<int> seen;
    const QRegularExpression twoCapitals(QStringLiteral("^[A-Z]{2}$"));
    for (auto it = numbers.cbegin(); it != numbers.cend(); ++it) {
        QVERIFY2(twoCapitals.match(it.key()).hasMatch(), qPrintable(it.key()));
        // With 198 entries in this range, one repeated number would leave the set below short of
        // 198.
        QVERIFY(it.value() >= 1 && it.value() <= 198);
        seen.insert(it.value());
    }
    // Every number from 1 to 198 stands for exactly one code.
    QCOMPARE(seen.size(), 198);
    // Numbered in alphabetical order of the English names: a few neighbours.
    QCOMPARE(countryNumber(QStringLiteral("AL")), countryNumber(QStringLiteral("AF")) + 1);
    // KP is filed as North Korea with 130, so Norway follows with 131; KR, 164, is likewise
    // followed by South Sudan.
    QCOMPARE(countryNumber(QStringLiteral("NO")), countryNumber(QStringLiteral("KP")) + 1);
    QCOMPARE(countryNumber(QStringLiteral("SS")), countryNumber(QStringLiteral("KR")) + 1);
    QCOMPARE(countryNumber(QStringLiteral("ZW")), countryNumber(QStringLiteral("ZM")) + 1);
    // Both calls must give the same object, not a table built anew.
    QCOMPARE(&countryNumbers(), &numbers);
}

void TestCountryNumbers::localePartOfNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("part");
    QTest::newRow("language and country") << "de_AT" << "AT";
    // The part after the last underscore counts, so the script is passed over.
    QTest::newRow("script between") << "sr_Latn_RS" << "RS";
    // The whole name comes back here, which is why the C locale below yields the code C and the
    // number 250.
    QTest::newRow("no separator") << "C" << "C";
    QTest::newRow("trailing separator") << "de_" << "";
    QTest::newRow("empty") << "" << "";
}

void TestCountryNumbers::localePartOfNames()
{
    QFETCH(QString, name);
    QFETCH(QString, part);
    QCOMPARE(localePart(name), part);
}

void TestCountryNumbers::countryCodeUnderLocales_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("expected"); // "system locale|country code|number"
    QTest::newRow("Poland") << "pl_PL.UTF-8" << "pl_PL|PL|140";
    QTest::newRow("Austria") << "de_AT.UTF-8" << "de_AT|AT|10";
    QTest::newRow("Taiwan, not in the table") << "zh_TW.UTF-8" << "zh_TW|TW|250";
    QTest::newRow("C") << "C" << "C|C|250";
    QTest::newRow("no country") << "" << "C|C|250";
}

// Each locale in a child process of its own: the system locale is read once per process.
void TestCountryNumbers::countryCodeUnderLocales()
{
    QFETCH(QString, lang);
    QFETCH(QString, expected);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These could override LANG and make the rows depend on the machine that runs the test.
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LC_MESSAGES", "LC_MEASUREMENT", "LANGUAGE"})
        environment.remove(QLatin1String(name));
    // An empty row means LANG is unset, not set to an empty text.
    if (lang.isEmpty())
        environment.remove(QStringLiteral("LANG"));
    else
        environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QStringLiteral("VELDA_COUNTRY_PROBE"), QStringLiteral("1"));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QCoreApplication::applicationFilePath(), QStringList());
    // This also fails when the child could not be started.
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed(), expected);
}

QTEST_GUILESS_MAIN(TestCountryNumbers)
#include "tst_countrynumbers.moc"
