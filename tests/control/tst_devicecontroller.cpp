/*
 * Checks how the device controller passes statuses, catalogues, upload results and settings
 * between the link managers, the cloud client and the controllers the pages read. No hardware is
 * involved: the tests emit the managers' signals or call the controller's slots, set connection
 * flags straight in the device manager, and watch the outcome with signal spies. The fixture owns
 * the shared device manager, so a flag changed there is seen at once by the controllers. Tests
 * that need a unit get a preview from startPreview, and the settings tests follow a change from
 * setSetting through updateSettings to the unit's EEPROM record.
 */
#include "blequeuemanager.h"
#include "devicecontroller.h"
#include "wiredlinkfixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// Builds entries that carry just a version, in the order given; tests pass them unsorted to see
// the controller order them.
QJsonArray catalogue(const QStringList& versions)
{
    QJsonArray array;
    for (const QString& v : versions)
        array.append(QJsonObject{{"firmware_version", v}});
    return array;
}

// A variant that holds another type yields an empty list, so a wrong type shows up as size 0
// rather than as a crash.
int listSize(const QVariant& list)
{
    return list.value<QList<QObject*>>().size();
}

using Status = QPair<QString, QString>;
} // namespace

// The device controller and its controllers between the real device manager, the real wired
// queue manager (no adapter port), the Bluetooth queue manager and the cloud's device client.
class DeviceControllerTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void statusesAreDeduplicated_data();
    void statusesAreDeduplicated();
    void disconnectionEmptiesListsEvenWhenDropped();
    void cataloguesReachTheirController();
    void uploadEndEmptiesTheList();
    void linkQueries();
    void linkSignalsReachThePages();
    void previewSettingsAreQueuedAndSaved();
    void restoreAsksForASave();
    void previewSaveIsAnswered();
    void noUnitGivesNeutralAnswers();
    void pendingChangesDoNotFollowAnotherUnit();
    void reportsGoToTheCloudClient();

private:
    // The returned unit is the device manager's current one and is not owned by the caller.
    // Calling this again selects again, which is how a change of unit is simulated.
    Mosfet* startPreview(const QString& device, const QString& variant, const QString& edition);

    std::unique_ptr<WiredLinkFixture> f;
    std::unique_ptr<BleQueueManager> ble;
    std::unique_ptr<DeviceController> controller;
};

// Qt Test runs this before each test and before each data row, so a row starts with no remembered
// status and no catalogue. The empty port name leaves the wired manager without an adapter.
void DeviceControllerTest::init()
{
    f = std::make_unique<WiredLinkFixture>(QString());
    ble = std::make_unique<BleQueueManager>(&f->devices);
    controller =
        std::make_unique<DeviceController>(&f->devices, f->wired.get(), ble.get(), &f->network);
}

// The controller goes first because it was given pointers to the Bluetooth manager and to objects
// inside the fixture.
void DeviceControllerTest::cleanup()
{
    controller.reset();
    ble.reset();
    f.reset();
}

// A preview unit as the wired link builds it.
Mosfet* DeviceControllerTest::startPreview(const QString& device, const QString& variant,
                                           const QString& edition)
{
    // Any text other than "orvik" selects the Pelvar kind. The selection has to come before
    // currentMosfet, which answers for the kind selected.
    f->devices.selectMosfet(device == "orvik" ? MosfetKind::Orvik : MosfetKind::Pelvar);
    Mosfet* unit = f->devices.currentMosfet();
    unit->setUpPreview(device, variant, edition);
    // No link reports this unit, so the flag that a real connection would bring is set by hand.
    unit->connected = true;
    return unit;
}

void DeviceControllerTest::statusesAreDeduplicated_data()
{
    QTest::addColumn<QStringList>("sent"); // device action [!] for a forced status
    QTest::addColumn<QStringList>("shown");
    // With nothing remembered yet, a device already counts as disconnected, so a first
    // "disconnected" tells the pages nothing new and is held back.
    QTest::newRow("first disconnected dropped")
        << QStringList{"mosfet disconnected", "cordex disconnected", "wavlet disconnected"}
        << QStringList();
    // The forced flag overrides that rule and lets the same first status through.
    QTest::newRow("first disconnected forced")
        << QStringList{"mosfet disconnected !"} << QStringList{"mosfet disconnected"};
    // Three are sent and two shown: the second repeats the first and is dropped, the third repeats
    // it as well but is forced.
    QTest::newRow("repeated connected")
        << QStringList{"mosfet connected", "mosfet connected", "mosfet connected !"}
        << QStringList{"mosfet connected", "mosfet connected"};
    // Each status is compared with the one just before it for that device, so "disconnected"
    // passes here because the last one was the interruption.
    QTest::newRow("interrupted then disconnected")
        << QStringList{"cordex connected", "cordex connection_interrupted", "cordex disconnected"}
        << QStringList{"cordex connected", "cordex connection_interrupted", "cordex disconnected"};
    // The second "cordex connected" is dropped although two other statuses came in between, which
    // a single shared memory would have let through.
    QTest::newRow("devices remembered apart")
        << QStringList{"cordex connected", "mosfet connected", "wavlet connected",
                       "cordex connected"}
        << QStringList{"cordex connected", "mosfet connected", "wavlet connected"};
    QTest::newRow("tallo and orvbt never dropped")
        << QStringList{"tallo connected", "tallo connected", "orvbt disconnected",
                       "orvbt disconnected"}
        << QStringList{"tallo connected", "tallo connected", "orvbt disconnected",
                       "orvbt disconnected"};
    // The capital letter makes this a different status from "disconnected", so the rule for a
    // first disconnection does not apply.
    QTest::newRow("case matters") << QStringList{"mosfet Disconnected"}
                                  << QStringList{"mosfet Disconnected"};
}

void DeviceControllerTest::statusesAreDeduplicated()
{
    QFETCH(QStringList, sent);
    QFETCH(QStringList, shown);
    QSignalSpy statuses(controller.get(), &DeviceController::deviceStatusChanged);
    for (const QString& status : sent) {
        // A third word, whatever it is, sets the forced flag; the text "!" itself is not looked
        // at.
        const QStringList parts = status.split(' ');
        controller->onUpdateDeviceStatus(parts.at(0), parts.at(1), parts.size() > 2);
    }
    QStringList emitted;
    for (const QList<QVariant>& args : statuses)
        emitted << args.at(0).toString() + ' ' + args.at(1).toString();
    QCOMPARE(emitted, shown);
}

// Clearing the firmware lists must not depend on the status being shown. The first "disconnected"
// is held back from the pages, yet the list still has to go, or entries of a unit that is gone
// would stay selectable.
void DeviceControllerTest::disconnectionEmptiesListsEvenWhenDropped()
{
    MosfetController* mosfet = controller->mosfetController();
    controller->onUpdateAvailableFirmware("mosfet", catalogue({"3.6", "3.5"}));
    QCOMPARE(listSize(mosfet->firmwareList()), 2);
    // The spies are created after the catalogue has arrived, so the one list change counted below
    // is the clearing.
    QSignalSpy listChanged(mosfet, &MosfetController::firmwareListChanged);
    QSignalSpy statuses(controller.get(), &DeviceController::deviceStatusChanged);
    controller->onUpdateDeviceStatus("mosfet", "disconnected");
    QCOMPARE(statuses.count(), 0);
    QCOMPARE(listChanged.count(), 1);
    QCOMPARE(listSize(mosfet->firmwareList()), 0);

    controller->onUpdateAvailableFirmware("cordex", catalogue({"1.2"}));
    controller->onUpdateAvailableFirmware("wavlet", catalogue({"2.2"}));
    // An interruption empties the adapter's list just as a disconnection does, and leaves the list
    // of the other adapter alone.
    controller->onUpdateDeviceStatus("cordex", "connection_interrupted");
    QCOMPARE(listSize(controller->cordexController()->firmwareList()), 0);
    QCOMPARE(listSize(controller->wavletController()->firmwareList()), 1);
    controller->onUpdateDeviceStatus("wavlet", "disconnected");
    QCOMPARE(listSize(controller->wavletController()->firmwareList()), 0);
}

void DeviceControllerTest::cataloguesReachTheirController()
{
    CordexController* cordex = controller->cordexController();
    QSignalSpy available(cordex, &CordexController::availableFirmwareChanged);
    // The cloud client's signal is connected to the controller.
    emit f->network.updateAvailableFirmware("cordex", catalogue({"1.1", "1.3"}));
    // The catalogue came in ascending order, so getting "1.3" at index 0 shows that the list was
    // sorted newest first.
    QCOMPARE(controller->cordexController()->getSelectedFirmwareVersion(0), QString("1.3"));
    QCOMPARE(available.count(), 1);
    // A new catalogue replaces the list; an empty one leaves it empty without "available".
    emit f->network.updateAvailableFirmware("cordex", catalogue({"1.4"}));
    // One entry, not three: the two earlier versions were replaced and not added to.
    QCOMPARE(listSize(cordex->firmwareList()), 1);
    emit f->network.updateAvailableFirmware("cordex", QJsonArray());
    QCOMPARE(listSize(cordex->firmwareList()), 0);
    // Two filled catalogues gave two signals; the empty one emptied the list without a third.
    QCOMPARE(available.count(), 2);

    // Catalogues for names without a list here must not end up in another controller. The counts
    // cannot be negative, so a sum of 0 means that none of the three lists changed.
    QSignalSpy mosfetLists(controller->mosfetController(), &MosfetController::firmwareListChanged);
    QSignalSpy cordexLists(cordex, &CordexController::firmwareListChanged);
    QSignalSpy wavletLists(controller->wavletController(), &WavletController::firmwareListChanged);
    controller->onUpdateAvailableFirmware("tallo", catalogue({"1.0"}));
    controller->onUpdateAvailableFirmware("orvbt", catalogue({"1.0"}));
    QCOMPARE(mosfetLists.count() + cordexLists.count() + wavletLists.count(), 0);
}

// A list survives while the upload is in progress and is emptied once the upload ends, after
// "failure" as well as after "success". Upload statuses from the wired manager, the Bluetooth
// manager and the cloud client come out of the same controller signal.
void DeviceControllerTest::uploadEndEmptiesTheList()
{
    QSignalSpy uploads(controller.get(), &DeviceController::firmwareUploadStatusChanged);
    controller->onUpdateAvailableFirmware("mosfet", catalogue({"3.6"}));
    emit f->wired->updateFirmwareUploadStatus("mosfet", "in_progress");
    QCOMPARE(listSize(controller->mosfetController()->firmwareList()), 1);
    emit f->wired->updateFirmwareUploadStatus("mosfet", "in_progress");
    emit f->wired->updateFirmwareUploadStatus("mosfet", "success");
    QCOMPARE(listSize(controller->mosfetController()->firmwareList()), 0);
    QCOMPARE(uploads.count(), 3); // never de-duplicated

    controller->onUpdateAvailableFirmware("wavlet", catalogue({"2.1"}));
    emit ble->updateFirmwareUploadStatus("wavlet", "failure");
    QCOMPARE(listSize(controller->wavletController()->firmwareList()), 0);
    emit f->network.updateFirmwareUploadStatus("orvbt", "success");
    // Three from the wired manager plus one each from the Bluetooth manager and the cloud client.
    QCOMPARE(uploads.count(), 5);
    QCOMPARE(uploads.last(), (QList<QVariant>{"orvbt", "success"}));
}

// The flags are set in the device manager and no signal is emitted, so these answers have to be
// read from the current state at each call and cannot come from a copy taken earlier.
void DeviceControllerTest::linkQueries()
{
    QCOMPARE(controller->linkType(), QString("none"));
    QVERIFY(!controller->isLinkConnected());
    f->devices.wavletBleDevice().connected = true;
    QCOMPARE(controller->linkType(), QString("wavlet"));
    QVERIFY(controller->isBleDeviceConnected());
    f->devices.cordex().connected = true;
    // Both adapters are connected at this point, and the wired one takes precedence over the
    // Bluetooth one.
    QCOMPARE(controller->linkType(), QString("cordex"));
    QVERIFY(controller->isLinkConnected());
    // A connected adapter does not imply a unit behind it; detection turns true only once a unit
    // is selected and connected.
    QVERIFY(!controller->isMosfetDetected());
    startPreview("pelvar", "v3", "expert");
    QVERIFY(controller->isMosfetDetected());
    QVERIFY(controller->isMosfetVirtual());
    QVERIFY(controller->cordexController()->isMosfetVirtual());
    QVERIFY(controller->cordexController()->isMosfetConnected());
}

void DeviceControllerTest::linkSignalsReachThePages()
{
    QSignalSpy settings(controller.get(), &DeviceController::settingsDataChanged);
    QSignalSpy sensors(controller.get(), &DeviceController::sensorsDataChanged);
    QSignalSpy statuses(controller.get(), &DeviceController::deviceStatusChanged);
    QSignalSpy lock(controller.get(), &DeviceController::regionalLockChangeNotification);
    emit f->wired->updateSettingsData("user_action:profile", "");
    // The same answer is sent twice on purpose: settings answers are not de-duplicated as statuses
    // are, because two saves can have the same reason and each page request needs its reply.
    emit f->wired->updateSettingsData("user_action:profile", "");
    emit f->wired->updateSensorsData(QVariantMap{{"adc_temp", 512}});
    emit f->wired->updateDeviceStatus("mosfet", "recognizing");
    emit ble->updateDeviceStatus("orvbt", "connected");
    emit ble->updateSensorsData(QVariantMap{{"adc_trig", 3}});
    emit f->network.regionalLockChangeNotification(true);
    QCOMPARE(settings.count(), 2);
    QCOMPARE(settings.first(), (QList<QVariant>{"user_action:profile", ""}));
    QCOMPARE(sensors.count(), 2);
    // Outer first() is the earliest emission, inner first() its first argument, so this reads the
    // wired manager's map and not the Bluetooth one sent later.
    QCOMPARE(sensors.first().first().toMap().value("adc_temp").toInt(), 512);
    QCOMPARE(statuses.count(), 2);
    QCOMPARE(lock.count(), 1);
    QCOMPARE(lock.first().first().toBool(), true);
}

// Changes queued with setSetting reach the image of the preview as one change set, in call
// order, with one request to save.
void DeviceControllerTest::previewSettingsAreQueuedAndSaved()
{
    Mosfet* unit = startPreview("orvik", "v3", "expert");
    MosfetController* mosfet = controller->mosfetController();
    QSignalSpy saves(mosfet, &MosfetController::saveSettings);
    const int brake = int(SettingsList::Name::ACTIVE_BRAKE_POWER);
    // The original value is read before anything is queued, so both queued values differ from it
    // and from each other, and the final reading tells which of them won.
    const int original = mosfet->getSetting(brake);
    mosfet->setSetting(brake, original + 1);
    mosfet->setSetting(brake, original + 2);
    // Queuing alone asks for nothing; the request comes with updateSettings.
    QCOMPARE(saves.count(), 0);
    mosfet->updateSettings("user_action:active_brake");
    QCOMPARE(saves.count(), 1);
    QCOMPARE(mosfet->getSetting(brake), original + 2);
    // Two changes of the same setting are both kept and applied in call order, so the later one,
    // original + 2, is what remains.
    QCOMPARE(unit->eeprom.lastChangeSet.settings.size(), 2);
    QCOMPARE(unit->eeprom.lastChangeSet.reason, QString("user_action:active_brake"));
    QCOMPARE(mosfet->pendingSettingCount(), 0);

    // A save asked for while a save run is under way is taken by that run.
    unit->eeprom.saving = true;
    // The last argument is the profile: value 3 goes to profile 2, and is read back from there
    // below.
    mosfet->setSetting(int(SettingsList::Name::TRIGGER_SENSITIVITY), 3, 2);
    mosfet->updateSettings("user_action:trigger");
    // The count stays at 1 because the run under way picks the change up, yet the new value can
    // already be read.
    QCOMPARE(saves.count(), 1);
    QCOMPARE(mosfet->getProfilableSetting(int(SettingsList::Name::TRIGGER_SENSITIVITY), 2), 3);

    // Nothing pending: no save, no answer.
    unit->eeprom.saving = false;
    mosfet->updateSettings("user_action:trigger");
    QCOMPARE(saves.count(), 1);
}

// A "restore" needs no queued change: it puts the earlier value back and asks for a save of its
// own, so two saves are counted, one for the change and one for the restore.
void DeviceControllerTest::restoreAsksForASave()
{
    startPreview("pelvar", "v2", "basic");
    MosfetController* mosfet = controller->mosfetController();
    QSignalSpy saves(mosfet, &MosfetController::saveSettings);
    const int cells = int(SettingsList::Name::BATTERY_CELLS);
    const int original = mosfet->getSetting(cells);
    // Chooses between 2 and 3 so that the new value always differs from the original; writing the
    // same value would make the restore impossible to observe.
    mosfet->setSetting(cells, original == 2 ? 3 : 2);
    mosfet->updateSettings("user_action:battery");
    QVERIFY(mosfet->getSetting(cells) != original);
    // While this flag is set, a save is left to the run under way and no request is made, so it is
    // cleared before the restore is counted.
    f->devices.currentMosfet()->eeprom.saving = false;
    mosfet->updateSettings("restore");
    QCOMPARE(saves.count(), 2);
    QCOMPARE(mosfet->getSetting(cells), original);
}

// A preview has no device to wait for: the answer has been emitted and the saving flag cleared by
// the time updateSettings returns, which is why there is no waiting here.
void DeviceControllerTest::previewSaveIsAnswered()
{
    startPreview("orvik", "v2", "expert");
    QSignalSpy answers(controller.get(), &DeviceController::settingsDataChanged);
    controller->mosfetController()->setSetting(int(SettingsList::Name::BURST_VALUE), 4);
    controller->mosfetController()->updateSettings("user_action:burst_mode");
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.first(), (QList<QVariant>{"user_action:burst_mode", ""}));
    QVERIFY(!f->devices.currentMosfet()->eeprom.saving);
}

// The pages call these while no unit is selected (popups load without one).
void DeviceControllerTest::noUnitGivesNeutralAnswers()
{
    // Each getter has to return a fixed fallback and each command has to do nothing. The two spies
    // prove the second part, by showing that neither a save nor a cloud request left the
    // controller.
    MosfetController* mosfet = controller->mosfetController();
    QSignalSpy saves(mosfet, &MosfetController::saveSettings);
    QSignalSpy requests(&f->network, &DeviceNetworkManager::networkCommunicationRequest);
    const int name = int(SettingsList::Name::TRIGGER_MODE);
    QCOMPARE(mosfet->firmwareEdition(), QString("unknown"));
    QCOMPARE(mosfet->firmwareType(), QString("unknown"));
    QCOMPARE(mosfet->fullName(), QString("unknown_device"));
    QCOMPARE(mosfet->type(), QString("unknown_device"));
    QCOMPARE(mosfet->variant(), QString("unknown"));
    QCOMPARE(mosfet->version("-"), QString("n/a"));
    QCOMPARE(mosfet->firmwareVersion("%1 beta %2"), QString("n/a"));
    QCOMPARE(mosfet->serialNumber(), QString("n/a"));
    QVERIFY(!mosfet->isConnected() && !mosfet->isDetected() && !mosfet->isInBootloader());
    QVERIFY(!mosfet->hasProgram() && !mosfet->isLocked() && !mosfet->isVirtual());
    QVERIFY(!mosfet->isSupported() && !mosfet->hasExpertEepromStructure());
    QVERIFY(!mosfet->isFirmwareUpdateAvailable() && !mosfet->hasFirmwareTALLOReadySupport("3.6"));
    QCOMPARE(mosfet->getSetting(name), 0);
    QCOMPARE(mosfet->getProfilableSetting(name, 2), 0);
    QCOMPARE(mosfet->getProfileSetting(name), QList<int>());
    QVERIFY(!mosfet->isSettingProfiled(name));
    QCOMPARE(mosfet->getSensorData("adc_temp"), qint16(0));
    // With nothing to upload the progress is 1.0, not 0, so it reads as finished, while the time
    // estimate has no value to give.
    QCOMPARE(mosfet->getFirmwareUploadProgress(), 1.0);
    QCOMPARE(mosfet->getFirmwareUploadEstimatedTime("%1", "<1"), QString("n/a"));
    mosfet->setRestoreDefaultSettingsData({1, 2});
    mosfet->updateProfile(2);
    mosfet->setSetting(name, 1);
    mosfet->updateSettings("user_action:trigger");
    mosfet->updateSettings("restore");
    mosfet->sendUserReport("hello");
    mosfet->sendRegionalLockChangeRequest();
    QCOMPARE(saves.count(), 0);
    QCOMPARE(requests.count(), 0);
    // Nothing may stay queued either, or it could be written into the next unit selected.
    QCOMPARE(mosfet->pendingSettingCount(), 0);

    // Identifiers outside the settings are not read or queued either.
    startPreview("orvik", "v3", "expert");
    // A unit is present now, so the 0 comes from the identifier being out of range and not from
    // the missing unit.
    QCOMPARE(mosfet->getSetting(100), 0);
    QCOMPARE(mosfet->getSetting(-1), 0);
    mosfet->setSetting(250, 1);
    QCOMPARE(mosfet->pendingSettingCount(), 0);
}

// A change made in a preview (or for one unit) is not written into the unit that follows.
void DeviceControllerTest::pendingChangesDoNotFollowAnotherUnit()
{
    MosfetController* mosfet = controller->mosfetController();
    QSignalSpy saves(mosfet, &MosfetController::saveSettings);
    const int burst = int(SettingsList::Name::BURST_VALUE);

    startPreview("orvik", "v3", "expert");
    mosfet->setSetting(burst, 5);
    // The status arrives through the wired manager's signal with the forced flag set, and drops
    // the queued change before another unit is selected.
    emit f->wired->updateDeviceStatus("mosfet", "disconnect_preview", true);
    QCOMPARE(mosfet->pendingSettingCount(), 0);
    Mosfet* unit = startPreview("orvik", "v3", "expert");
    // Marks the unit as a real one. A leftover change would then be looked for in the pending
    // change sets, whereas the preview further down is checked through its last change set.
    unit->virtualUnit = false;
    mosfet->updateSettings("user_action:burst_mode");
    QCOMPARE(saves.count(), 0);
    QVERIFY(unit->eeprom.pendingChangeSets.isEmpty());

    // Also when the current unit changes without a status in between.
    mosfet->setSetting(burst, 5);
    // Goes from the Orvik to the Pelvar kind without any status, so the controller has to notice
    // by itself that the queued change belongs to another unit.
    Mosfet* other = startPreview("pelvar", "v3", "expert");
    mosfet->updateSettings("user_action:burst_mode");
    QCOMPARE(saves.count(), 0);
    QVERIFY(other->eeprom.lastChangeSet.settings.isEmpty());

    // A dropped status ("disconnected" twice) still drops the changes.
    mosfet->setSetting(burst, 5);
    controller->onUpdateDeviceStatus("mosfet", "disconnected");
    QCOMPARE(mosfet->pendingSettingCount(), 0);
}

// Both reports leave through the same request signal, in call order, and the r_rt item of the
// query tells them apart: 3 for the user's text and 4 for the regional lock.
void DeviceControllerTest::reportsGoToTheCloudClient()
{
    startPreview("orvik", "v2", "basic");
    QSignalSpy requests(&f->network, &DeviceNetworkManager::networkCommunicationRequest);
    controller->mosfetController()->sendUserReport("trigger feels late");
    controller->mosfetController()->sendRegionalLockChangeRequest();
    QCOMPARE(requests.count(), 2);
    // If the argument did not hold a Post, value would return a default one and the query
    // comparison below would fail.
    const Post user = requests.at(0).first().value<Post>();
    const Post lock = requests.at(1).first().value<Post>();
    QCOMPARE(user.query.queryItemValue("r_rt"), QString("3"));
    QCOMPARE(lock.query.queryItemValue("r_rt"), QString("4"));
}

// Runs without a GUI application. The moc file has to be included after the class because a
// Q_OBJECT class declared in a .cpp file has no header for moc to work from.
QTEST_GUILESS_MAIN(DeviceControllerTest)
#include "tst_devicecontroller.moc"
