// The QML resources hold everything the QML names by path: every "qrc:/..." path written in a
// QML or script file exists, every icon is a drawable SVG, the busy spinner is an animation, and
// the interface font, when it was fetched, registers the Saira family in its three weights.
#include "guitestmain.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

const QString loaderPath = QStringLiteral(":/animations/loader/loader_spinner_mhdpi.webp");

QStringList resourceFiles(const QString& root, const QStringList& suffixes)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The toolkit's own resources are not ours to check.
        if (file.startsWith(QLatin1String(":/qt-project.org")))
            continue;
        for (const QString& suffix : suffixes) {
            if (file.endsWith(suffix)) {
                files << file;
                break;
            }
        }
    }
    files.sort();
    return files;
}

QString readText(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

} // namespace

class TestQmlResources : public QObject
{
    Q_OBJECT

private slots:
    void namedPathsExist_data();
    void namedPathsExist();
    void iconsDraw_data();
    void iconsDraw();
    void loaderIsAnimated();
    void fontRegisters_data();
    void fontRegisters();
};

void TestQmlResources::namedPathsExist_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("path");

    const QStringList sources = resourceFiles(QStringLiteral(":/"), {QStringLiteral(".qml"),
                                                                     QStringLiteral(".js")});
    QVERIFY2(sources.contains(QStringLiteral(":/ApplicationWindow.qml")),
             "the QML files are not in the resources");

    // A path is a whole string literal; a literal without a file name ending is the first part
    // of a path that the code completes.
    static const QRegularExpression literal(QStringLiteral("[\"'](qrc:/[^\"'\\n]*)[\"']"));
    int paths = 0;
    for (const QString& source : sources) {
        QSet<QString> seen;
        auto it = literal.globalMatch(readText(source));
        while (it.hasNext()) {
            const QString path = it.next().captured(1);
            if (seen.contains(path))
                continue;
            seen.insert(path);
            ++paths;
            QTest::addRow("%s %s", qPrintable(source), qPrintable(path)) << source << path;
        }
    }
    QVERIFY2(paths > 0, "no resource path found in the QML files");
}

void TestQmlResources::namedPathsExist()
{
    QFETCH(QString, path);
    const QString resource = path.mid(3); // "qrc:/x" -> ":/x"
    static const QRegularExpression fileName(QStringLiteral("/[^/]+\\.[A-Za-z0-9]+$"));
    // The font is fetched at set-up and may be missing as a whole; the QML then falls back.
    if (resource.startsWith(QLatin1String(":/fonts/"))
        && !QFile::exists(QStringLiteral(":/fonts")))
        QSKIP("the interface font was not fetched (scripts/setup without npm or a network)");
    if (fileName.match(resource).hasMatch()) {
        QVERIFY2(QFile::exists(resource), qPrintable(resource + " is not in the resources"));
        return;
    }
    const QString folder = resource.left(resource.lastIndexOf(QLatin1Char('/')) + 1);
    bool completed = false;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (!completed && it.hasNext())
        completed = it.next().startsWith(resource);
    QVERIFY2(completed, qPrintable("no resource starts with " + resource));
}

void TestQmlResources::iconsDraw_data()
{
    QTest::addColumn<QString>("file");
    const QStringList icons = resourceFiles(QStringLiteral(":/img"), {QStringLiteral(".svg")});
    QVERIFY2(!icons.isEmpty(), "no icons in the resources");
    for (const QString& icon : icons)
        QTest::newRow(qPrintable(icon)) << icon;
}

void TestQmlResources::iconsDraw()
{
    QFETCH(QString, file);
    QImageReader reader(file);
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    QVERIFY(reader.size().width() > 0 && reader.size().height() > 0);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QVERIFY(image.width() > 0 && image.height() > 0);

    // A line icon on a transparent ground: something is drawn, and the ground shows through.
    QVERIFY(image.hasAlphaChannel());
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int drawn = 0;
    int clear = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const int alpha = qAlpha(argb.pixel(x, y));
            if (alpha == 0)
                ++clear;
            else if (alpha >= 128)
                ++drawn;
        }
    }
    QVERIFY2(drawn > 0, "the icon draws nothing");
    QVERIFY2(clear > argb.width() * argb.height() / 4, "the icon's ground is not transparent");
}

void TestQmlResources::loaderIsAnimated()
{
    QImageReader reader(loaderPath);
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    QCOMPARE(reader.format(), QByteArray("webp"));
    QVERIFY(reader.supportsAnimation());
    QVERIFY2(reader.imageCount() > 1, qPrintable(QString::number(reader.imageCount())));
    QCOMPARE(reader.loopCount(), -1); // for ever

    // The frames move: the first two differ, and each lasts a visible while.
    const QImage first = reader.read();
    QVERIFY(!first.isNull());
    QVERIFY(reader.nextImageDelay() > 0);
    const QImage second = reader.read();
    QVERIFY(!second.isNull());
    QCOMPARE(second.size(), first.size());
    QVERIFY(first.convertToFormat(QImage::Format_ARGB32)
            != second.convertToFormat(QImage::Format_ARGB32));
    QVERIFY(first.hasAlphaChannel());
    QCOMPARE(qAlpha(first.convertToFormat(QImage::Format_ARGB32).pixel(0, 0)), 0);

    QMovie movie(loaderPath);
    QVERIFY(movie.isValid());
    QVERIFY(movie.frameCount() > 1);
}

void TestQmlResources::fontRegisters_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("weight");

    QTest::newRow("regular") << QStringLiteral(":/fonts/Saira Regular.ttf") << 400;
    QTest::newRow("medium") << QStringLiteral(":/fonts/Saira Medium.ttf") << 500;
    QTest::newRow("bold") << QStringLiteral(":/fonts/Saira Bold.ttf") << 700;
}

void TestQmlResources::fontRegisters()
{
    QFETCH(QString, file);
    QFETCH(int, weight);
    if (!QFile::exists(file))
        QSKIP("the interface font was not fetched (scripts/setup without npm or a network)");

    const int id = QFontDatabase::addApplicationFont(file);
    QVERIFY2(id >= 0, qPrintable(file + " is not a font"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    QVERIFY2(!families.isEmpty() && families.first().contains(QLatin1String("Saira")),
             qPrintable(families.join(QLatin1String(", "))));
    QFontDatabase::removeApplicationFont(id);

    // The file holds the upright face of its weight, not another face of the family: the
    // font's OS/2 table gives the weight class (offset 4) and the italic bit of its selection
    // flags (offset 62), both big-endian.
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QRawFont raw(f.readAll(), 16);
    QVERIFY(raw.isValid());
    const QByteArray os2 = raw.fontTable("OS/2");
    QVERIFY(os2.size() >= 64);
    const auto word = [&os2](int offset) {
        return (quint8(os2.at(offset)) << 8) | quint8(os2.at(offset + 1));
    };
    QCOMPARE(word(4), weight);
    QCOMPARE(word(62) & 1, 0);
    QCOMPARE(raw.style(), QFont::StyleNormal);
}

VELDA_GUI_TEST_MAIN(TestQmlResources)
#include "tst_qmlresources.moc"
