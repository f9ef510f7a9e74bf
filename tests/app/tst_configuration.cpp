/*
 * Checks the configuration reader in process, with small files written to a temporary folder, and
 * from outside, by starting the built program and reading its error output. write() supplies the
 * files and returns their paths, which go to Configuration directly or through VELDA_CONFIG.
 * runProgram() reports a bad start or end as text in the output it returns, so its callers search
 * for those phrases. VELDA_CONFIG belongs to the whole process and is removed after every test.
 */
#include "configuration.h"
#include "firmwarekeyrecipe.h"
#include "waitfor.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestConfiguration : public QObject
{
    Q_OBJECT
private slots:
    // Runs after a failed test too, so a path set by locations() cannot redirect a later one.
    void cleanup() { qunsetenv("VELDA_CONFIG"); }
    void readsGroupsAndKeys();
    void locations();
    void unreadableFiles_data();
    void unreadableFiles();
    void shippedTemplateHoldsValidRecipe();
    void programReportsBadRecipe();
    void programReadsTemplateBesideIt();
    void organizationDomainFromTemplate();

private:
    QByteArray runProgram(const QProcessEnvironment& environment, const QByteArray& awaitedError);
    QString write(const QString& name, const QByteArray& text);
    // One folder serves the whole run, so each file needs its own name: write() truncates a file
    // that already exists.
    QTemporaryDir m_dir;
};

// A file that cannot be written ends the run, since the checks on it would mean nothing.
// Destroying "file" on return flushes its buffer, so the caller finds the whole text on disk.
QString TestConfiguration::write(const QString& name, const QByteArray& text)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestConfiguration::readsGroupsAndKeys()
{
    const Configuration configuration(write("groups.conf", "; comment\n"
                                                           "top = 1\n"
                                                           "[firmware]\n"
                                                           "keyRecipe = \"v1; v2 \\\n  ; v3\"\n"
                                                           "[cloud]\n"
                                                           "base = https://127.0.0.1:8443/api\n"
                                                           "hosts = a.example, b.example\n"));
    QVERIFY2(configuration.errorString().isEmpty(), qPrintable(configuration.errorString()));
    // The quotes keep the semicolons from starting a comment, and the backslash joins the two
    // lines. One space before the backslash and two at the start of the next line make the three
    // after v2.
    QCOMPARE(configuration.firmwareKeyRecipe(), QStringLiteral("v1; v2   ; v3"));
    QCOMPARE(configuration.text("cloud", "base"), QStringLiteral("https://127.0.0.1:8443/api"));
    // An unquoted comma is where an INI reader such as QSettings makes a list; text() has to give
    // back one string.
    QCOMPARE(configuration.text("cloud", "hosts"), QStringLiteral("a.example, b.example"));
    // A key above the first section is reached by "General" and by the empty group name alike.
    QCOMPARE(configuration.value("General", "top").toInt(), 1);
    QCOMPARE(configuration.value("", "top").toInt(), 1);
    QVERIFY(configuration.contains("cloud", "base"));
    QVERIFY(!configuration.contains("cloud", "missing"));
    QCOMPARE(configuration.text("cloud", "missing", "fallback"), QStringLiteral("fallback"));
    // "base" exists under "cloud" only, so asking "firmware" for it gives the default 7: groups
    // are not searched for each other's keys.
    QCOMPARE(configuration.value("firmware", "base", 7).toInt(), 7);
}

void TestConfiguration::locations()
{
    QCOMPARE(Configuration::defaultPath(),
             QCoreApplication::applicationDirPath() + QStringLiteral("/velda.conf"));
    const QString path =
        write("environment.conf", "[firmware]\nkeyRecipe = from the environment\n");
    qputenv("VELDA_CONFIG", path.toLocal8Bit());
    QCOMPARE(Configuration::defaultPath(), path);
    QCOMPARE(Configuration::load().firmwareKeyRecipe(), QStringLiteral("from the environment"));
    // A variable that is set but empty counts as unset, so the path beside the program applies
    // again.
    qputenv("VELDA_CONFIG", "");
    QCOMPARE(Configuration::defaultPath(),
             QCoreApplication::applicationDirPath() + QStringLiteral("/velda.conf"));
}

void TestConfiguration::unreadableFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << m_dir.filePath("none.conf") << "does not exist";
    QTest::newRow("folder") << m_dir.path() << "cannot be read";
    // The reader takes ";" for comments, not "#", so the first line makes the whole file invalid
    // although a proper section follows.
    QTest::newRow("hash comment") << write("hash.conf",
                                           "# not a comment here\n[firmware]\nkeyRecipe = v1\n")
                                  << "is not a valid INI file";
}

void TestConfiguration::unreadableFiles()
{
    QFETCH(QString, path);
    QFETCH(QString, message);
    const Configuration configuration(path);
    QVERIFY2(configuration.errorString().contains(message),
             qPrintable(configuration.errorString()));
    QVERIFY(configuration.errorString().contains(path));
    // Nothing is kept from a rejected file, not even the recipe in the third line of hash.conf.
    QVERIFY(configuration.firmwareKeyRecipe().isEmpty());
}

void TestConfiguration::shippedTemplateHoldsValidRecipe()
{
    const Configuration configuration(QStringLiteral(VELDA_TEMPLATE));
    QVERIFY2(configuration.errorString().isEmpty(), qPrintable(configuration.errorString()));
    QString error;
    // A file can be read without error and still hold a recipe the parser refuses, so the recipe
    // is parsed here too.
    QVERIFY2(FirmwareKeyRecipe::parse(configuration.firmwareKeyRecipe(), &error).isValid(),
             qPrintable(error));
}

// Starts the program with its window on the offscreen platform, waits until it has run for a
// while (or has written the expected text), ends it as a termination signal does and returns
// what it wrote to its error output.
QByteArray TestConfiguration::runProgram(const QProcessEnvironment& environment,
                                         const QByteArray& awaitedError)
{
    QProcess program;
    QProcessEnvironment env = environment;
    env.insert("QT_QUICK_BACKEND", "software");
    // The offscreen platform never frees its screen; the program's own leak check runs in the
    // start-up test, on a real display.
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VELDA_PROGRAM), QStringList());
    if (!program.waitForStarted(10000))
        return "not started";
    QByteArray errors;
    // With no awaited text only an early end stops the wait, so 1500 ms is how long the program
    // must keep running. With a text, 30000 ms is just the limit and the wait stops once the text
    // is seen.
    waitFor(
        [&] {
            // Each read empties the channel, so the pieces are collected and the search covers
            // them all; a message may arrive split over two reads.
            errors += program.readAllStandardError();
            return program.state() == QProcess::NotRunning
                || (!awaitedError.isEmpty() && errors.contains(awaitedError));
        },
        awaitedError.isEmpty() ? 1500 : 30000);
    // Ending before it is told to counts as a failure here, even with exit code 0.
    if (program.state() == QProcess::NotRunning)
        return errors + "\nended by itself";
    program.terminate();
    if (!program.waitForFinished(15000))
        return errors + "\ndid not end";
    // Picks up what the program wrote while shutting down.
    errors += program.readAllStandardError();
    // A program killed by the signal reports a crash exit, so passing here means it handled the
    // request and returned 0.
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        return errors + "\nexit code " + QByteArray::number(program.exitCode());
    return errors;
}

void TestConfiguration::programReportsBadRecipe()
{
    // Two entries where 16 are needed: the file itself is readable, so the complaint has to come
    // from the recipe parser.
    const QString path = write("bad.conf", "[firmware]\nkeyRecipe = \"v1; v2\"\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VELDA_CONFIG", path);
    const QByteArray expected = (path + ": the key recipe needs 16 byte expressions").toUtf8();
    const QString errors = QString::fromUtf8(runProgram(environment, expected));
    QVERIFY2(errors.contains(QString::fromUtf8(expected)), qPrintable(errors));
    QVERIFY2(errors.contains("no firmware package can be decoded"), qPrintable(errors));
    // A bad recipe is reported but must not stop the program, which has to run on until it is
    // terminated.
    QVERIFY2(!errors.contains("exit code") && !errors.contains("ended by itself"),
             qPrintable(errors));
}

void TestConfiguration::programReadsTemplateBesideIt()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A value inherited from the caller's environment would win over the file beside the program.
    environment.remove("VELDA_CONFIG");
    const QByteArray errors = runProgram(environment, QByteArray());
    QVERIFY2(!errors.contains("velda:"), errors.constData());
    QVERIFY2(!errors.contains("exit code") && !errors.contains("ended by itself")
                 && !errors.contains("not started"),
             errors.constData());
}

void TestConfiguration::organizationDomainFromTemplate()
{
    QCOMPARE(Configuration(QStringLiteral(VELDA_TEMPLATE)).organizationDomain(),
             QStringLiteral("nortak.example"));
    // Without the key the domain is empty, with no built-in replacement.
    QCOMPARE(Configuration(write("nodomain.conf", "[firmware]\nkeyRecipe = v1\n"))
                 .organizationDomain(),
             QString());
}

// No GUI is needed in this process, as the window belongs to the started program; the core
// application object is still required for applicationDirPath().
QTEST_GUILESS_MAIN(TestConfiguration)
#include "tst_configuration.moc"
