#include "devicecontroller.h"
#include "guitestmain.h"
#include "keepmodulesloaded.h"
#include "programenvironment.h"
#include "stationdriver.h"
#include "waitfor.h"

#include <QDir>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

// The Bluetooth road of the real program, as a user runs it by hand: velda-blesim started as a
// process of its own with a Wavlet adapter, its VELDA_BLE_SIMULATOR line exported to the
// program; this binary, started with driverArgument, is the program itself (runStation, as
// main runs it) with a driver that uses the window as the user would: continue without an
// account, open the device list from the dashboard, pick the Wavlet, type its PIN, see it on
// the dashboard, close the window.
namespace {

const char driverArgument[] = "--drive-bluetooth";
const char wavletAddress[] = "C0:FF:EE:00:00:57";
const char wavletPin[] = "W4VL3T";
// velda-blesim names the adapter and gives its serial number by the address's last six digits.
const char wavletName[] = "WAVLET 000057";
const char wavletSerial[] = "000057";

// Steps through the Bluetooth road in the program's process; the steps also advance on every
// status.
class BluetoothDriver : public StationDriver
{
public:
    static constexpr int stepTimeoutMs = 60000;

    BluetoothDriver(QQmlApplicationEngine& engine, QQuickWindow* window, QString picturePath);

private:
    // The first item of that name in the window's item tree that is shown (the screens and
    // popups hold items of the same name).
    QQuickItem* item(const QString& objectName) const { return shown(objectName); }
    // Shown, and laid out: its place in the window the same over the last few polls (a click
    // aimed at an item whose column is still being laid out lands on whatever is there now).
    bool clickable(QQuickItem* target);
    void click(QQuickItem* target, const QString& name);
    void gaveUp() override;

    const QString picturePath;
    QStringList statuses;
    QRectF lastPlace;
    int samePlaceCount = 0;
};

BluetoothDriver::BluetoothDriver(QQmlApplicationEngine& qmlEngine, QQuickWindow* rootWindow,
                                 QString picture)
    : StationDriver(qmlEngine, rootWindow, stepTimeoutMs), picturePath(std::move(picture))
{
    DeviceController* controller = deviceController();
    if (!controller)
        return;
    connect(controller, &DeviceController::deviceStatusChanged, this,
            [this](const QString& device, const QString& action) {
                statuses << device + ' ' + action;
                report(QStringLiteral("status %1 %2").arg(device, action));
                advance();
            });
    const QString row = QStringLiteral("device_") + QLatin1String(wavletAddress);

    steps.push_back({QStringLiteral("login page shown"),
                     [this] {
                         return window->isExposed() && clickable(item("account_skipRegistration"));
                     },
                     [this] { click(item("account_skipRegistration"), "account_skipRegistration"); }});
    steps.push_back({QStringLiteral("dashboard shown with its add-device circle"),
                     [this] {
                         QQuickItem* mainScreen = item("mainScreen");
                         return mainScreen && mainScreen->isVisible()
                             && clickable(item("addDeviceArea"));
                     },
                     [this] { click(item("addDeviceArea"), "addDeviceArea"); }});
    steps.push_back({QStringLiteral("the Wavlet listed"),
                     [this, row] { return clickable(item(row)); },
                     [this, row] {
                         QQuickItem* name = item(row)->findChild<QQuickItem*>("itemListName");
                         report(QStringLiteral("listed: %1")
                                    .arg(name ? name->property("text").toString() : QString()));
                         click(item(row), "the Wavlet's row");
                     }});
    steps.push_back({QStringLiteral("PIN asked"),
                     [this] {
                         QQuickItem* field = item("enterPinField");
                         return field && field->isVisible() && field->hasActiveFocus();
                     },
                     [this] {
                         // Typed as the user types it; the field shows it upper-case.
                         type(QString::fromLatin1(wavletPin).toLower());
                         report(QStringLiteral("PIN typed"));
                     }});
    steps.push_back({QStringLiteral("the Wavlet connected and shown on the dashboard"),
                     [this] {
                         QQuickItem* box = item("firstDevice");
                         return statuses.contains(QStringLiteral("wavlet connected"))
                             && evaluate("wavlet.isConnected()").toBool()
                             && evaluate("!app.discoveredDevicesListManager.connectingState")
                                    .toBool()
                             && item("dashboard") && item("dashboard")->isVisible() && box
                             && box->property("thisDevice").toString() == QLatin1String("wavlet")
                             && clickable(box);
                     },
                     [this] {
                         QQuickItem* box = item("firstDevice");
                         report(QStringLiteral("dashboard box: %1 %2")
                                    .arg(box->property("thisDevice").toString(),
                                         box->property("name").toString()));
                         report(QStringLiteral("serial %1 version %2")
                                    .arg(evaluate("wavlet.serialNumber()").toString(),
                                         evaluate("wavlet.version(\"-\")").toString()));
                         QQuickItem* menu = item("deviceDropdownMenu");
                         report(QStringLiteral("device menu shows %1")
                                    .arg(menu ? menu->property("currentDeviceType").toString()
                                              : QString()));
                     }});
    steps.push_back({QStringLiteral("picture taken"), [] { return true; },
                     [this] {
                         const QImage picture = window->grabWindow();
                         const bool saved = !picture.isNull() && picture.save(picturePath);
                         report(saved ? QStringLiteral("picture saved")
                                      : QStringLiteral("picture not saved"));
                     }});
    steps.push_back({QStringLiteral("window closed by the user"), [] { return true; },
                     [this] {
                         window->close();
                         report(window->isVisible() ? QStringLiteral("close refused")
                                                    : QStringLiteral("closed at once"));
                     }});

    start(20);
}

bool BluetoothDriver::clickable(QQuickItem* target)
{
    if (!target || !target->isVisible() || target->width() <= 0 || target->height() <= 0) {
        samePlaceCount = 0;
        return false;
    }
    const QRectF place = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
    samePlaceCount = place == lastPlace ? samePlaceCount + 1 : 0;
    lastPlace = place;
    return samePlaceCount >= 3;
}

void BluetoothDriver::click(QQuickItem* target, const QString& name)
{
    StationDriver::click(target);
    report(QStringLiteral("clicked ") + name);
}

// What the program found, for the run's output.
void BluetoothDriver::gaveUp()
{
    report(QStringLiteral("found: %1").arg(
        evaluate("app.discoveredDevicesListManager.newDevices.map(function(d) { "
                 "return d.address + ' ' + d.name }).join(', ')")
            .toString()));
}

int driveBluetooth(int argc, char** argv)
{
    const QString picturePath = QString::fromLocal8Bit(argv[2]);
    return driveStation(argc, argv, [&](QQmlApplicationEngine& engine, QQuickWindow* window) {
        new BluetoothDriver(engine, window, picturePath);
    });
}

// velda-blesim's socket, from the line it prints for the user to export.
QString exportedSocket(const QString& output)
{
    const QString prefix = QStringLiteral("export VELDA_BLE_SIMULATOR=");
    for (const QString& line : output.split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    return QString();
}

} // namespace

class TestBluetoothRoad : public QObject
{
    Q_OBJECT
private slots:
    void wavletInTheWindow();
};

void TestBluetoothRoad::wavletInTheWindow()
{
    QProcess blesim;
    blesim.setProcessChannelMode(QProcess::SeparateChannels);
    blesim.start(QStringLiteral(VELDA_BLESIM),
                 {QStringLiteral("--wavlet"), QLatin1String(wavletAddress), QStringLiteral("--pin"),
                  QLatin1String(wavletPin), QStringLiteral("--interval"), QStringLiteral("5")});
    QVERIFY2(blesim.waitForStarted(10000), qPrintable(blesim.errorString()));
    QString blesimOutput;
    QString socket;
    const bool listening = waitFor(
        [&] {
            blesimOutput += QString::fromLocal8Bit(blesim.readAllStandardOutput());
            socket = exportedSocket(blesimOutput);
            return !socket.isEmpty() || blesim.state() == QProcess::NotRunning;
        },
        10000);
    QVERIFY2(listening && !socket.isEmpty(), qPrintable(blesimOutput));
    QVERIFY2(blesimOutput.contains(QStringLiteral("wavlet %1").arg(QLatin1String(wavletAddress))),
             qPrintable(blesimOutput));

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = privateProgramEnvironment(home);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("VELDA_CONFIG", VELDA_TEMPLATE);
    environment.insert("VELDA_BLE_SIMULATOR", socket);
    // No adapter: the port scan finds none.
    environment.insert("VELDA_ADAPTER_PORTS", QString());

    // Taken in the run's own folder, checked there, then kept as the build's artefact.
    const QString picturePath = home.filePath(QStringLiteral("dashboard.png"));
    const QString artefactPath =
        QStringLiteral(VELDA_ARTIFACTS_DIR "/bluetoothroad-wavlet-dashboard.png");

    QProcess station;
    QVERIFY(startStation(station, environment, {QString::fromLatin1(driverArgument), picturePath}));
    const bool finished = waitForStationEnd(station);
    const QString output = QString::fromLocal8Bit(station.readAllStandardOutput());
    const QByteArray errors = station.readAllStandardError();

    blesim.write("quit\n");
    blesim.closeWriteChannel();
    if (!blesim.waitForFinished(10000)) {
        blesim.kill();
        blesim.waitForFinished(5000);
    }
    blesimOutput += QString::fromLocal8Bit(blesim.readAllStandardOutput());
    // The whole run as both processes told it; the messages below only say what failed.
    qInfo().noquote() << "station output:\n" + output + "-- station errors:\n"
                             + QString::fromLocal8Bit(errors) + "-- velda-blesim:\n"
                             + blesimOutput;
    QVERIFY(finished);
    QCOMPARE(station.exitStatus(), QProcess::NormalExit);
    QCOMPARE(station.exitCode(), 0);
    QCOMPARE(blesim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(blesim.exitCode(), 0);
    // velda-blesim removes its socket folder on the way out.
    QVERIFY(!QFile::exists(socket));

    const QStringList lines = driverLines(output);
    QVERIFY(!output.contains(QLatin1String("failed:")));
    QVERIFY(!output.contains(QLatin1String("expression error")));
    // What the window showed, in English.
    QString wavletShown;
    {
        const EnglishTexts english;
        QVERIFY(english.isLoaded());
        wavletShown = qtTrId("devices_wavlet_name");
    }
    QVERIFY(wavletShown != QLatin1String("devices_wavlet_name"));
    QString missing;
    QVERIFY2(inOrder(lines,
                     {"clicked account_skipRegistration", "clicked addDeviceArea",
                      QStringLiteral("listed: ") + QLatin1String(wavletName),
                      "clicked the Wavlet's row", "PIN typed", "status wavlet connected",
                      QStringLiteral("dashboard box: wavlet ") + wavletShown,
                      QStringLiteral("serial %1 version 3.12").arg(QLatin1String(wavletSerial)),
                      "device menu shows wavlet", "picture saved", "closed at once",
                      "event loop ended with 0"},
                     &missing),
             qPrintable("missing or out of order: " + missing));
    // One connection, never lost until the window closed.
    QCOMPARE(lines.count("status wavlet connected"), 1);
    QVERIFY(!lines.contains("status wavlet disconnected"));
    // The peripheral took the typed PIN once and accepted it.
    QVERIFY2(blesimOutput.contains(QLatin1String("connect ") + QLatin1String(wavletAddress)),
             qPrintable(blesimOutput));

    // The picture of the dashboard with the Wavlet, as the build's artefact.
    QImage picture(picturePath);
    QVERIFY2(!picture.isNull(), qPrintable(picturePath));
    const int colours = sampledColours(picture);
    QVERIFY2(colours > 20, qPrintable(QString::number(colours)));
    QVERIFY(QDir().mkpath(QStringLiteral(VELDA_ARTIFACTS_DIR)));
    QFile::remove(artefactPath);
    QVERIFY(QFile::copy(picturePath, artefactPath));
    qInfo("dashboard with the Wavlet saved as %s", qPrintable(artefactPath));
}

int main(int argc, char** argv)
{
    if (argc >= 3 && qstrcmp(argv[1], driverArgument) == 0)
        return driveBluetooth(argc, argv);
    const std::unique_ptr<QGuiApplication> app = createTestGuiApplication(argc, argv);
    TestBluetoothRoad test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bluetoothroad.moc"
