#include "devicekinds.h"
#include "devicemanager.h"
#include "devicereport.h"
#include "guitestmain.h"
#include "keepmodulesloaded.h"
#include "programenvironment.h"
#include "station.h"

#include <QHash>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

// The program's run on screens of different density: this binary, started with
// reportArgument, is the program itself (runStation, as main runs it) reporting what its first
// frame shows; the test starts it under the virtual display with the screen's density set as
// the X resources set it (QT_FONT_DPI stands in for Xft.dpi) and compares the runs.
namespace {

const char reportArgument[] = "--report-screen";

void say(const QString& key, const QString& value)
{
    std::fprintf(stdout, "screen %s %s\n", qPrintable(key), qPrintable(value));
    std::fflush(stdout);
}

QString sizeText(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// What the window shows at its first frame, then the window closes as the user closes it.
void reportFirstFrame(QQuickWindow* window)
{
    say(QStringLiteral("attribute"),
        QString::number(QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling)));
    say(QStringLiteral("ratio"), QString::number(window->devicePixelRatio()));
    say(QStringLiteral("logicalDpi"), QString::number(window->screen()->logicalDotsPerInch()));
    say(QStringLiteral("window"), sizeText(window->size()));
    say(QStringLiteral("picture"), sizeText(window->grabWindow().size()));
    if (const auto* skip =
            window->findChild<QQuickItem*>(QStringLiteral("account_skipRegistration"))) {
        const QRectF rect = skip->mapRectToScene(skip->boundingRect());
        say(QStringLiteral("skip"), QStringLiteral("%1,%2 %3x%4")
                                        .arg(rect.x())
                                        .arg(rect.y())
                                        .arg(rect.width())
                                        .arg(rect.height()));
    }
    // The density a unit's usage report carries.
    DeviceManager devices;
    devices.selectMosfet(MosfetKind::Kestro);
    const Post report = buildDeviceReport(devices.currentMosfet(), 1, QString());
    say(QStringLiteral("r_dpi"), report.query.queryItemValue(QStringLiteral("r_dpi")));
    window->close();
}

int reportScreen(int argc, char** argv)
{
    StationHooks hooks;
    hooks.rootLoaded = [](QQmlApplicationEngine&, QObject* root) {
        auto* window = qobject_cast<QQuickWindow*>(root);
        if (!window) {
            say(QStringLiteral("failed"), QStringLiteral("no window"));
            QCoreApplication::exit(3);
            return;
        }
        const auto reported = std::make_shared<bool>(false);
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [window, reported] {
                if (*reported)
                    return;
                *reported = true;
                reportFirstFrame(window);
            },
            Qt::QueuedConnection);
    };
    return runStation(argc, argv, hooks);
}

} // namespace

class TestHighDpi : public QObject
{
    Q_OBJECT
private slots:
    void sameLayoutAtEveryDensity();

private:
    // The program's report of its first frame on a screen of that density.
    QHash<QString, QString> runAt(int dpi);
};

QHash<QString, QString> TestHighDpi::runAt(int dpi)
{
    QHash<QString, QString> seen;
    QTemporaryDir home;
    if (!home.isValid())
        return seen;
    QProcessEnvironment environment = privateProgramEnvironment(home);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_FONT_DPI"), QString::number(dpi));
    // Scaling comes from the program alone, not from the environment.
    for (const char* name :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
          "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        environment.remove(QString::fromLatin1(name));
    QProcess station;
    station.setProcessEnvironment(environment);
    station.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(reportArgument)});
    const bool finished = station.waitForFinished(90000);
    if (!finished)
        station.kill();
    const QString output = QString::fromLocal8Bit(station.readAllStandardOutput());
    qInfo().noquote() << QStringLiteral("at %1 dpi:\n").arg(dpi) + output
                      << QString::fromLocal8Bit(station.readAllStandardError());
    if (!finished || station.exitStatus() != QProcess::NormalExit || station.exitCode() != 0)
        return seen;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() >= 3 && parts.first() == QLatin1String("screen"))
            seen.insert(parts.at(1), parts.mid(2).join(QLatin1Char(' ')));
    }
    return seen;
}

// The window keeps its size and layout in device-independent pixels at every density and is
// drawn with the screen's pixels per such pixel (Qt rounds the factor to a whole number: 1.25
// draws at 1); the usage report carries the density the screen reports, as it did before the
// scaling was on.
void TestHighDpi::sameLayoutAtEveryDensity()
{
    struct Density
    {
        int dpi;
        const char* ratio;
        const char* logicalDpi;
        const char* picture;
    };
    const Density densities[] = {
        {96, "1", "96", "1200x728"}, {120, "1", "120", "1200x728"}, {192, "2", "96", "2400x1456"}};
    QString layout;
    for (const Density& density : densities) {
        const QHash<QString, QString> seen = runAt(density.dpi);
        const QByteArray at = QByteArray::number(density.dpi) + " dpi";
        QVERIFY2(!seen.isEmpty(), at.constData());
        QCOMPARE(seen.value("attribute"), QStringLiteral("1"));
        QCOMPARE(seen.value("ratio"), QString::fromLatin1(density.ratio));
        QCOMPARE(seen.value("logicalDpi"), QString::fromLatin1(density.logicalDpi));
        QCOMPARE(seen.value("window"), QStringLiteral("1200x728"));
        QCOMPARE(seen.value("picture"), QString::fromLatin1(density.picture));
        QCOMPARE(seen.value("r_dpi"), QString::number(density.dpi));
        QVERIFY2(seen.contains("skip"), at.constData());
        if (layout.isEmpty())
            layout = seen.value("skip");
        QCOMPARE(seen.value("skip"), layout);
    }
}

int main(int argc, char** argv)
{
    if (argc >= 2 && qstrcmp(argv[1], reportArgument) == 0)
        return reportScreen(argc, argv);
    const std::unique_ptr<QGuiApplication> app = createTestGuiApplication(argc, argv);
    TestHighDpi test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
