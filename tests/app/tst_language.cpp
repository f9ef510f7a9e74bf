/*
 * Tests how the interface language is chosen from a stored setting and the system locale, and how
 * coloured spans in a text become links. The language tests share persistent settings:
 * storeLanguage writes a code, savedLanguage picks a language and writes its choice back, and
 * storedLanguage reads the result. The settings are therefore emptied before each run, so that one
 * row cannot influence the next. The link tests only compare input and output text.
 */
#include "applicationidentity.h"
#include "languagesetting.h"
#include "language.h"
#include "savedlanguage.h"

#include <QSettings>
#include <QtTest>

class TestLanguage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void savedLanguageChoice_data();
    void savedLanguageChoice();
    void currentSettingReturnsStoredText_data();
    void currentSettingReturnsStoredText();
    void appendHyperlink_data();
    void appendHyperlink();
};

// Qt Test calls this before every test function and every data row. It removes all settings kept
// under these two names, not just the language, and the rows for an absent key depend on that.
void TestLanguage::init()
{
    QSettings settings(organizationName(), applicationName());
    settings.clear();
}

// An absent key is written as a null QString in the table; "" stands for a stored empty text.
void TestLanguage::savedLanguageChoice_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("storedAfter");
    // A default-constructed QString is null, whereas "" is empty but not null. The test relies on
    // this difference to tell "never stored" from "stored as empty".
    const QString absent;
    QTest::newRow("first start, German locale") << absent << "de_DE"
                                                << "de"
                                                << "de";
    // Swedish is not among the supported languages, so English is chosen and also stored.
    QTest::newRow("first start, Swedish locale") << absent << "sv_SE"
                                                 << "en"
                                                 << "en";
    // Only the language part of the locale counts: "pt_BR" gives "pt".
    QTest::newRow("first start, Brazilian locale") << absent << "pt_BR"
                                                   << "pt"
                                                   << "pt";
    QTest::newRow("first start, Chinese locale") << absent << "zh_CN"
                                                 << "zh"
                                                 << "zh";
    QTest::newRow("first start, Japanese locale") << absent << "ja_JP"
                                                  << "ja"
                                                  << "ja";
    QTest::newRow("first start, C locale") << absent << "C"
                                           << "en"
                                           << "en";
    // A stored empty text is treated like an absent key, so the locale decides: "cs_CZ" gives
    // "cs".
    QTest::newRow("stored empty text") << ""
                                       << "cs_CZ"
                                       << "cs"
                                       << "cs";
    QTest::newRow("stored pt beats locale") << "pt"
                                            << "de_DE"
                                            << "pt"
                                            << "pt";
    // Codes are compared case-sensitively. A stored but unsupported code leads to English and not
    // to the locale, so "DE" gives "en" even on a German system, and "en" replaces it in the
    // settings.
    QTest::newRow("stored upper-case DE") << "DE"
                                          << "de_DE"
                                          << "en"
                                          << "en";
    QTest::newRow("stored locale name") << "de_DE"
                                        << "de_DE"
                                        << "en"
                                        << "en";
    QTest::newRow("stored unknown code") << "sv"
                                         << "de_DE"
                                         << "en"
                                         << "en";
    // The stored text is not trimmed, so the leading space makes the code unknown.
    QTest::newRow("stored code with space") << " fr"
                                            << "fr_FR"
                                            << "en"
                                            << "en";
}

void TestLanguage::savedLanguageChoice()
{
    QFETCH(QString, stored);
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    QFETCH(QString, storedAfter);
    // A null text must not be stored, or the row would test an existing key instead of an absent
    // one.
    if (!stored.isNull())
        storeLanguage(stored);
    const QLocale systemLocale = locale == "C" ? QLocale::c() : QLocale(locale);
    QCOMPARE(savedLanguage(systemLocale), expected);
    // Read after savedLanguage on purpose: this shows that the choice was written back.
    QCOMPARE(storedLanguage(), storedAfter);
}

// Unlike savedLanguage, currentSetting does not check the code: "XX" comes back unchanged, and
// only an absent key gives "en".
void TestLanguage::currentSettingReturnsStoredText_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("absent") << QString() << "en";
    QTest::newRow("supported") << "pl"
                               << "pl";
    QTest::newRow("unsupported kept as it is") << "XX"
                                               << "XX";
}

void TestLanguage::currentSettingReturnsStoredText()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    if (!stored.isNull())
        storeLanguage(stored);
    QCOMPARE(Language().currentSetting(), expected);
    // Reading the setting must not write anything. QString treats null and empty as equal, so the
    // absent row passes with either.
    QCOMPARE(storedLanguage(), stored);
}

void TestLanguage::appendHyperlink_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString link = "https://example.invalid/terms?a=1&b=2";
    // The %1 is filled in for each row with the colour of the span, spelled as in the input. The
    // link goes in as it is, with its "&" unescaped.
    const QString anchor = "<a href=\"" + link + "\"; style=\";text-decoration:none; color:%1\">";
    QTest::newRow("one span") << "Read the <font color=#FFCA05>licence terms</font> first."
                              << "Read the " + anchor.arg("#FFCA05") + "licence terms</a> first.";
    // Every span of the same colour becomes a link, not just the first one.
    QTest::newRow("two spans of one colour")
        << "<font color=#FFCA05>a</font> and <font color=#FFCA05>b</font>"
        << anchor.arg("#FFCA05") + "a</a> and " + anchor.arg("#FFCA05") + "b</a>";
    QTest::newRow("second colour keeps its tag but loses </font>")
        << "<font color=#FFCA05>a</font> or <font color=#00ff7f>b</font>"
        << anchor.arg("#FFCA05") + "a</a> or <font color=#00ff7f>b</a>";
    QTest::newRow("lower-case colour kept as written") << "x <font color=#ffca05>y</font> z"
                                                       << "x " + anchor.arg("#ffca05") + "y</a> z";
    QTest::newRow("quoted colour unchanged") << "x <font color=\"#FFCA05\">y</font>"
                                             << "x <font color=\"#FFCA05\">y</font>";
    // Only an unquoted colour with six hexadecimal digits is recognised; any other text passes
    // through unchanged.
    QTest::newRow("short colour unchanged") << "<font color=#FFF>y</font>"
                                            << "<font color=#FFF>y</font>";
    QTest::newRow("no span") << "plain text"
                             << "plain text";
    QTest::newRow("empty") << ""
                           << "";
}

void TestLanguage::appendHyperlink()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The link must be the same as the one in the data function, because the expected texts are
    // built from it.
    QCOMPARE(Language().appendHyperlink(text, "https://example.invalid/terms?a=1&b=2"), expected);
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
