/*
 * Checks which texts C++ lookups and a QML item get as a Translation is built, switched and
 * destroyed. Each test stores a language first and only then builds an engine and a Translation,
 * because the constructor picks up the stored choice. The settings are emptied before each test
 * function and data row, so no language carries over. The engine is declared first and so outlives
 * what is built on it.
 */
#include "applicationidentity.h"
#include "languagesetting.h"
#include "guitestmain.h"
#include "translation.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QSettings>
#include <QtTest>

#include <memory>

// The compiled translations of languages/ sit in a "languages" folder beside this binary: an
// English and a German file; there is no French file.
class TestTranslation : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void constructorLoadsSavedLanguage_data();
    void constructorLoadsSavedLanguage();
    void changeLanguageSwitchesQmlTexts();
    void getTranslatedString_data();
    void getTranslatedString();
    void translatorLeavesWithTheObject();
};

namespace {

// The text is a binding to an id, so it can follow a later change of language. The caller owns the
// item, which outlives the component that made it. A QML error gives null, so callers check before
// reading.
std::unique_ptr<QObject> createText(QQmlEngine& engine)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nText { text: qsTrId(\"misc_close\") }", QUrl());
    std::unique_ptr<QObject> text(component.create());
    if (!text)
        qWarning() << component.errors();
    return text;
}

} // namespace

void TestTranslation::init()
{
    QSettings(organizationName(), applicationName()).clear();
}

void TestTranslation::constructorLoadsSavedLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("shown");
    QTest::newRow("German") << "de"
                            << "de" << QString::fromUtf8("Schließen");
    QTest::newRow("English") << "en"
                             << "en"
                             << "Close";
    QTest::newRow("no French file shows ids") << "fr"
                                              << "fr"
                                              << "misc_close";
    // Codes match by exact case: "DE" is not taken for the supported "de", so English becomes
    // current.
    QTest::newRow("unsupported falls back to English") << "DE"
                                                       << "en"
                                                       << "Close";
}

void TestTranslation::constructorLoadsSavedLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QString, current);
    QFETCH(QString, shown);
    storeLanguage(stored);
    QQmlApplicationEngine engine;
    Translation translation(qGuiApp, &engine);
    QCOMPARE(translation.getCurrentLanguage(), current);
    QCOMPARE(qtTrId("misc_close"), shown);
    const std::unique_ptr<QObject> text = createText(engine);
    QVERIFY(text);
    QCOMPARE(text->property("text").toString(), shown);
}

void TestTranslation::changeLanguageSwitchesQmlTexts()
{
    storeLanguage("en");
    QQmlApplicationEngine engine;
    Translation translation(qGuiApp, &engine);
    // Connected after the constructor has run, so the counts below hold only the signals of the
    // three changeLanguage calls: 1, 2, then 3.
    QSignalSpy changed(&translation, &Translation::languageChanged);
    // Created before the first switch: this same item has to follow each change by the time
    // changeLanguage returns, as no event loop runs before the checks.
    const std::unique_ptr<QObject> text = createText(engine);
    QVERIFY(text);
    QCOMPARE(text->property("text").toString(), QString("Close"));

    translation.changeLanguage("de");
    QCOMPARE(translation.getCurrentLanguage(), QString("de"));
    QCOMPARE(text->property("text").toString(), QString::fromUtf8("Schließen"));
    QCOMPARE(changed.count(), 1);

    // Without a French file the translator ends up empty: the ids themselves are shown.
    translation.changeLanguage("fr");
    QCOMPARE(translation.getCurrentLanguage(), QString("fr"));
    QCOMPARE(text->property("text").toString(), QString("misc_close"));
    // misc_cancel has an English text, so getting its id back shows that the English loaded at the
    // start is not left as a fallback.
    QCOMPARE(qtTrId("misc_cancel"), QString("misc_cancel"));
    QCOMPARE(changed.count(), 2);

    translation.changeLanguage("en");
    QCOMPARE(text->property("text").toString(), QString("Close"));
    QCOMPARE(changed.count(), 3);
    // The choice is stored by the language page, never here.
    QCOMPARE(storedLanguage(), QString("en"));
}

void TestTranslation::getTranslatedString_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");
    QTest::newRow("German") << "de"
                            << "misc_close" << QString::fromUtf8("Schließen");
    QTest::newRow("English") << "en"
                             << "misc_cancel"
                             << "Cancel";
    QTest::newRow("missing id") << "de"
                                << "no_such_id"
                                << "";
    QTest::newRow("missing file") << "fr"
                                  << "misc_close"
                                  << "";
    QTest::newRow("empty language") << ""
                                    << "misc_close"
                                    << "";
}

void TestTranslation::getTranslatedString()
{
    QFETCH(QString, language);
    QFETCH(QString, id);
    QFETCH(QString, expected);
    // English stays current while the "de" rows ask for German, so the lookup has to work for a
    // language that is not in force.
    storeLanguage("en");
    QQmlApplicationEngine engine;
    Translation translation(qGuiApp, &engine);
    QCOMPARE(translation.getTranslatedString(language, id), expected);
    // The current language stays as it was.
    QCOMPARE(translation.getCurrentLanguage(), QString("en"));
    QCOMPARE(qtTrId("misc_close"), QString("Close"));
}

void TestTranslation::translatorLeavesWithTheObject()
{
    storeLanguage("de");
    QQmlApplicationEngine engine;
    {
        // The inner scope destroys the Translation while the application and the engine live on,
        // so the last check sees what its destructor left installed.
        Translation translation(qGuiApp, &engine);
        // "de" is already in force from the stored choice; choosing it again must not leave a
        // translator behind either.
        translation.changeLanguage("de");
        QCOMPARE(qtTrId("misc_close"), QString::fromUtf8("Schließen"));
    }
    QCOMPARE(qtTrId("misc_close"), QString("misc_close"));
}

VELDA_GUI_TEST_MAIN(TestTranslation)
#include "tst_translation.moc"
