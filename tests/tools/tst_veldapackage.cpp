/*
 * Runs the packaging program as a separate process on files in a temporary directory, then decodes
 * the package it wrote inside the test process and compares the parts with the input. The program
 * gets its key recipe through its arguments, while the decoder here uses the recipe installed in
 * this process, so a test must install the matching one before decoding. Refused arguments are
 * checked by exit code, error text and the absence of an output file.
 */
#include "firmwarekeyrecipe.h"
#include "firmwarepackage.h"
#include "testkeyrecipe.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestVeldaPackage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls this after each test function and each data row. The installed recipe is
    // shared by the whole process, and buildsWithConfigurationAndHeaderFile() relies on starting
    // without one.
    void cleanup() { FirmwareKeyRecipe::install(FirmwareKeyRecipe()); }
    void buildsWithRecipeText();
    void buildsWithConfigurationAndHeaderFile();
    void refusals_data();
    void refusals();

private:
    // Returns the exit code, or -1 if the program did not start, crashed or ran longer than 30
    // seconds. In the timeout and start failures errors is left untouched.
    int run(const QStringList& arguments, QString* errors = nullptr);
    QString write(const QString& name, const QByteArray& bytes);
    QByteArray read(const QString& name);

    QTemporaryDir m_dir;
    QByteArray m_image;
};

void TestVeldaPackage::initTestCase()
{
    // The bytes run from 1 to 7 and are never zero, so the zero padding that follows the image in
    // a package can be told apart from it.
    for (int i = 0; i < 300; ++i)
        m_image.append(char(i % 7 + 1));
    write("image.bin", m_image);
}

int TestVeldaPackage::run(const QStringList& arguments, QString* errors)
{
    QProcess program;
    // Lets the arguments name the test's files without a path; the output lands in the same
    // directory, where read() looks for it.
    program.setWorkingDirectory(m_dir.path());
    program.start(QStringLiteral(VELDA_PACKAGE_PROGRAM), arguments);
    if (!program.waitForFinished(30000))
        return -1;
    if (errors)
        *errors = QString::fromUtf8(program.readAllStandardError());
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

// Aborts the whole run on failure, since the tests mean nothing without their input files.
QString TestVeldaPackage::write(const QString& name, const QByteArray& bytes)
{
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

// A file that is missing or cannot be opened reads as empty.
QByteArray TestVeldaPackage::read(const QString& name)
{
    QFile file(m_dir.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestVeldaPackage::buildsWithRecipeText()
{
    QString errors;
    QCOMPARE(run({"--header", "X3.6E", "--image", "image.bin", "--type", "0x01", "--recipe",
                  testKeyRecipe(), "--iv", "000102030405060708090a0b0c0d0e0f", "-o", "p.bin"},
                 &errors),
             0);
    QCOMPARE(errors, QString());
    const QByteArray file = read("p.bin");
    // The iv given on the command line is stored unencrypted right after the first byte, which
    // makes it possible to compare it directly.
    QCOMPARE(file.mid(1, 16).toHex(), QByteArray("000102030405060708090a0b0c0d0e0f"));

    FirmwareKeyRecipe::install(testKeyRecipe());
    const QList<QByteArray> parts = decodeFirmwarePackage(file);
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts.at(0), QByteArray(1, '\1'));
    // The header is filled with zeros to 32 bytes (5 + 27), and the image of 300 bytes comes back
    // as 384, with 84 zeros at its end.
    QCOMPARE(parts.at(1), QByteArray("X3.6E") + QByteArray(27, '\0'));
    QCOMPARE(parts.at(2), m_image + QByteArray(84, '\0'));
}

void TestVeldaPackage::buildsWithConfigurationAndHeaderFile()
{
    // The length is given because the zero byte inside would otherwise end the text after five
    // characters. The header file must therefore be taken as raw bytes, zero included.
    const QByteArray header = QByteArray("C5.1A\0\x7f", 7);
    write("header.bin", header);
    QCOMPARE(run({"--header-file", "header.bin", "--image", "image.bin", "--config", VELDA_TEMPLATE,
                  "--output", "q.bin"}),
             0);
    const QByteArray file = read("q.bin");
    QCOMPARE(file.at(0), '\2');

    QVERIFY(decodeFirmwarePackage(file).isEmpty()); // no recipe installed yet
    FirmwareKeyRecipe::install(testKeyRecipe());
    const QList<QByteArray> withOther = decodeFirmwarePackage(file);
    // With the wrong recipe the decoder may reject the package or return garbage, and both are
    // accepted as long as the header is not the right one. The empty check comes first because
    // at(1) needs an element.
    QVERIFY(withOther.isEmpty() || withOther.at(1) != header + QByteArray(25, '\0'));

    // Reads the recipe from the same configuration file the program was given, so both sides use
    // the same key.
    QSettings shipped(QStringLiteral(VELDA_TEMPLATE), QSettings::IniFormat);
    QVERIFY(FirmwareKeyRecipe::install(shipped.value("firmware/keyRecipe").toString()));
    const QList<QByteArray> parts = decodeFirmwarePackage(file);
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts.at(1), header + QByteArray(25, '\0'));
    QCOMPARE(parts.at(2), m_image + QByteArray(84, '\0'));
}

void TestVeldaPackage::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // A valid recipe, so that the rows using it are refused for the fault they are named after.
    const QString recipe = testKeyRecipe();
    QTest::newRow("no header") << QStringList{"--image", "image.bin", "--recipe", recipe, "-o", "r"}
                               << "give either --header or --header-file";
    QTest::newRow("two headers") << QStringList{"--header",  "U",       "--header-file",
                                                "image.bin", "--image", "image.bin",
                                                "--recipe",  recipe,    "-o",
                                                "r"}
                                 << "give either --header or --header-file";
    QTest::newRow("no recipe") << QStringList{"--header", "U", "--image", "image.bin", "-o", "r"}
                               << "give either --recipe or --config";
    QTest::newRow("no output") << QStringList{"--header",  "U",        "--image",
                                              "image.bin", "--recipe", recipe}
                               << "--image and --output are needed";
    QTest::newRow("missing image")
        << QStringList{"--header", "U", "--image", "none.bin", "--recipe", recipe, "-o", "r"}
        << "cannot read none.bin";
    QTest::newRow("bad recipe") << QStringList{"--header", "U",       "--image", "image.bin",
                                               "--recipe", "v1 ^ v2", "-o",      "r"}
                                << "key recipe: the key recipe needs 16 byte expressions";
    QTest::newRow("missing config")
        << QStringList{"--header", "U", "--image", "image.bin", "--config", "none.conf", "-o", "r"}
        << "none.conf does not exist";
    QTest::newRow("long header") << QStringList{"--header", QString(33, 'U'),
                                                "--image",  "image.bin",
                                                "--recipe", recipe,
                                                "-o",       "r"}
                                 << "the header has 33 bytes, at most 32 fit";
    // 256 is the first value that no longer fits a byte, just as the 33 characters in the row
    // above are one more than the header holds.
    QTest::newRow("type 256") << QStringList{"--header", "U",   "--image",  "image.bin",
                                             "--type",   "256", "--recipe", recipe,
                                             "-o",       "r"}
                              << "the type is a byte";
    QTest::newRow("short iv") << QStringList{"--header", "U",        "--image", "image.bin", "--iv",
                                             "0011",     "--recipe", recipe,    "-o",        "r"}
                              << "the iv is 32 hex digits";
}

void TestVeldaPackage::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QString errors;
    // A crash or a timeout gives -1 from run(), so it cannot pass for a refusal.
    QCOMPARE(run(arguments, &errors), 1);
    QVERIFY2(errors.contains(message), qPrintable(errors));
    // The rows use an output name that no other test writes, so a file found here would come from
    // a refused run.
    QVERIFY(!QFile::exists(m_dir.filePath("r")));
}

QTEST_GUILESS_MAIN(TestVeldaPackage)
#include "tst_veldapackage.moc"
