#include "devicecontroller.h"
#include "guitestmain.h"
#include "keyringsession.h"
#include "stationdriver.h"
#include "waitfor.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <functional>

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

// A unit and the adapter updated from the cloud as a user does it: velda-cloudsim and
// velda-emulator run as programs of their own, a version for each is released on the cloud
// stand-in's console from packages made by velda-package, and the program (this binary, started
// with driverArgument, runs runStation with a driver that uses the window as the user would)
// signs in on a private keyring session, installs the unit's and then the adapter's offered
// version from their details pages and closes the window. The test checks what the driver
// saw, what the emulator runs and holds afterwards, the stand-in's requests and the exit codes.
namespace {

const char driverArgument[] = "--drive-cloud-update";
const char email[] = "pilot@example.org";
const char password[] = "Orvik-3.6";
// The unit starts at 3.5 and the adapter at 0.6, as the emulator plays them.
const char unitVersion[] = "3.6";
const char adapterVersion[] = "0.7";

// Mesa's DRI driver is unloaded when the display closes, at the very end of the run, after
// which a buffer it keeps in its own static data reads as leaked to the leak checker of the
// sanitizer build. Keeping the driver loaded (it is loaded once the window drew) lets the check
// see that buffer and still find every leak of the program.
int keepDriverLoaded(dl_phdr_info* info, size_t, void*)
{
    if (info->dlpi_name && QByteArray(info->dlpi_name).endsWith("_dri.so"))
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

// The popup that shows item, or null.
QObject* popupOf(QQuickItem* item)
{
    for (QQuickItem* p = item; p; p = p->parentItem())
        if (p->inherits("QQuickPopupItem"))
            return p->parent();
    return nullptr;
}

// Steps through the road in the program's process; the steps also advance on every status.
class CloudUpdateDriver : public StationDriver
{
public:
    static constexpr int stepTimeoutMs = 45000;

    CloudUpdateDriver(QQmlApplicationEngine& engine, QQuickWindow* window);

private:
    QQuickItem* shownIn(const QString& parent, const QString& name) const
    {
        return findShown(shown(parent), name);
    }
    bool settled(QQuickItem* item);
    QString versionsOffered(const char* controller) const;
    QQuickItem* offeredEntry(const QString& list, const QString& version) const;
    QString barText() const;
    bool seen(const QString& line) const { return statuses.contains(line); }
    void addSignIn();
    void addInstall(const QString& device, const QString& version, const QString& box,
                    const QString& page, const QString& versionRow, const QString& list);

    QStringList statuses;
    // The item a step waits to click, where it was, and the frame count then.
    QPointer<QQuickItem> watched;
    QRectF watchedRect;
    int watchedFrame = 0;
    int frames = 0;
};

CloudUpdateDriver::CloudUpdateDriver(QQmlApplicationEngine& qmlEngine, QQuickWindow* rootWindow)
    : StationDriver(qmlEngine, rootWindow, stepTimeoutMs)
{
    DeviceController* controller = deviceController();
    if (!controller)
        return;
    connect(controller, &DeviceController::deviceStatusChanged, this,
            [this](const QString& device, const QString& action) {
                statuses << QStringLiteral("status %1 %2").arg(device, action);
                report(statuses.last());
                advance();
            });
    connect(controller, &DeviceController::firmwareUploadStatusChanged, this,
            [this](const QString& device, const QString& action) {
                const QString line = QStringLiteral("upload %1 %2").arg(device, action);
                // The progress of every block is one status; the test reads each kind once.
                if (statuses.isEmpty() || statuses.last() != line)
                    report(line);
                statuses << line;
                advance();
            });
    connect(controller, &DeviceController::settingsDataChanged, this,
            [this](const QString& reason, const QString& error) {
                statuses << QStringLiteral("settings %1 %2")
                                .arg(reason, error.isEmpty() ? QStringLiteral("ok") : error);
                report(statuses.last());
                advance();
            });

    reportClosingHandShake();

    addSignIn();
    steps.push_back({QStringLiteral("adapter and unit connected"),
                     [this] {
                         return seen("status cordex connected") &&
                                seen("status mosfet connected") && seen("settings connection ok") &&
                                evaluate("mosfet.isConnected()").toBool();
                     },
                     [this] {
                         report(QStringLiteral("unit connected: %1 %2, adapter %3")
                                    .arg(evaluate("mosfet.fullName()").toString(),
                                         evaluate("mosfet.version('beta')").toString(),
                                         evaluate("cordex.version('-')").toString()));
                     }});
    addInstall(QStringLiteral("mosfet"), QLatin1String(unitVersion),
               QStringLiteral("secondDevice1"), QStringLiteral("device_details"),
               QStringLiteral("dashboard_firmwareVersion_title"),
               QStringLiteral("availableFirmwareList"));
    steps.push_back({QStringLiteral("dashboard chosen in the menu"),
                     [this] { return settled(shownIn("leftColumn", "dashboard_name")); },
                     [this] { click(shownIn("leftColumn", "dashboard_name")); }});
    addInstall(QStringLiteral("cordex"), QLatin1String(adapterVersion),
               QStringLiteral("firstDevice"), QStringLiteral("cordex_details"),
               QStringLiteral("cordexFirmwareVersion"), QStringLiteral("cordexFirmwareList"));
    steps.push_back({QStringLiteral("unit back on the updated adapter"),
                     [this] {
                         return evaluate("mosfet.isConnected() && cordex.isConnected()").toBool() &&
                                statuses.lastIndexOf("status mosfet connected") >
                                    statuses.indexOf("upload cordex init");
                     },
                     [this] {
                         report(QStringLiteral("unit %1, adapter %2")
                                    .arg(evaluate("mosfet.version('beta')").toString(),
                                         evaluate("cordex.version('-')").toString()));
                     }});
    steps.push_back({QStringLiteral("window closed by the user"), [] { return true; },
                     [this] {
                         window->close();
                         report(window->isVisible()
                                    ? QStringLiteral("close refused while the adapter is connected")
                                    : QStringLiteral("closed at once"));
                     }});

    connect(window, &QQuickWindow::frameSwapped, this, [this] {
        if (frames++ == 0)
            dl_iterate_phdr(keepDriverLoaded, nullptr);
    });
    start(50);
}

void CloudUpdateDriver::addSignIn()
{
    steps.push_back(
        {QStringLiteral("sign-in form shown"),
         [this] { return window->isExposed() && settled(shownIn("misc_email", "textField")); },
         [this] {
             click(shownIn("misc_email", "textField"));
             type(QLatin1String(email));
         }});
    steps.push_back({QStringLiteral("e-mail address typed"),
                     [this] {
                         QQuickItem* field = shown("misc_email");
                         return field &&
                                field->property("text").toString() == QLatin1String(email) &&
                                settled(shownIn("account_password", "textField"));
                     },
                     [this] {
                         report(QStringLiteral("typed misc_email: %1")
                                    .arg(shown("misc_email")->property("text").toString()));
                         click(shownIn("account_password", "textField"));
                         type(QLatin1String(password));
                     }});
    steps.push_back({QStringLiteral("password typed"),
                     [this] {
                         QQuickItem* field = shown("account_password");
                         return field &&
                                field->property("text").toString() == QLatin1String(password) &&
                                settled(shown("account_logIn"));
                     },
                     [this] {
                         report(QStringLiteral("typed account_password"));
                         click(shown("account_logIn"));
                         report(QStringLiteral("clicked account_logIn"));
                     }});
    steps.push_back(
        {QStringLiteral("signed in"),
         [this] { return shown("mainScreen") && evaluate("app.userAccount.isLogged()").toBool(); },
         [this] {
             report(QStringLiteral("signed in as %1")
                        .arg(evaluate("app.userAccount.email()").toString()));
         }});
}

// From the dashboard: the device's box, its details, the version row to its list of offered
// firmware, the entry of version opened and its install button (with the confirmation a unit
// asks for), then the upload until it succeeded and the device runs version.
void CloudUpdateDriver::addInstall(const QString& device, const QString& version,
                                   const QString& box, const QString& page,
                                   const QString& versionRow, const QString& list)
{
    const QString controller =
        device == QLatin1String("cordex") ? QStringLiteral("cordex") : QStringLiteral("mosfet");
    const QString versionCall =
        controller + (device == QLatin1String("cordex") ? QStringLiteral(".version('-')")
                                                        : QStringLiteral(".version('beta')"));
    steps.push_back(
        {device + QStringLiteral(" offered ") + version,
         [=] {
             QQuickItem* item = shown(box);
             return versionsOffered(qPrintable(controller)).split(' ').contains(version) && item &&
                    item->property("thisDevice").toString() == device && settled(item);
         },
         [=] {
             report(QStringLiteral("%1 offered: %2")
                        .arg(device, versionsOffered(qPrintable(controller))));
             click(shown(box));
         }});
    steps.push_back(
        {device + QStringLiteral(" details shown"),
         [=] {
             QQuickItem* row = shownIn(page, versionRow);
             return row && row->property("arrow").toBool() &&
                    settled(shownIn(page, versionRow + QStringLiteral("Bar")));
         },
         [=] {
             report(QStringLiteral("%1 details: version %2")
                        .arg(device, shownIn(page, versionRow)->property("value").toString()));
             click(shownIn(page, versionRow + QStringLiteral("Bar")));
         }});
    steps.push_back({device + QStringLiteral(" firmware list shown"),
                     [=] { return settled(offeredEntry(list, version)); },
                     [=] {
                         // The row's header: the entry opens.
                         click(offeredEntry(list, version),
                               QPointF(offeredEntry(list, version)->width() / 2, 27));
                     }});
    steps.push_back({device + QStringLiteral(" entry opened"),
                     [=] { return settled(findShown(offeredEntry(list, version), "misc_update")); },
                     [=] {
                         QQuickItem* entry = offeredEntry(list, version);
                         report(QStringLiteral("%1 entry %2: %3")
                                    .arg(device, version,
                                         findShown(entry, "firmwareListItemChangelog")
                                             ->property("text")
                                             .toString()));
                         click(findShown(entry, "misc_update"));
                         report(QStringLiteral("%1 install clicked").arg(device));
                     }});
    if (device == QLatin1String("mosfet")) {
        steps.push_back(
            {QStringLiteral("installation confirmed"),
             [this] {
                 QQuickItem* buttons = shown("confirmMessagePopupButtons");
                 QObject* popup = popupOf(buttons);
                 return popup && popup->property("opened").toBool() &&
                        settled(findShown(buttons, "accept"));
             },
             [this] {
                 QQuickItem* buttons = shown("confirmMessagePopupButtons");
                 report(QStringLiteral("confirmation %1").arg(popupOf(buttons)->objectName()));
                 click(findShown(buttons, "accept"));
             }});
    }
    const QString success = QStringLiteral("upload %1 success").arg(device);
    steps.push_back(
        {device + QStringLiteral(" updated"),
         [=] {
             QQuickItem* uploadView = shown("firmwareUploadView");
             return seen(success) && !uploadView && !barText().isEmpty();
         },
         [=] { report(QStringLiteral("%1 notification: %2").arg(device, barText())); }});
    steps.push_back(
        {device + QStringLiteral(" runs ") + version,
         [=] {
             // Connected again since the upload began (the adapter may be so
             // before its upload reports success).
             return evaluate(versionCall).toString() == version &&
                    statuses.lastIndexOf(QStringLiteral("status %1 connected").arg(device)) >
                        statuses.indexOf(QStringLiteral("upload %1 init").arg(device));
         },
         [=] {
             report(QStringLiteral("%1 runs %2").arg(device, evaluate(versionCall).toString()));
         }});
}

// Laid out where it is drawn: sized, and in the same place at the end of a frame drawn after
// it was first seen there (each frame first runs the polishes pending, the layouts' included).
bool CloudUpdateDriver::settled(QQuickItem* item)
{
    if (!item || item->width() <= 0 || item->height() <= 0)
        return false;
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (item != watched || rect != watchedRect) {
        watched = item;
        watchedRect = rect;
        watchedFrame = frames;
        window->update();
        return false;
    }
    return frames > watchedFrame;
}

// The versions of the controller's firmware list, in its order, separated by spaces.
QString CloudUpdateDriver::versionsOffered(const char* controller) const
{
    return evaluate(QStringLiteral("(function(list) { var versions = [];"
                                   " for (var i = 0; list && i < list.length; ++i)"
                                   " versions.push(list[i].versionString);"
                                   " return versions.join(' ') })(%1.firmwareList)")
                        .arg(QLatin1String(controller)))
        .toString();
}

QQuickItem* CloudUpdateDriver::offeredEntry(const QString& list, const QString& version) const
{
    QQuickItem* view = shown(list);
    if (!view)
        return nullptr;
    QQuickItem* found = nullptr;
    // The delegates are named after their index.
    for (int index = 0; index < 16 && !found; ++index)
        found = findShown(view, QStringLiteral("firmwareListItem%1").arg(index),
                          [&](QQuickItem* entry) {
                              return entry->property("versionString").toString() == version;
                          });
    return found;
}

// The main screen's notification bar's text while it is shown.
QString CloudUpdateDriver::barText() const
{
    QQuickItem* mainScreen = shown("mainScreen");
    QQuickItem* bar = mainScreen
                          ? mainScreen->findChild<QQuickItem*>(QStringLiteral("NotificationBar"))
                          : nullptr;
    return bar && bar->property("notificationVisibility").toBool()
               ? bar->property("messageText").toString()
               : QString();
}

int driveCloudUpdate(int argc, char** argv)
{
    // The test stops this process by its number should the run not end.
    StationDriver::report(QStringLiteral("pid %1").arg(::getpid()));
    return driveStation(argc, argv, [](QQmlApplicationEngine& engine, QQuickWindow* window) {
        new CloudUpdateDriver(engine, window);
    });
}

// A stand-in program run by hand's way: its standard output read line by line, commands
// written to its standard input.
class ConsoleProgram
{
public:
    ConsoleProgram()
    {
        process.setProcessChannelMode(QProcess::SeparateChannels);
        QObject::connect(&process, &QProcess::readyReadStandardOutput, &process, [this] {
            pending += process.readAllStandardOutput();
            int end;
            while ((end = pending.indexOf('\n')) >= 0) {
                output << QString::fromLocal8Bit(pending.left(end));
                pending.remove(0, end + 1);
            }
        });
    }
    ~ConsoleProgram()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    bool start(const QString& program, const QStringList& arguments)
    {
        process.start(program, arguments);
        return process.waitForStarted(10000);
    }
    void send(const QString& command)
    {
        from = output.size();
        process.write(command.toLocal8Bit() + '\n');
    }
    // The first line since the last command (or the start) that matches, within the time.
    QString waitForLine(const QString& pattern, int timeoutMs = 10000)
    {
        const QRegularExpression expression(pattern);
        QString found;
        waitFor(
            [&] {
                for (int i = from; i < output.size(); ++i) {
                    if (expression.match(output.at(i)).hasMatch()) {
                        found = output.at(i);
                        return true;
                    }
                }
                return false;
            },
            timeoutMs);
        return found;
    }
    bool quit(int timeoutMs = 10000)
    {
        send(QStringLiteral("quit"));
        return waitFor([&] { return process.state() == QProcess::NotRunning; }, timeoutMs) &&
               process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
    QString errors() { return QString::fromLocal8Bit(process.readAllStandardError()); }

    QProcess process;
    QStringList output;

private:
    QByteArray pending;
    int from = 0;
};

// An image of whole 128-byte blocks whose bytes are never zero (the decoder would drop a
// trailing zero block).
QByteArray image(int blocks, int seed)
{
    QByteArray bytes;
    for (int i = 0; i < blocks * 128; ++i)
        bytes.append(char((i * 7 + seed) % 251 + 1));
    return bytes;
}

QString sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestCloudUpdate : public QObject
{
    Q_OBJECT
private slots:
    void unitAndAdapterUpdateFromTheCloudStandIn();

private:
    bool makePackage(const QString& header, const QString& imagePath, const QString& config,
                     const QString& output);
};

bool TestCloudUpdate::makePackage(const QString& header, const QString& imagePath,
                                  const QString& config, const QString& output)
{
    QProcess packager;
    packager.start(QStringLiteral(VELDA_PACKAGER),
                   {"--header", header, "--image", imagePath, "--type", "2", "--config", config,
                    "-o", output});
    const bool ran = packager.waitForFinished(30000) && packager.exitCode() == 0;
    if (!ran)
        qWarning().noquote() << "velda-package:" << packager.readAllStandardError();
    return ran && QFile::exists(output);
}

void TestCloudUpdate::unitAndAdapterUpdateFromTheCloudStandIn()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QByteArray unitImage = image(24, 5);
    const QByteArray adapterImage = image(20, 3);
    const QString unitImagePath = work.filePath("unit.bin");
    const QString adapterImagePath = work.filePath("cordex.bin");
    QVERIFY(writeFile(unitImagePath, unitImage));
    QVERIFY(writeFile(adapterImagePath, adapterImage));

    // The cloud stand-in, with the shipped template's groups in the station configuration.
    ConsoleProgram cloud;
    QVERIFY(cloud.start(QStringLiteral(VELDA_CLOUDSIM),
                        {"--template", VELDA_TEMPLATE, "--config", work.filePath("cloud.conf")}));
    const QString exported = cloud.waitForLine("^export VELDA_CONFIG=", 20000);
    QVERIFY2(!exported.isEmpty(), qPrintable(cloud.output.join('\n') + cloud.errors()));
    const QString config = exported.section('=', 1);
    QCOMPARE(config, work.filePath("cloud.conf"));

    // The packages, made with the recipe of that configuration, and released.
    const QString unitPackage = work.filePath("unit.pkg");
    const QString adapterPackage = work.filePath("cordex.pkg");
    QVERIFY(
        makePackage(QStringLiteral("Q%1P").arg(unitVersion), unitImagePath, config, unitPackage));
    QVERIFY(makePackage(QStringLiteral("P%1S").arg(adapterVersion), adapterImagePath, config,
                        adapterPackage));
    cloud.send(
        QStringLiteral("release unit %1 %2 %3").arg(unitVersion, unitPackage, unitImagePath));
    QVERIFY2(!cloud.waitForLine(QStringLiteral("^unit %1: \\d+ bytes offered$").arg(unitVersion))
                  .isEmpty(),
             qPrintable(cloud.output.join('\n')));
    cloud.send(QStringLiteral("release cordex %1 %2 %3")
                   .arg(adapterVersion, adapterPackage, adapterImagePath));
    QVERIFY2(
        !cloud.waitForLine(QStringLiteral("^cordex %1: \\d+ bytes offered$").arg(adapterVersion))
             .isEmpty(),
        qPrintable(cloud.output.join('\n')));

    // The emulator: an expert Orvik v3 behind a basic-edition adapter (the edition that asks
    // for its catalogue), at line speed; the images released are the ones the maker ships, so
    // that they run with their versions.
    ConsoleProgram emulator;
    QVERIFY(
        emulator.start(QStringLiteral(VELDA_EMULATOR), {"--unit", "orvik_v3", "--edition", "expert",
                                                        "--basic-adapter", "--quiet"}));
    const QString portLine = emulator.waitForLine("^export VELDA_ADAPTER_PORTS=", 20000);
    QVERIFY2(!portLine.isEmpty(), qPrintable(emulator.output.join('\n') + emulator.errors()));
    emulator.send("firmware");
    QCOMPARE(emulator.waitForLine("^firmware unit "),
             QStringLiteral("firmware unit 3.5 image none"));
    QCOMPARE(emulator.waitForLine("^firmware adapter "),
             QStringLiteral("firmware adapter 0.6 image none"));
    emulator.send(QStringLiteral("offer unit %1 %2").arg(unitVersion, unitImagePath));
    QVERIFY(!emulator.waitForLine("^offered unit ").isEmpty());
    emulator.send(QStringLiteral("offer adapter %1 %2").arg(adapterVersion, adapterImagePath));
    QVERIFY(!emulator.waitForLine("^offered adapter ").isEmpty());

    // The program on a session bus of its own with an unlocked keyring, as a desktop runs it.
    KeyringSession session;
    QVERIFY(session.isValid());
    QDir(session.path()).mkpath(QStringLiteral("cache"));
    QProcessEnvironment& environment = session.environment();
    for (const char* name :
         {"DISPLAY", "XAUTHORITY", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (qEnvironmentVariableIsSet(name))
            environment.insert(QString::fromLatin1(name), qEnvironmentVariable(name));
    environment.insert("XDG_CACHE_HOME", session.filePath(QStringLiteral("cache")));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("VELDA_CONFIG", config);
    environment.insert("VELDA_ADAPTER_PORTS", portLine.section('=', 1));
    environment.insert("STATION", QCoreApplication::applicationFilePath());
    QProcess station;
    session.start(station, QStringLiteral("\"$STATION\" %1\n").arg(driverArgument));
    QVERIFY2(station.waitForStarted(10000), qPrintable(station.errorString()));
    // The stand-ins run in processes of their own; the wait reads their output meanwhile.
    const bool finished = waitFor([&] { return station.state() == QProcess::NotRunning; }, 150000);
    QString output = QString::fromLocal8Bit(station.readAllStandardOutput());
    if (!finished) {
        // The session's bus and keyring end with the program; stopping only the session would
        // leave them running.
        const QRegularExpressionMatch pid =
            QRegularExpression(QStringLiteral("^driver: pid (\\d+)$"),
                               QRegularExpression::MultilineOption)
                .match(output);
        if (pid.hasMatch())
            ::kill(pid_t(pid.captured(1).toInt()), SIGKILL);
        if (!station.waitForFinished(5000)) {
            station.kill();
            station.waitForFinished(5000);
        }
        output += QString::fromLocal8Bit(station.readAllStandardOutput());
    }
    qInfo().noquote() << "station output:\n" + output + "-- station errors:\n" +
                             QString::fromLocal8Bit(station.readAllStandardError()) +
                             "-- cloud stand-in:\n" + cloud.output.join('\n');
    QVERIFY(finished);
    QCOMPARE(station.exitStatus(), QProcess::NormalExit);
    QVERIFY2(station.exitCode() == 0, qPrintable(QString::number(station.exitCode())));

    const QStringList lines = driverLines(output);
    QVERIFY(!output.contains(QLatin1String("failed:")));
    QVERIFY(!output.contains(QLatin1String("expression error")));
    QString updated;
    {
        const EnglishTexts english;
        QVERIFY(english.isLoaded());
        updated = qtTrId("misc_notificationBar_firmwareUpdated");
    }
    QVERIFY(updated != QLatin1String("misc_notificationBar_firmwareUpdated"));
    QString missing;
    QVERIFY2(inOrder(lines,
                     {QStringLiteral("typed misc_email: %1").arg(email),
                      "typed account_password",
                      "clicked account_logIn",
                      QStringLiteral("signed in as %1").arg(email),
                      "unit connected: orvik_v3 3.5, adapter 0.6",
                      QStringLiteral("mosfet offered: %1 2.5 beta 01 2.4 2.3").arg(unitVersion),
                      "mosfet details: version 3.5",
                      QStringLiteral("mosfet entry %1: Release %1").arg(unitVersion),
                      "mosfet install clicked",
                      "confirmation firmwareInstallConfirmation",
                      "upload mosfet init",
                      "upload mosfet success",
                      "mosfet notification: " + updated,
                      QStringLiteral("mosfet runs %1").arg(unitVersion),
                      QStringLiteral("cordex offered: 3.1 %1").arg(adapterVersion),
                      "cordex details: version 0.6",
                      QStringLiteral("cordex entry %1: Release %1").arg(adapterVersion),
                      "cordex install clicked",
                      "upload cordex success",
                      "cordex notification: " + updated,
                      QStringLiteral("cordex runs %1").arg(adapterVersion),
                      QStringLiteral("unit %1, adapter %2").arg(unitVersion, adapterVersion),
                      "close refused while the adapter is connected",
                      "closing hand-shake finished",
                      "event loop ended with 0"},
                     &missing),
             qPrintable("missing or out of order: " + missing));
    QCOMPARE(lines.count("upload mosfet success"), 1);
    QCOMPARE(lines.count("upload cordex success"), 1);

    // The emulator runs the released versions and holds the released images.
    emulator.send("firmware");
    QCOMPARE(emulator.waitForLine("^firmware unit "),
             QStringLiteral("firmware unit %1 image %2 bytes sha256 %3")
                 .arg(unitVersion)
                 .arg(unitImage.size())
                 .arg(sha256(unitImage)));
    QCOMPARE(emulator.waitForLine("^firmware adapter "),
             QStringLiteral("firmware adapter %1 image %2 bytes sha256 %3")
                 .arg(adapterVersion)
                 .arg(adapterImage.size())
                 .arg(sha256(adapterImage)));

    // The stand-in's side: signed requests, the sign-in first, each download once and
    // answered, the unit's with its download log, everything after the sign-in with a token.
    QStringList requests;
    for (const QString& line : qAsConst(cloud.output))
        if (line.startsWith('#'))
            requests << line;
    QVERIFY(!requests.isEmpty());
    const auto answered = [&](const QString& kind) {
        return requests.filter(QRegularExpression(QStringLiteral("^#\\d+ %1 \\S+ -> ").arg(kind)));
    };
    for (const QString& line : qAsConst(requests))
        QVERIFY2(line.contains(QLatin1String(" signature ok")), qPrintable(line));
    QVERIFY2(requests.first().contains(QLatin1String(" LOGIN ")), qPrintable(requests.first()));
    QCOMPARE(answered("LOGIN").size(), 1);
    for (const char* kind :
         {"DEVICE_FIRMWARE_DOWNLOAD", "CORDEX_FIRMWARE_DOWNLOAD", "FIRMWARE_DOWNLOAD_LOG"}) {
        const QStringList found = answered(QLatin1String(kind));
        QVERIFY2(found.size() == 1, kind);
        QVERIFY2(found.first().contains(QLatin1String("-> 200 signature ok, bearer")),
                 qPrintable(found.first()));
    }
    // The closing report is the last request.
    QVERIFY2(requests.last().contains(QRegularExpression("^#\\d+ DEVICE_REPORT \\S+ -> 201 ")),
             qPrintable(requests.last()));
    QVERIFY(answered("DEVICE_FIRMWARE_INFO").size() >= 2);
    QVERIFY(answered("CORDEX_FIRMWARE_INFO").size() >= 2);

    QVERIFY2(emulator.quit(), qPrintable(emulator.errors()));
    QVERIFY2(cloud.quit(), qPrintable(cloud.errors()));
}

int main(int argc, char** argv)
{
    if (argc >= 2 && qstrcmp(argv[1], driverArgument) == 0)
        return driveCloudUpdate(argc, argv);
    const std::unique_ptr<QGuiApplication> app = createTestGuiApplication(argc, argv);
    TestCloudUpdate test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cloudupdate.moc"
