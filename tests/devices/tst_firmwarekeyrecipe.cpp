/*
 * Checks the key recipe, a text of 16 byte expressions over a 16-byte vector, from parsing to the
 * AES key hashed from the results. Tables of texts go through parse(), which must either report
 * the fault or yield a recipe that derive() turns into known bytes. install() sets one recipe for
 * the whole process, so cleanup() puts an invalid one back after each test.
 */
#include "firmwarekeyrecipe.h"
#include "testkeyrecipe.h"

#include <QCryptographicHash>
#include <QtTest>

namespace {

// The expected results of the derivation, whole-recipe and install tests hold for these 16 bytes
// alone; a change here means working them out again.
const QByteArray vector = QByteArray::fromHex("3a91c4075ef218ab60dd2c83b549e71f");

// The expression as byte 0, followed by fillers up to 16 bytes.
QString withFillers(const QString& first, int total = FirmwareKeyRecipe::vectorLength)
{
    // The expression under test comes first, so its positions in error texts count from its own
    // first character as 1.
    QStringList bytes{first};
    while (bytes.size() < total)
        bytes.append(QStringLiteral("v0"));
    return bytes.join(QStringLiteral("; "));
}

} // namespace

// Qt Test calls the private slots, and one ending in _data fills the table for its namesake, so
// both names of a pair must change together.
class TestFirmwareKeyRecipe : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { FirmwareKeyRecipe::install(FirmwareKeyRecipe()); }
    void parseErrors_data();
    void parseErrors();
    void acceptedForms_data();
    void acceptedForms();
    void derivation_data();
    void derivation();
    void wholeRecipe();
    void nothingDerivedWithoutRecipeOrVector();
    void installingBadTextLeavesNoRecipe();
};

void TestFirmwareKeyRecipe::parseErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << "the key recipe is empty";
    QTest::newRow("blank") << " \t\n"
                           << "the key recipe is empty";
    QTest::newRow("15 bytes") << withFillers("v1", 15)
                              << "the key recipe needs 16 byte expressions separated by ';', it "
                                 "has 15";
    QTest::newRow("17 bytes") << withFillers("v1", 17) << "more than 16 byte expressions";
    QTest::newRow("unknown operator")
        << withFillers("v1 + v2")
        << "byte 0: expected '&', '^', '|' or ';', found '+' at position 4";
    QTest::newRow("index 16") << withFillers("v16")
                              << "byte 0: a vector byte is v0 to v15, found 'v' at position 1";
    QTest::newRow("huge index") << withFillers("v99999999999") << "a vector byte is v0 to v15";
    QTest::newRow("v without index") << withFillers("v ^ v1") << "a vector byte is v0 to v15";
    QTest::newRow("reversed run") << withFillers("v5..v3") << "a run vN..vM needs N below M";
    QTest::newRow("run of one") << withFillers("v5..v5") << "a run vN..vM needs N below M";
    QTest::newRow("run without v") << withFillers("v1..4") << "expected a vector byte";
    // A run takes no spaces: v1 is read as a complete operand, and the first dot then stands where
    // an operator is expected.
    QTest::newRow("spaced run") << withFillers("v1 .. v4") << "expected '&', '^', '|' or ';'";
    QTest::newRow("bare 0x") << withFillers("v1 ^ 0x") << "a constant is 0x and one or two hex";
    QTest::newRow("three hex digits") << withFillers("v1 ^ 0x123") << "a constant is 0x and one";
    QTest::newRow("decimal constant") << withFillers("v1 ^ 12") << "expected a vector byte";
    QTest::newRow("constant only")
        << "v2; 0x5c ^ 0x01;" + withFillers("v1", 14) << "byte 1 (position 5) names no vector byte";
    // With three expressions the count is wrong too, but the empty one is reported, as it is met
    // before the count is judged.
    QTest::newRow("empty byte") << "v1;; v2"
                                << "byte 1: expected a vector byte";
    // Fifteen two-character expressions and 14 two-character separators take 58 characters and the
    // tail six more, so the end of the text is position 65.
    QTest::newRow("dangling operator") << withFillers("v1", 15) + "; v2 ^"
                                       << "byte 15: expected a vector byte (v0 to v15), a run "
                                          "(such as v0..v4) or a constant (such as 0x3c), found "
                                          "the end of the text at position 65";
    QTest::newRow("two operands") << withFillers("v1 v2") << "found 'v' at position 4";
    QTest::newRow("comma") << withFillers("v1, v2") << "found ',' at position 3";
    QTest::newRow("parenthesis") << withFillers("(v1 | v2) & 0x0f") << "found '(' at position 1";
    QTest::newRow("non-ASCII") << withFillers(QString::fromUtf8("v1 ^ \xc3\xbc"))
                               << QString::fromUtf8("found '\xc3\xbc' at position 6");
}

void TestFirmwareKeyRecipe::parseErrors()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    QString error;
    const FirmwareKeyRecipe recipe = FirmwareKeyRecipe::parse(text, &error);
    QVERIFY(!recipe.isValid());
    QVERIFY2(error.contains(message), qPrintable(error));
    QVERIFY(recipe.derive(vector).isEmpty());
}

void TestFirmwareKeyRecipe::acceptedForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("final semicolon") << withFillers("v1") + ";";
    QTest::newRow("no spaces") << withFillers("v1^v2|0x3&v4").remove(' ');
    QTest::newRow("line breaks and tabs") << withFillers("\n\tv1 ^\r\n v2\t") + "\n";
    QTest::newRow("upper-case hex") << withFillers("v1 ^ 0XfF | 0xA");
    QTest::newRow("constant first") << withFillers("0x21 | v3");
}

void TestFirmwareKeyRecipe::acceptedForms()
{
    QFETCH(QString, text);
    // Starts non-empty so that the check below proves parse() clears it on success.
    QString error = QStringLiteral("not cleared");
    QVERIFY(FirmwareKeyRecipe::parse(text, &error).isValid());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestFirmwareKeyRecipe::derivation_data()
{
    // Vector 3a 91 c4 07 5e f2 18 ab 60 dd 2c 83 b5 49 e7 1f.
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("expected");
    QTest::newRow("one byte") << "v5" << 0xf2;
    // A run is the XOR of its bytes: 0x91 ^ 0xc4 ^ 0x07 = 0x52.
    QTest::newRow("run") << "v1..v3" << 0x52;
    QTest::newRow("whole vector") << "v0..v15" << 0x61;
    // AND binds first: 0xc4 & 0x0f = 0x04, and 0x91 | 0x04 = 0x95. Read from left to right it
    // would give 0x05.
    QTest::newRow("AND before OR") << "v1 | v2 & 0x0f" << 0x95;
    QTest::newRow("AND before XOR") << "v0 ^ v1 & 0xf0" << 0xaa;
    QTest::newRow("XOR before OR") << "v14 ^ 0x3c | v2" << 0xdf;
    // 0xc4 & 0x07 = 0x04, then 0x91 ^ 0x04 = 0x95, then 0x3a | 0x95 = 0xbf.
    QTest::newRow("all three") << "v0|v1^v2&v3" << 0xbf;
    QTest::newRow("constant first") << "0x0F & v7 ^ v8 | 0x01" << 0x6b;
}

void TestFirmwareKeyRecipe::derivation()
{
    QFETCH(QString, expression);
    QFETCH(int, expected);
    QString error;
    const FirmwareKeyRecipe recipe = FirmwareKeyRecipe::parse(withFillers(expression), &error);
    QVERIFY2(recipe.isValid(), qPrintable(error));
    const QByteArray value = recipe.derive(vector);
    QCOMPARE(value.size(), 16);
    QCOMPARE(quint8(value.at(0)), quint8(expected));
    // Each filler v0 yields the vector's first byte, 0x3a, whatever the expression in byte 0 is.
    QCOMPARE(value.mid(1), QByteArray(15, vector.at(0)));
}

void TestFirmwareKeyRecipe::wholeRecipe()
{
    const FirmwareKeyRecipe recipe = FirmwareKeyRecipe::parse(testKeyRecipe());
    const QByteArray value = recipe.derive(vector);
    QCOMPARE(value.toHex(), QByteArray("6652d21360fd7fe0257007ab64f5b661"));
    // The key is the SHA-256 of the 16 derived bytes, which gives the 32 bytes AES-256 needs.
    QCOMPARE(recipe.aesKey(vector), QCryptographicHash::hash(value, QCryptographicHash::Sha256));
}

void TestFirmwareKeyRecipe::nothingDerivedWithoutRecipeOrVector()
{
    const FirmwareKeyRecipe recipe = FirmwareKeyRecipe::parse(testKeyRecipe());
    // The vector must have exactly 16 bytes: 15 and 17 both give an empty result, with no filling
    // or cutting.
    QVERIFY(recipe.derive(vector.left(15)).isEmpty());
    QVERIFY(recipe.aesKey(vector + '\0').isEmpty());
    QVERIFY(FirmwareKeyRecipe().derive(vector).isEmpty());
    QVERIFY(FirmwareKeyRecipe().aesKey(vector).isEmpty());
}

void TestFirmwareKeyRecipe::installingBadTextLeavesNoRecipe()
{
    QString error;
    QVERIFY(FirmwareKeyRecipe::install(testKeyRecipe(), &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(FirmwareKeyRecipe::installed().derive(vector).toHex(),
             QByteArray("6652d21360fd7fe0257007ab64f5b661"));

    // A failed install does not keep the good recipe from above, so a caller that ignores the
    // return value ends up with none rather than the old one.
    QVERIFY(!FirmwareKeyRecipe::install(QStringLiteral("v1; v2"), &error));
    QVERIFY(error.contains("it has 2"));
    QVERIFY(!FirmwareKeyRecipe::installed().isValid());
}

// Gives this file its own main() without a GUI. The .moc include has to follow because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestFirmwareKeyRecipe)
#include "tst_firmwarekeyrecipe.moc"
