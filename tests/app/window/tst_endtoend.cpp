/*
 * Carries one settings change through the real window and checks it from both sides of a process
 * border. main picks the role from the arguments: with the driver's argument the process becomes
 * the program with an EndToEndDriver on its window, otherwise it runs TestEndToEnd, which starts
 * the same binary as a child. The test derives the new field value from the emulated unit's image
 * and hands it over with a picture path on the command line. The driver answers with report lines
 * on standard output, which the test compares in order once the child has ended. Both roles use
 * the same constants for the changed setting, so request and expectation stay in step.
 */
#include "devicecontroller.h"
#include "devicekinds.h"
#include "emulator.h"
#include "guitestmain.h"
#include "keepmodulesloaded.h"
#include "programenvironment.h"
#include "settingslist.h"
#include "settingsmap.h"
#include "stationdriver.h"

#include <QDir>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

// The wired road of the real program, end to end: this binary, started with driverArgument,
// is the program itself (runStation, as main runs it) with a driver that uses the window as
// the user would; the test starts it in a process of its own against an emulated adapter with
// an expert Orvik v3 on its line, and checks what the driver reports, what the unit's settings
// image holds afterwards and how the process ends.
namespace {

const char driverArgument[] = "--drive-station";

// The change the driver makes, as a settings page does: pre-cocking of profile 0, a field
// that shares its byte with another setting.
constexpr SettingsList::Name changedSetting = SettingsList::Name::PRECOCKING;
// Goes out in the task given to updateSettings and comes back as the reason of
// settingsDataChanged, so the driver's wait and the test's expected answer both depend on this
// text.
const char changedTask[] = "precocking";

// The field's new value: one that differs from the unit's current one.
int newFieldValue(int current)
{
    // A current 5 gives 6 and everything else, 6 included, gives 5, so the write is a real change
    // whatever the unit starts with. The field must be at least three bits wide to hold either
    // value.
    return current == 5 ? 6 : 5;
}

// Gives the distance by which a field is shifted within its byte: for a mask of 0x38 bits 0 to 2
// are clear and the result is 3. The bound is tested first, so 1u is never shifted by 32. An empty
// mask returns 32, which is no usable shift, so callers need a mask with a bit set.
int lowestSetBit(quint32 mask)
{
    int shift = 0;
    while (shift < 32 && !(mask & (1u << shift)))
        ++shift;
    return shift;
}

const SettingsMapPlace& changedPlace()
{
    // The expert place fits the expert firmware of the unit that the test plugs in; the two have
    // to be changed together.
    return settingsMapEntry(static_cast<int>(changedSetting))->expert;
}

// Steps through the wired road in the program's process; the steps also advance on every
// status and answer.
class EndToEndDriver : public StationDriver
{
public:
    static constexpr int stepTimeoutMs = 60000;

    EndToEndDriver(QQmlApplicationEngine& engine, QQuickWindow* window, QString picturePath,
                   int fieldValue);

private:
    // Searches the window's object tree anew on each call and returns null while no such object
    // exists. Conditions therefore test the result, and no step keeps a pointer to an item that a
    // page change could destroy.
    template <typename T = QQuickItem> T* item(const char* objectName) const
    {
        return window->findChild<T*>(QLatin1String(objectName));
    }
    bool hasStatus(const QString& device, const QString& action) const;
    QQuickItem* mainScreenBar() const;

    const QString picturePath;
    const int fieldValue;
    // Entries of the form "device action" in order of arrival. Nothing is removed, so this is a
    // history and not the present state.
    QStringList statuses;
    // Entries of the form "reason ok" or "reason error text", kept for the whole run like the
    // statuses.
    QStringList answers;
};

// Connects the signals first, then queues the steps, each made of a name, a condition and an
// action, and calls start() only when the list is complete. The lambdas run after the constructor
// has returned, so they read the members and not the parameters, which bear other names for that
// reason or are moved from.
EndToEndDriver::EndToEndDriver(QQmlApplicationEngine& qmlEngine, QQuickWindow* rootWindow,
                               QString picture, int value)
    : StationDriver(qmlEngine, rootWindow, stepTimeoutMs), picturePath(std::move(picture)),
      fieldValue(value)
{
    DeviceController* controller = deviceController();
    if (!controller)
        return;
    connect(controller, &DeviceController::deviceStatusChanged, this,
            [this](const QString& device, const QString& action) {
                // Recorded before advance(), because the conditions checked there look into this
                // list.
                statuses << device + ' ' + action;
                report(QStringLiteral("status %1 %2").arg(device, action));
                advance();
            });
    connect(controller, &DeviceController::settingsDataChanged, this,
            [this](const QString& reason, const QString& error) {
                // An empty error text means success and is written as "ok". A failed change leaves
                // "user_action:precocking" followed by its error, which the waiting step does not
                // match.
                answers << reason + ' ' + (error.isEmpty() ? QStringLiteral("ok") : error);
                report(QStringLiteral("settings %1").arg(answers.last()));
                advance();
            });
    reportClosingHandShake();

    steps.push_back({QStringLiteral("login page shown"),
                     [this] {
                         QQuickItem* skip = item("account_skipRegistration");
                         // The item must be laid out in an exposed window before it is clicked, so
                         // being found and visible is not enough.
                         return window->isExposed() && skip && skip->isVisible() &&
                                skip->width() > 0;
                     },
                     [this] {
                         QQuickItem* skip = item("account_skipRegistration");
                         // The text is read before the click, since the click leaves this page.
                         // The item needs no null test here, as the condition has just found it.
                         report(QStringLiteral("shown account_skipRegistration: %1")
                                    .arg(skip->property("text").toString()));
                         click(skip);
                         report(QStringLiteral("clicked account_skipRegistration"));
                     }});
    steps.push_back({QStringLiteral("main screen shown"),
                     [this] {
                         QQuickItem* mainScreen = item("mainScreen");
                         return mainScreen && mainScreen->isVisible();
                     },
                     [] { report(QStringLiteral("main screen shown")); }});
    steps.push_back({QStringLiteral("adapter connected"),
                     [this] {
                         // The status proves that the connection was announced, the expression
                         // that it still holds; the history alone would also match after a
                         // disconnection.
                         return hasStatus("cordex", "connected") &&
                                evaluate("cordex.isConnected()").toBool();
                     },
                     [] { report(QStringLiteral("adapter connected")); }});
    steps.push_back(
        {QStringLiteral("unit connected with its settings read"),
         [this] {
             // "connection ok" is the answer for the settings read on connection. Waiting for it
             // keeps the later change from being sent before the unit's settings are there.
             return hasStatus("mosfet", "connected") &&
                    answers.contains(QStringLiteral("connection ok")) &&
                    evaluate("mosfet.isConnected()").toBool();
         },
         [this] {
             report(QStringLiteral("unit connected: %1 %2 %3")
                        .arg(evaluate("mosfet.type()").toString(),
                             evaluate("mosfet.variant()").toString(),
                             evaluate("mosfet.firmwareEdition()").toString()));
         }});
    steps.push_back({QStringLiteral("unit shown in the device menu"),
                     [this] {
                         QQuickItem* menu = item("deviceDropdownMenu");
                         return menu && menu->property("currentDeviceType").toString() ==
                                            QLatin1String("mosfet");
                     },
                     [this] {
                         QQuickItem* name = item("deviceDropdownMenuName");
                         // A missing item is reported with an empty text, so the run goes on and
                         // the test names the line that does not match.
                         report(QStringLiteral("shown deviceDropdownMenuName: %1")
                                    .arg(name ? name->property("text").toString() : QString()));
                     }});
    steps.push_back({QStringLiteral("setting sent"), [] { return true; },
                     [this] {
                         // What a settings popup does on its confirmation.
                         evaluate(QStringLiteral("mosfet.setSetting(%1, %2, 0); "
                                                 "mosfet.updateSettings(\"user_action:%3\")")
                                      .arg(static_cast<int>(changedSetting))
                                      .arg(fieldValue)
                                      .arg(QLatin1String(changedTask)));
                         report(QStringLiteral("setting %1 = %2 sent")
                                    .arg(static_cast<int>(changedSetting))
                                    .arg(fieldValue));
                     }});
    steps.push_back(
        {QStringLiteral("settings saved with the notification bar"),
         [this] {
             QQuickItem* bar = mainScreenBar();
             // The answer alone is not enough: the next action reads the bar, so the bar must also
             // be showing and have its message.
             return answers.contains(QStringLiteral("user_action:%1 ok").arg(changedTask)) &&
                    bar && bar->property("notificationVisibility").toBool() &&
                    !bar->property("messageText").toString().isEmpty();
         },
         [this] {
             QQuickItem* bar = mainScreenBar();
             // These properties hold text ids such as misc_notificationBar_settingsSaved, whereas
             // the notificationMessage item below holds the text as displayed. The test checks
             // both.
             report(QStringLiteral("notification %1 %2 %3 %4")
                        .arg(bar->property("messageType").toString(),
                             bar->property("messageText").toString(),
                             bar->property("buttonLabel").toString(),
                             bar->property("task").toString()));
             QQuickItem* message = bar->findChild<QQuickItem*>(QStringLiteral("notificationMessage"));
             report(QStringLiteral("shown notificationMessage: %1")
                        .arg(message ? message->property("text").toString() : QString()));
         }});
    steps.push_back({QStringLiteral("notification bar in place"),
                     [this] {
                         QQuickItem* bar = mainScreenBar();
                         // The bar is in place when its lower edge meets its parent's: in a parent
                         // 728 high, a bar 60 high must have y at 668. Waiting for this keeps a
                         // half-moved bar out of the picture.
                         return bar && bar->parentItem() &&
                                qFuzzyCompare(bar->y() + bar->height(),
                                              bar->parentItem()->height());
                     },
                     [this] {
                         const QImage picture = window->grabWindow();
                         // An empty grab and a failed write give the same report, which is not
                         // among the lines the test expects.
                         const bool saved = !picture.isNull() && picture.save(picturePath);
                         report(saved ? QStringLiteral("picture saved")
                                      : QStringLiteral("picture not saved"));
                     }});
    steps.push_back({QStringLiteral("window closed by the user"), [] { return true; },
                     [this] {
                         window->close();
                         // A window still visible after close() has refused to close. That is the
                         // expected outcome here, as the adapter is still connected and the
                         // closing hand-shake has to come first.
                         report(window->isVisible()
                                    ? QStringLiteral("close refused while the adapter is connected")
                                    : QStringLiteral("closed at once"));
                     }});

    start(20);
}

bool EndToEndDriver::hasStatus(const QString& device, const QString& action) const
{
    // The text must be joined exactly as the status handler joins it, since the list is searched
    // for whole entries.
    return statuses.contains(device + ' ' + action);
}

// The main screen's bar, not the login page's.
QQuickItem* EndToEndDriver::mainScreenBar() const
{
    // Searching below mainScreen keeps the two bars apart, as both answer to the same object name.
    // The result is null until the main screen exists.
    QQuickItem* mainScreen = item("mainScreen");
    return mainScreen ? mainScreen->findChild<QQuickItem*>(QStringLiteral("NotificationBar"))
                      : nullptr;
}

// Expects the picture path in argv[2] and the field value in argv[3]; main has checked that both
// are present. The driver keeps its own copies of the two values.
int driveEndToEnd(int argc, char** argv)
{
    const QString picturePath = QString::fromLocal8Bit(argv[2]);
    const int fieldValue = QByteArray(argv[3]).toInt();
    return driveStation(argc, argv, [&](QQmlApplicationEngine& engine, QQuickWindow* window) {
        new EndToEndDriver(engine, window, picturePath, fieldValue);
    });
}

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void wiredRoadInTheWindow();
};

// Works in a fixed order: take the unit's image, run the child to its end, then judge the output,
// the image, the request log and the picture. A failed check returns from the method at once, so
// later checks may rely on earlier ones.
void TestEndToEnd::wiredRoadInTheWindow()
{
    Emulator emulator;
    emulator.plugUnit(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    QVERIFY(emulator.isReady());
    const QByteArray imageBefore = emulator.unit()->image();
    const SettingsMapPlace& place = changedPlace();
    // The calculation below handles a field at a single address, so a setting stored in several
    // places would need another one.
    QCOMPARE(int(place.count), 1);
    const int address = place.addresses[0];
    const int shift = lowestSetBit(place.mask);
    // With a mask of 0x38 and a byte of 0xED, the shift is 3 and the field is 0x28 >> 3 = 5. The
    // new value is then 6, and the expected byte is 0xC5 | 0x30 = 0xF5. The casts to quint8 keep
    // bytes above 0x7F from turning negative.
    const int fieldBefore = (quint8(imageBefore.at(address)) & place.mask) >> shift;
    const int fieldValue = newFieldValue(fieldBefore);
    const quint8 expectedByte =
        quint8((quint8(imageBefore.at(address)) & ~place.mask) | ((fieldValue << shift) & place.mask));
    // Were the new value cut by the mask back to the old byte, the image check at the end would
    // pass without any write.
    QVERIFY(expectedByte != quint8(imageBefore.at(address)));

    // Declared before the process, as the emulator is, so both are destroyed after it and the
    // child does not lose its directory or its line while it runs.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = privateProgramEnvironment(home);
    // The child opens a real X11 window, so the test needs an X display.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("VELDA_CONFIG", VELDA_TEMPLATE);
    environment.insert("VELDA_ADAPTER_PORTS", emulator.portName());

    QVERIFY(QDir().mkpath(QStringLiteral(VELDA_ARTIFACTS_DIR)));
    const QString picturePath = QStringLiteral(VELDA_ARTIFACTS_DIR "/endtoend-unit-connected.png");
    // A picture left by an earlier run would otherwise satisfy the checks at the end.
    QFile::remove(picturePath);

    QProcess station;
    QVERIFY(startStation(station, environment,
                         {QString::fromLatin1(driverArgument), picturePath,
                          QString::number(fieldValue)}));
    // The emulator answers on this thread; the wait runs the event loop.
    const bool finished = waitForStationEnd(station);
    // Both streams are read and logged before the first check on the result, so a run that fails
    // or times out still leaves its full account.
    const QString output = QString::fromLocal8Bit(station.readAllStandardOutput());
    const QByteArray errors = station.readAllStandardError();
    // The whole run as the program's process told it; the messages below only say what failed.
    qInfo().noquote() << "station output:\n" + output + "-- station errors:\n" +
                             QString::fromLocal8Bit(errors);
    QVERIFY(finished);
    // The exit code has a meaning only after a normal exit, so the status is checked first.
    QCOMPARE(station.exitStatus(), QProcess::NormalExit);
    QVERIFY(station.exitCode() == 0);

    const QStringList lines = driverLines(output);
    QVERIFY(!output.contains(QLatin1String("failed:")));
    QVERIFY(!output.contains(QLatin1String("expression error")));
    const QString answer = QStringLiteral("settings user_action:%1 ok").arg(changedTask);
    // What the window showed, in English.
    QString skipShown;
    QString unitShown;
    QString barShown;
    {
        // The texts are looked up while this object is alive; the strings are declared outside the
        // block because they are needed after it.
        const EnglishTexts english;
        QVERIFY(english.isLoaded());
        const auto shown = [](const char* objectName, const char* id) {
            // qtTrId returns the id itself when it finds no translation. The replacement text
            // matches no driver line, so a window that shows the bare id cannot pass as correct.
            const QString text = qtTrId(id);
            return text == QLatin1String(id)
                       ? QStringLiteral("(no English text for %1)").arg(QLatin1String(id))
                       : QStringLiteral("shown %1: %2").arg(QLatin1String(objectName), text);
        };
        skipShown = shown("account_skipRegistration", "account_skipRegistration");
        unitShown = shown("deviceDropdownMenuName", "devices_orvikv3_name");
        barShown = shown("notificationMessage", "misc_notificationBar_settingsSaved");
    }
    QString missing;
    QVERIFY2(inOrder(lines,
                     {skipShown, "clicked account_skipRegistration", "main screen shown",
                      "status cordex connected", "adapter connected", "status mosfet connected",
                      "settings connection ok", "unit connected: orvik v3 expert", unitShown,
                      QStringLiteral("setting %1 = %2 sent")
                          .arg(static_cast<int>(changedSetting))
                          .arg(fieldValue),
                      answer,
                      "notification info misc_notificationBar_settingsSaved undo_sheet_button "
                      "undo_settings",
                      barShown,
                      "picture saved", "close refused while the adapter is connected",
                      "closing hand-shake finished", "event loop ended with 0"},
                     &missing),
             qPrintable("missing or out of order: " + missing));
    // One answer for the one change set, and the unit stayed connected from its connection to
    // the end: the exit closes the link without a unit status.
    QCOMPARE(lines.count(answer), 1);
    QCOMPARE(lines.count("status mosfet connected"), 1);
    // The search starts at the connection, whose presence is already proven, so statuses reported
    // before it do not count.
    const QStringList afterConnection = lines.mid(lines.indexOf("status mosfet connected"));
    for (const char* status : {"status mosfet disconnected", "status mosfet connection_interrupted",
                               "status mosfet forced_disconnect"})
        QVERIFY2(!afterConnection.contains(QLatin1String(status)), status);

    // The unit's image took the one byte, with the bits outside the field unchanged.
    QVERIFY(emulator.unit());
    const QByteArray imageAfter = emulator.unit()->image();
    // Equal sizes make the indexes of the loop below valid in both images.
    QCOMPARE(imageAfter.size(), imageBefore.size());
    QCOMPARE(quint8(imageAfter.at(address)), expectedByte);
    for (int i = 0; i < imageBefore.size(); ++i)
        if (i != address)
            QVERIFY2(imageAfter.at(i) == imageBefore.at(i), qPrintable(QString::number(i)));

    // The closing hand-shake: the adapter was told to drop the unit ('2' with mode 2) and to
    // switch the line off ('3' 0), as the last requests of the run.
    const QList<FrameLogEntry> requests = emulator.log().requests();
    // Guards the index size() - 2 used next.
    QVERIFY(requests.size() >= 2);
    const Frame& dropUnit = requests.at(requests.size() - 2).frame;
    const Frame& lineOff = requests.last().frame;
    QCOMPARE(char(dropUnit.letter), '2');
    QCOMPARE(dropUnit.payload, QByteArray(1, '\2'));
    QCOMPARE(char(lineOff.letter), '3');
    // The form with a count is needed for a payload of one zero byte; built from the literal "\0",
    // the array would be empty.
    QCOMPARE(lineOff.payload, QByteArray(1, '\0'));

    // The picture of the main screen with the unit connected, as the build's artefact.
    QImage picture(picturePath);
    QVERIFY2(!picture.isNull(), qPrintable(picturePath));
    // The size is in pixels, after the screen's scaling: at a device pixel ratio of 2, the same
    // window would give 2400 by 1456.
    QCOMPARE(picture.size(), QSize(1200, 728));
    // Drawn, not an empty grab: a grid of samples finds many colours.
    const int colours = sampledColours(picture);
    QVERIFY2(colours > 20, qPrintable(QString::number(colours)));
    qInfo("main screen with the unit connected saved as %s", qPrintable(picturePath));
}

int main(int argc, char** argv)
{
    // Decided before any application object is created, since a process can hold only one and the
    // driver's road runs the program itself. The count of 4 covers the program name, the driver's
    // argument and its two values.
    if (argc >= 4 && qstrcmp(argv[1], driverArgument) == 0)
        return driveEndToEnd(argc, argv);
    const std::unique_ptr<QGuiApplication> app = createTestGuiApplication(argc, argv);
    TestEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_endtoend.moc"
