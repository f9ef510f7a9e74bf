// The English translation is complete for the interface: every translation id that a QML or
// script file of the program's resources names as a literal in qsTrId("...") or
// QT_TRID_NOOP("...") has a non-empty text in the compiled en.qm, and each text keeps the
// placeholders that its use fills in (chained .arg(...) calls, a literal "%N" given to
// .replace or .split, the count of a plural form), and a text that its use hands straight to
// app.language.appendHyperlink carries the coloured span that becomes the link.
// tools/translation_ids.py lists the same gaps against languages/en.ts.
// Every other interface language ships a file too, held to the same rules, so that no choice
// of the language page shows bare ids; tools/sync_translations.py brings the files up to
// en.ts.
#include "language.h"
#include "savedlanguage.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

namespace {

// One literal use of a translation id in a QML or script source.
struct IdUse
{
    QString id;
    int line = 0;
    int argCalls = 0;       // chained .arg(...) calls right after the lookup
    QList<int> replaced;    // %N given as a literal to a chained .replace or .split
    bool plural = false;    // qsTrId("id", count)
    bool hyperlink = false; // the lookup is the first argument of appendHyperlink
};

// The position just past the parenthesis that closes the one open at `open`; string literals
// are skipped whole. Returns -1 when the source ends first.
int closingParenthesis(const QString& source, int open)
{
    int depth = 0;
    for (int i = open; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`')) {
            for (++i; i < source.size() && source.at(i) != c; ++i) {
                if (source.at(i) == QLatin1Char('\\'))
                    ++i;
            }
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            if (--depth == 0)
                return i + 1;
        }
    }
    return -1;
}

// Reads the method calls chained to a lookup that ends at `position` and records the fillings.
void readChain(const QString& source, int position, IdUse& use)
{
    static const QRegularExpression call(QStringLiteral("\\G\\s*\\.\\s*([A-Za-z_]\\w*)\\s*\\("));
    static const QRegularExpression placeholder(
        QStringLiteral("\\G\\s*(?:\"%(\\d+)\"|'%(\\d+)')"));
    while (position >= 0) {
        const QRegularExpressionMatch method = call.match(source, position);
        if (!method.hasMatch())
            return;
        const int open = method.capturedEnd() - 1;
        const QString name = method.captured(1);
        if (name == QLatin1String("arg")) {
            ++use.argCalls;
        } else if (name == QLatin1String("replace") || name == QLatin1String("split")) {
            const QRegularExpressionMatch literal = placeholder.match(source, open + 1);
            if (literal.hasMatch())
                use.replaced << (literal.captured(1) + literal.captured(2)).toInt();
        }
        position = closingParenthesis(source, open);
    }
}

QList<IdUse> scanIdUses(const QString& source)
{
    static const QRegularExpression lookup(QStringLiteral(
        "\\b(qsTrId|QT_TRID_NOOP)\\s*\\(\\s*(?:\"([^\"\\\\]*)\"|'([^'\\\\]*)')\\s*(,?)"));
    static const QRegularExpression hyperlinkBefore(QStringLiteral("appendHyperlink\\s*\\(\\s*$"));
    QList<IdUse> uses;
    QRegularExpressionMatchIterator it = lookup.globalMatch(source);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        IdUse use;
        use.id = match.captured(2) + match.captured(3);
        use.line = source.leftRef(match.capturedStart()).count(QLatin1Char('\n')) + 1;
        use.plural = match.captured(1) == QLatin1String("qsTrId") && !match.captured(4).isEmpty();
        const int before = std::max(0, match.capturedStart() - 64);
        use.hyperlink =
            hyperlinkBefore.match(source.mid(before, match.capturedStart() - before)).hasMatch();
        const int open = source.indexOf(QLatin1Char('('), match.capturedStart(1));
        readChain(source, closingParenthesis(source, open), use);
        uses << use;
    }
    return uses;
}

QStringList interfaceSources()
{
    QStringList files;
    QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (file.startsWith(QLatin1String(":/qt-project.org")))
            continue;
        if (file.endsWith(QLatin1String(".qml")) || file.endsWith(QLatin1String(".js")))
            files << file;
    }
    files.sort();
    return files;
}

QList<IdUse> usesIn(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return scanIdUses(QString::fromUtf8(f.readAll()));
}

QString where(const QString& file, const IdUse& use)
{
    return QStringLiteral("%1 (%2:%3)").arg(use.id, file).arg(use.line);
}

// The codes of the language page, each a supported language.
const QStringList interfaceLanguages = {"en", "cs", "de", "es", "fr", "it",
                                        "pl", "pt", "ru", "ja", "zh"};

QString languageFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/languages/");
}

QString translated(const QTranslator& translator, const IdUse& use)
{
    return translator.translate(nullptr, use.id.toUtf8().constData(), nullptr,
                                use.plural ? 2 : -1);
}

// A use's text in the translator, when it is missing ("missing") or lacks what its use fills
// in; empty when it is sound.
QStringList faultsOf(const QTranslator& translator, const QString& file, const IdUse& use)
{
    // lrelease gives an untranslated entry its source text, which is the id itself.
    const QString text = translated(translator, use);
    if (text.trimmed().isEmpty() || text == use.id)
        return {where(file, use) + QStringLiteral(" missing")};
    QStringList faults;
    const QString link = QStringLiteral("https://example.invalid/page");
    QList<int> needed = use.replaced;
    for (int n = 1; n <= use.argCalls; ++n)
        needed << n;
    for (int n : needed) {
        if (!text.contains(QStringLiteral("%%1").arg(n)))
            faults << where(file, use) + QStringLiteral(" lacks %%1").arg(n);
    }
    if (use.plural && !text.contains(QStringLiteral("%n")))
        faults << where(file, use) + QStringLiteral(" lacks %n");
    if (use.hyperlink
        && !Language().appendHyperlink(text, link).contains("href=\"" + link + "\"")) {
        faults << where(file, use)
                      + QStringLiteral(" has no <font color=#RRGGBB> span for its link");
    }
    return faults;
}

} // namespace

Q_DECLARE_METATYPE(QList<int>)

class TestEnglishTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scannerReadsEveryUseForm_data();
    void scannerReadsEveryUseForm();
    void scanCoversScriptsAndQml();
    void everyUsedIdIsTranslated_data();
    void everyUsedIdIsTranslated();
    void translationsKeepTheirPlaceholders_data();
    void translationsKeepTheirPlaceholders();
    void everyLanguageShipsAFile_data();
    void everyLanguageShipsAFile();
    void everyLanguageHasEveryUsedId_data();
    void everyLanguageHasEveryUsedId();

private:
    QString english(const IdUse& use) const;
    void addFileRows();

    QTranslator translator;
};

void TestEnglishTranslation::initTestCase()
{
    const QString folder = languageFolder();
    QVERIFY2(translator.load(QStringLiteral("en"), folder), qPrintable(folder + "en.qm"));
}

QString TestEnglishTranslation::english(const IdUse& use) const
{
    return translated(translator, use);
}

void TestEnglishTranslation::scannerReadsEveryUseForm_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<int>("argCalls");
    QTest::addColumn<QList<int>>("replaced");
    QTest::addColumn<bool>("plural");
    QTest::addColumn<bool>("hyperlink");

    QTest::newRow("plain") << "text: qsTrId(\"misc_close\")" << QStringList{"misc_close"} << 0
                           << QList<int>{} << false << false;
    QTest::newRow("single quotes and spaces")
        << "x = qsTrId( 'a_b' )" << QStringList{"a_b"} << 0 << QList<int>{} << false << false;
    QTest::newRow("no-op marker") << "{ label: QT_TRID_NOOP(\"general_name\") }"
                                  << QStringList{"general_name"} << 0 << QList<int>{} << false
                                  << false;
    QTest::newRow("two args, nested calls")
        << "qsTrId(\"x\").arg(f(a, \")\")).arg(b.name())" << QStringList{"x"} << 2
        << QList<int>{} << false << false;
    QTest::newRow("arg over lines") << "qsTrId(\"x\")\n    .arg(name)" << QStringList{"x"} << 1
                                    << QList<int>{} << false << false;
    QTest::newRow("split and join") << "qsTrId(\"undo\").split(\"%1\").join(settingName)"
                                    << QStringList{"undo"} << 0 << QList<int>{1} << false
                                    << false;
    QTest::newRow("replace after upper case")
        << "qsTrId(\"x\").toUpperCase().replace('%2', v)" << QStringList{"x"} << 0
        << QList<int>{2} << false << false;
    QTest::newRow("plural count") << "qsTrId(\"shots\", count)" << QStringList{"shots"} << 0
                                  << QList<int>{} << true << false;
    QTest::newRow("hyperlink") << "app.language.appendHyperlink(qsTrId(\"notice\"), link)"
                               << QStringList{"notice"} << 0 << QList<int>{} << false << true;
    QTest::newRow("concatenation fills nothing")
        << "qsTrId(\"misc_profile\") + \" \" + (index + 1)" << QStringList{"misc_profile"} << 0
        << QList<int>{} << false << false;
    QTest::newRow("a variable is no literal id") << "text: qsTrId(root.label)" << QStringList{}
                                                 << 0 << QList<int>{} << false << false;
}

void TestEnglishTranslation::scannerReadsEveryUseForm()
{
    QFETCH(QString, source);
    QFETCH(QStringList, ids);
    QFETCH(int, argCalls);
    QFETCH(QList<int>, replaced);
    QFETCH(bool, plural);
    QFETCH(bool, hyperlink);
    const QList<IdUse> uses = scanIdUses(source);
    QStringList found;
    for (const IdUse& use : uses)
        found << use.id;
    QCOMPARE(found, ids);
    if (uses.isEmpty())
        return;
    QCOMPARE(uses.first().argCalls, argCalls);
    QCOMPARE(uses.first().replaced, replaced);
    QCOMPARE(uses.first().plural, plural);
    QCOMPARE(uses.first().hyperlink, hyperlink);
}

void TestEnglishTranslation::scanCoversScriptsAndQml()
{
    // The scan reaches the program's own files: the sign-in page's texts, and the menu labels
    // that a script marks for translation.
    const QStringList files = interfaceSources();
    QVERIFY(files.contains(QStringLiteral(":/MainWindow.qml")));
    QSet<QString> ids;
    for (const QString& file : files) {
        for (const IdUse& use : usesIn(file))
            ids.insert(use.id);
    }
    QVERIFY(ids.contains(QStringLiteral("account_skipRegistration")));
    QVERIFY(ids.contains(QStringLiteral("dashboard_name")));
}

void TestEnglishTranslation::addFileRows()
{
    QTest::addColumn<QString>("file");
    for (const QString& file : interfaceSources()) {
        if (!usesIn(file).isEmpty())
            QTest::newRow(qPrintable(file)) << file;
    }
}

void TestEnglishTranslation::everyUsedIdIsTranslated_data()
{
    addFileRows();
}

void TestEnglishTranslation::everyUsedIdIsTranslated()
{
    QFETCH(QString, file);
    QStringList missing;
    for (const IdUse& use : usesIn(file)) {
        // lrelease gives an untranslated entry its source text, which is the id itself.
        const QString text = english(use).trimmed();
        if (text.isEmpty() || text == use.id)
            missing << where(file, use);
    }
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("ids without English text in languages/en.ts: ")
                        + missing.join(QStringLiteral(", "))));
}

void TestEnglishTranslation::translationsKeepTheirPlaceholders_data()
{
    addFileRows();
}

void TestEnglishTranslation::translationsKeepTheirPlaceholders()
{
    QFETCH(QString, file);
    QStringList faults;
    for (const IdUse& use : usesIn(file)) {
        const QString text = english(use);
        if (text.trimmed().isEmpty() || text == use.id)
            continue; // reported as missing
        faults << faultsOf(translator, file, use);
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestEnglishTranslation::everyLanguageShipsAFile_data()
{
    QTest::addColumn<QString>("code");
    for (const QString& code : interfaceLanguages)
        QTest::newRow(qPrintable(code)) << code;
}

void TestEnglishTranslation::everyLanguageShipsAFile()
{
    QFETCH(QString, code);
    QVERIFY(isSupportedLanguage(code));
    QTranslator file;
    QVERIFY2(file.load(code, languageFolder()), qPrintable(languageFolder() + code + ".qm"));
    QVERIFY(!file.isEmpty());
}

void TestEnglishTranslation::everyLanguageHasEveryUsedId_data()
{
    QTest::addColumn<QString>("code");
    for (const QString& code : interfaceLanguages) {
        if (code != QLatin1String("en"))
            QTest::newRow(qPrintable(code)) << code;
    }
}

void TestEnglishTranslation::everyLanguageHasEveryUsedId()
{
    QFETCH(QString, code);
    QTranslator file;
    QVERIFY2(file.load(code, languageFolder()), qPrintable(languageFolder() + code + ".qm"));
    QStringList faults;
    for (const QString& source : interfaceSources()) {
        for (const IdUse& use : usesIn(source))
            faults << faultsOf(file, source, use);
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("languages/%1.ts (run tools/sync_translations.py): ").arg(code)
                        + faults.join(QStringLiteral("; "))));
}

QTEST_GUILESS_MAIN(TestEnglishTranslation)
#include "tst_englishtranslation.moc"
