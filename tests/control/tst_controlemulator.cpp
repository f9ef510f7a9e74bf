/*
 * Runs the device controller against an emulated adapter and unit, from the first scan to a saved
 * setting. For each test, init builds the emulator, the link fixture, the queue managers and the
 * controller, and attaches a status spy before scanning starts so that no early status is missed.
 * A test has to call connectUnit first; it starts the scan and waits for the unit's connected
 * status. The tests then compare what the controllers report with the emulator's own profile and
 * image.
 */
#include "blequeuemanager.h"
#include "devicecontroller.h"
#include "emulator.h"
#include "waitfor.h"
#include "wiredlinkfixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The controllers with a real unit: the emulator's adapter and unit on a pseudo-terminal, the
// wired link as the program builds it, and the device controller on top.
class ControlEmulatorTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void connectedUnitIsShown();
    void settingsReachTheUnit();

private:
    bool connectUnit();

    std::unique_ptr<Emulator> emulator;
    // Set by plugUnit and never deleted here, so use it only while emulator is alive.
    UnitModel* unit = nullptr;
    std::unique_ptr<WiredLinkFixture> f;
    std::unique_ptr<BleQueueManager> ble;
    std::unique_ptr<DeviceController> controller;
    std::unique_ptr<QSignalSpy> statuses;
};

// The emulator comes first because the fixture needs its port name; the controller comes after the
// objects whose addresses it is given.
void ControlEmulatorTest::init()
{
    emulator = std::make_unique<Emulator>();
    emulator->setPacing(false);
    // This profile is the source of the "orvik_v3" and "expert" texts that connectedUnitIsShown
    // expects.
    unit = emulator->plugUnit(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    f = std::make_unique<WiredLinkFixture>(emulator->portName());
    ble = std::make_unique<BleQueueManager>(&f->devices);
    controller =
        std::make_unique<DeviceController>(&f->devices, f->wired.get(), ble.get(), &f->network);
    statuses =
        std::make_unique<QSignalSpy>(controller.get(), &DeviceController::deviceStatusChanged);
}

// Tears down in the reverse order of init, so the controller goes before the managers it was built
// on.
void ControlEmulatorTest::cleanup()
{
    statuses.reset();
    controller.reset();
    ble.reset();
    f.reset();
    emulator.reset();
}

bool ControlEmulatorTest::connectUnit()
{
    f->startScan();
    return waitFor(
        [this] {
            // The whole history is searched, not just the last entry, so a later status cannot
            // hide the connection.
            for (const QList<QVariant>& args : *statuses) {
                if (args == QList<QVariant>{"mosfet", "connected"})
                    return true;
            }
            return false;
        },
        15000);
}

void ControlEmulatorTest::connectedUnitIsShown()
{
    QVERIFY2(connectUnit(), qPrintable(f->dump()));
    MosfetController* mosfet = controller->mosfetController();
    CordexController* cordex = controller->cordexController();
    QVERIFY(mosfet->isConnected());
    QVERIFY(!mosfet->isVirtual());
    QCOMPARE(mosfet->fullName(), QString("orvik_v3"));
    QCOMPARE(mosfet->firmwareEdition(), QString("expert"));
    // The controller shows the last six characters of the serial in the profile.
    QCOMPARE(mosfet->serialNumber(), unit->profile.serial.right(6));
    QVERIFY(mosfet->hasProgram());
    QCOMPARE(mosfet->version("-"), f->devices.currentMosfet()->firmwareInfo.program.toString("-"));
    QVERIFY(cordex->isConnected());
    QVERIFY(cordex->isMosfetConnected());
    QCOMPARE(controller->linkType(), QString("cordex"));

    // The adapter went through its statuses before the unit; none is shown twice in a row.
    QStringList shown;
    for (const QList<QVariant>& args : *statuses)
        shown << args.at(0).toString() + ' ' + args.at(1).toString();
    QVERIFY2(shown.indexOf("cordex connected") >= 0, qPrintable(shown.join(", ")));
    // Only neighbours are compared: a status may come back after a different one.
    for (int i = 1; i < shown.size(); ++i)
        QVERIFY2(shown.at(i) != shown.at(i - 1), qPrintable(shown.join(", ")));
}

// A change queued and saved through the unit controller is written into the emulator's image
// and answered to the pages.
void ControlEmulatorTest::settingsReachTheUnit()
{
    QVERIFY2(connectUnit(), qPrintable(f->dump()));
    MosfetController* mosfet = controller->mosfetController();
    QSignalSpy answers(controller.get(), &DeviceController::settingsDataChanged);
    const int brake = int(SettingsList::Name::ACTIVE_BRAKE_POWER);
    // Picks a value that differs from the stored one (3 becomes 4, anything else becomes 3),
    // otherwise the image comparison below could not show a write.
    const int value = mosfet->getSetting(brake) == 3 ? 4 : 3;
    const QByteArray before = unit->image();
    mosfet->setSetting(brake, value);
    mosfet->updateSettings("user_action:active_brake");
    QVERIFY2(waitFor(
                 [&] {
                     for (const QList<QVariant>& args : answers) {
                         if (args.at(0) == "user_action:active_brake")
                             return true;
                     }
                     return false;
                 },
                 10000),
             qPrintable(f->dump()));
    const QList<QVariant> answer = answers.last();
    QCOMPARE(answer, (QList<QVariant>{"user_action:active_brake", ""}));
    QVERIFY(unit->image() != before);
    // Whole images are compared, so a stray write to another cell would fail here too.
    QCOMPARE(unit->image(), f->devices.currentMosfet()->eeprom.image());
    QCOMPARE(mosfet->getSetting(brake), value);
    QVERIFY(!f->devices.currentMosfet()->eeprom.saving);
}

QTEST_GUILESS_MAIN(ControlEmulatorTest)
#include "tst_controlemulator.moc"
