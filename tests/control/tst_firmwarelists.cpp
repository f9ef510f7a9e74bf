/*
 * Checks how the unit and adapter controllers turn a firmware catalogue into lists, decide whether
 * an update is offered, estimate upload times and average temperatures. Each test creates a local
 * device manager, sets its records directly and builds the controllers on it, so no link or event
 * loop is needed. Catalogues are JSON arrays made by the helpers below and handed to
 * updateAvailableFirmware, and the lists are read back through the properties of their items. The
 * manager is declared before the controllers, so it outlives them. Some tests change one condition
 * after another on the same objects, which makes the order of their checks matter.
 */
#include "cordexcontroller.h"
#include "devicemanager.h"
#include "mosfetcontroller.h"
#include "orvbtcontroller.h"
#include "wavletcontroller.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Builds one catalogue element and leaves out what is not given: a negative list version adds no
// "version" key and a null changelog adds no changelog key. A list version of 0 is written, so
// "absent" and 0 can be tested separately. The changelog is stored as Base64 of its UTF-8 bytes.
QJsonObject entry(const QString& version, int listVersion = -1, const QString& changelog = {})
{
    QJsonObject object{{"firmware_version", version}};
    if (listVersion >= 0)
        object.insert("version", listVersion);
    if (!changelog.isNull())
        object.insert("firmware_changelog", QString::fromLatin1(changelog.toUtf8().toBase64()));
    return object;
}

// Gives the same list version to all entries. With 2 they go to the unit's tallo-ready list, with
// the default to its standard list.
QJsonArray catalogue(const QStringList& versions, int listVersion = -1)
{
    QJsonArray array;
    for (const QString& v : versions)
        array.append(entry(v, listVersion));
    return array;
}

// Reads the items by property name, so it works for the list of any of the controllers. The text
// is the display form: "4.0-02" comes back as "4.0 beta 02".
QStringList versionsOf(const QVariant& list)
{
    QStringList texts;
    for (QObject* item : list.value<QList<QObject*>>())
        texts << item->property("versionString").toString();
    return texts;
}

// Makes a connected unit of the given kind with the given program version. The kind is selected
// first because currentMosfet depends on it. The unit stays with the device manager.
Mosfet* selectUnit(DeviceManager& devices, int kind, const QString& installed, bool boot = false)
{
    devices.selectMosfet(kind);
    Mosfet* unit = devices.currentMosfet();
    unit->firmwareInfo.program = FirmwareVersion(installed);
    unit->inBootloader = boot;
    unit->connected = true;
    return unit;
}

// Leaves an active upload with half its blocks still pending: for 100 blocks 50 are dropped, so
// the progress is 0.5. The time per block is not set here; an estimate needs the caller to set it.
void halfUploaded(FirmwareUpload& upload, int blocks)
{
    upload.setBlocks(QList<QByteArray>(QVector<QByteArray>(blocks, QByteArray(128, 0)).toList()));
    for (int i = 0; i < blocks / 2; ++i)
        upload.dropFirstPending();
    upload.active = true;
}
} // namespace

// Catalogue handling, update availability, version rules, upload estimates and the
// temperature window of the controllers, read from a real device manager.
class FirmwareListsTest : public QObject
{
    Q_OBJECT
private slots:
    void listIsOrderedNewestFirst_data();
    void listIsOrderedNewestFirst();
    void catalogueElementsAreFiltered();
    void changelogsAndInstalledMark();
    void emptyCatalogueSignals();
    void unitUpdateAvailability_data();
    void unitUpdateAvailability();
    void zevV2Availability_data();
    void zevV2Availability();
    void versionRules_data();
    void versionRules();
    void adapterUpdateAvailability();
    void selectedVersions();
    void uploadEstimates();
    void orvBtQueries();
    void temperatureWindow();
};

void FirmwareListsTest::listIsOrderedNewestFirst_data()
{
    QTest::addColumn<QStringList>("delivered");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("installed"); // below the newest entry only
    QTest::newRow("newest first") << QStringList{"3.6", "3.5", "3.4"}
                                  << QStringList{"3.6", "3.5", "3.4"} << "3.5";
    QTest::newRow("mixed") << QStringList{"3.4", "3.6", "3.5"} << QStringList{"3.6", "3.5", "3.4"}
                           << "3.5";
    QTest::newRow("ascending") << QStringList{"3.4", "3.5", "3.6"}
                               << QStringList{"3.6", "3.5", "3.4"} << "3.5";
    // A release ranks above its own pre-releases, and pre-releases rank by number, so 4.0 comes
    // before 4.0-02 and 4.0-01. The installed 4.0-02 is therefore still offered 4.0.
    QTest::newRow("pre-releases") << QStringList{"3.5-01", "4.0-01", "3.6", "4.0", "4.0-02"}
                                  << QStringList{"4.0", "4.0 beta 02", "4.0 beta 01", "3.6",
                                                 "3.5 beta 01"}
                                  << "4.0-02";
    // Equal versions are not merged: 3.5 is delivered twice and listed twice.
    QTest::newRow("duplicates stay")
        << QStringList{"3.5", "3.6", "3.5"} << QStringList{"3.6", "3.5", "3.5"} << "3.5";
}

// Every list, whatever order the catalogue arrives in, starts with its newest version, and the
// availability test compares with that one.
void FirmwareListsTest::listIsOrderedNewestFirst()
{
    QFETCH(QStringList, delivered);
    QFETCH(QStringList, listed);
    QFETCH(QString, installed);
    DeviceManager devices;
    selectUnit(devices, MosfetKind::Orvik, installed);
    MosfetController mosfet(&devices);
    mosfet.updateAvailableFirmware(catalogue(delivered));
    QCOMPARE(versionsOf(mosfet.firmwareList()), listed);
    QVERIFY(mosfet.isFirmwareUpdateAvailable());

    // These four values are what the adapter needs before it is offered anything;
    // adapterUpdateAvailability takes them away one at a time.
    devices.cordex().connected = true;
    devices.cordex().inBootloader = false;
    devices.cordex().firmwareInfo.edition = FirmwareEdition::Basic;
    devices.cordex().firmwareInfo.program = FirmwareVersion(installed);
    CordexController cordex(&devices);
    cordex.updateAvailableFirmware(catalogue(delivered));
    QCOMPARE(versionsOf(cordex.firmwareList()), listed);
    QVERIFY(cordex.isFirmwareUpdateAvailable());

    // Only the order is checked here, because no Bluetooth device is connected and an update would
    // not be offered.
    WavletController wavlet(&devices);
    wavlet.updateAvailableFirmware(catalogue(delivered));
    QCOMPARE(versionsOf(wavlet.firmwareList()), listed);
}

void FirmwareListsTest::catalogueElementsAreFiltered()
{
    // Seven of the thirteen elements carry a usable version. Dropped are the bare number, the
    // object without a version, "3.5-1" with its one-digit pre-release, the plain text, "03.1"
    // with its leading zero, and the numeric 3.7. For the unit, "version" then picks the list: 2
    // means tallo-ready, 4 means neither list, and 0, 1, 3, a missing key or the text "two" mean
    // the standard one.
    QJsonArray array{entry("3.1"),
                     QJsonValue(7),
                     QJsonObject{{"firmware_changelog", "eA=="}},
                     entry("3.5-1"),
                     entry("no version"),
                     entry("03.1"),
                     QJsonObject{{"firmware_version", 3.7}},
                     entry("3.2", 0),
                     entry("3.3", 1),
                     entry("3.4", 3),
                     entry("3.8", 2),
                     entry("3.9", 4),
                     QJsonObject{{"firmware_version", "3.0"}, {"version", "two"}}};
    DeviceManager devices;
    // No unit is selected, so the lists are filled from the catalogue alone.
    MosfetController mosfet(&devices);
    mosfet.updateAvailableFirmware(array);
    // A version given as a number (3.7) is no version in any list.
    QCOMPARE(versionsOf(mosfet.firmwareList()),
             QStringList({"3.4", "3.3", "3.2", "3.1", "3.0"}));
    QCOMPARE(versionsOf(mosfet.talloReadyFirmwareList()), QStringList{"3.8"});

    // The adapters keep one list and never read "version".
    const QStringList adapterList{"3.9", "3.8", "3.4", "3.3", "3.2", "3.1", "3.0"};
    // Since "version" is ignored here, 3.8 and 3.9 join the other five entries.
    CordexController cordex(&devices);
    cordex.updateAvailableFirmware(array);
    QCOMPARE(versionsOf(cordex.firmwareList()), adapterList);
    WavletController wavlet(&devices);
    wavlet.updateAvailableFirmware(array);
    QCOMPARE(versionsOf(wavlet.firmwareList()), adapterList);
}

void FirmwareListsTest::changelogsAndInstalledMark()
{
    // The dash is outside ASCII, so this changelog survives only if it is decoded as UTF-8. The
    // second one holds a zero byte, and its length of 10 is passed explicitly because the
    // constructor would otherwise stop at that byte.
    QJsonArray array{entry("3.6", -1, QString::fromUtf8("Schnellere Kalibrierung – ok")),
                     QJsonObject{{"firmware_version", "3.5"},
                                 {"firmware_changelog",
                                  QString::fromLatin1(QByteArray("cut\0hidden", 10).toBase64())}},
                     entry("3.4")};
    DeviceManager devices;
    selectUnit(devices, MosfetKind::Pelvar, "3.5");
    MosfetController mosfet(&devices);
    mosfet.updateAvailableFirmware(array);
    const QList<QObject*> items = mosfet.firmwareList().value<QList<QObject*>>();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0)->property("changelog").toString(),
             QString::fromUtf8("Schnellere Kalibrierung – ok"));
    // The text ends at the zero byte, so "hidden" does not appear.
    QCOMPARE(items.at(1)->property("changelog").toString(), QString("cut"));
    QCOMPARE(items.at(2)->property("changelog").toString(), QString());
    QCOMPARE(items.at(1)->property("installationState").toBool(), true);
    QCOMPARE(items.at(0)->property("installationState").toBool(), false);

    // In its bootloader the unit has no installed entry and is offered nothing.
    devices.currentMosfet()->inBootloader = true;
    // The list is emptied and delivered again so that its items are created with the bootloader
    // flag already set. The item pointers fetched above are not used after this.
    mosfet.clearFirmwareList();
    mosfet.updateAvailableFirmware(array);
    for (QObject* item : mosfet.firmwareList().value<QList<QObject*>>())
        QVERIFY(!item->property("installationState").toBool());
    QVERIFY(!mosfet.isFirmwareUpdateAvailable());
}

// An empty catalogue signals something only if there was a list to empty. The first call finds
// nothing and stays silent, while the last one removes an entry and emits both signals, unlike the
// adapter's controller, which does not announce availability for an empty catalogue.
void FirmwareListsTest::emptyCatalogueSignals()
{
    DeviceManager devices;
    MosfetController mosfet(&devices);
    QSignalSpy listChanged(&mosfet, &MosfetController::firmwareListChanged);
    QSignalSpy available(&mosfet, &MosfetController::availableFirmwareChanged);
    mosfet.updateAvailableFirmware({});
    QCOMPARE(listChanged.count(), 0);
    QCOMPARE(available.count(), 0);
    // The single entry goes to the tallo-ready list, so that list alone is enough to cause both
    // signals.
    mosfet.updateAvailableFirmware(catalogue({"3.5"}, 2));
    QCOMPARE(listChanged.count(), 1);
    QCOMPARE(available.count(), 1);
    mosfet.updateAvailableFirmware({});
    QCOMPARE(versionsOf(mosfet.talloReadyFirmwareList()), QStringList());
    QCOMPARE(listChanged.count(), 2);
    QCOMPARE(available.count(), 2);
}

void FirmwareListsTest::unitUpdateAvailability_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<bool>("bootloader");
    QTest::addColumn<QStringList>("standard");
    QTest::addColumn<QStringList>("talloReady");
    QTest::addColumn<bool>("available");
    const int pelvar = MosfetKind::Pelvar;
    const int orvik = MosfetKind::Orvik;
    // The newest tallo-ready version, 3.6, is above the installed 3.5-01. The standard list is
    // empty, so the offer can only come from the other one.
    QTest::newRow("pelvar tallo-ready range uses its list")
        << pelvar << "3.5-01" << false << QStringList() << QStringList{"3.6", "3.5-01"} << true;
    // The standard 4.1 would be newer, but in this range only the tallo-ready list counts, and its
    // 3.6 equals the installed version.
    QTest::newRow("pelvar tallo-ready range ignores the standard list")
        << pelvar << "3.6" << false << QStringList{"4.1"} << QStringList{"3.6"} << false;
    // From 4.0 on the roles are reversed: the tallo-ready 4.5 is ignored and the standard 4.0 is
    // not newer than the installed one.
    QTest::newRow("pelvar 4.0 uses the standard list")
        << pelvar << "4.0" << false << QStringList{"4.0"} << QStringList{"4.5"} << false;
    // The range rule is tied to the kind: an Orvik unit with the same 3.6 looks at the standard
    // list and is offered 3.7.
    QTest::newRow("orvik in the range uses the standard list")
        << orvik << "3.6" << false << QStringList{"3.7"} << QStringList() << true;
    QTest::newRow("release above its pre-release")
        << orvik << "4.0-01" << false << QStringList{"4.0"} << QStringList() << true;
    QTest::newRow("up to date") << orvik << "4.0" << false << QStringList{"4.0", "3.9"}
                                << QStringList() << false;
    QTest::newRow("empty list") << orvik << "3.0" << false << QStringList() << QStringList()
                                << false;
    // The list does hold a newer version, so the refusal comes from the bootloader flag alone.
    QTest::newRow("bootloader") << orvik << "3.0" << true << QStringList{"4.0"} << QStringList()
                                << false;
}

void FirmwareListsTest::unitUpdateAvailability()
{
    QFETCH(int, kind);
    QFETCH(QString, installed);
    QFETCH(bool, bootloader);
    QFETCH(QStringList, standard);
    QFETCH(QStringList, talloReady);
    QFETCH(bool, available);
    DeviceManager devices;
    selectUnit(devices, kind, installed, bootloader);
    MosfetController mosfet(&devices);
    // Both lists travel in one array, as the controller expects; the entries added in the loop
    // carry list version 2, which is what separates them again.
    QJsonArray array = catalogue(standard);
    for (const QJsonValue& v : catalogue(talloReady, 2))
        array.append(v);
    mosfet.updateAvailableFirmware(array);
    QCOMPARE(mosfet.isFirmwareUpdateAvailable(), available);
}

// The two lists have different thresholds. In the standard list the pre-release 4.0-01 is enough,
// while the tallo-ready list needs the release 4.0, so the same 4.0-01 gives true in the first row
// and false in the second.
void FirmwareListsTest::zevV2Availability_data()
{
    QTest::addColumn<QStringList>("standard");
    QTest::addColumn<QStringList>("talloReady");
    QTest::addColumn<bool>("available");
    QTest::newRow("standard 4.0-01") << QStringList{"4.0-01"} << QStringList() << true;
    QTest::newRow("tallo-ready 4.0-01") << QStringList() << QStringList{"4.0-01"} << false;
    QTest::newRow("tallo-ready 4.0") << QStringList() << QStringList{"4.0"} << true;
    QTest::newRow("older only") << QStringList{"3.9"} << QStringList{"3.9-05"} << false;
    QTest::newRow("empty") << QStringList() << QStringList() << false;
}

// No unit is selected: the answer depends on the catalogue and not on an installed version.
void FirmwareListsTest::zevV2Availability()
{
    QFETCH(QStringList, standard);
    QFETCH(QStringList, talloReady);
    QFETCH(bool, available);
    DeviceManager devices;
    MosfetController mosfet(&devices);
    QJsonArray array = catalogue(standard);
    for (const QJsonValue& v : catalogue(talloReady, 2))
        array.append(v);
    mosfet.updateAvailableFirmware(array);
    QCOMPARE(mosfet.isZEVv2FirmwareUpdateAvailable(), available);
}

void FirmwareListsTest::versionRules_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("rules"); // customTrigger zev talloReadyFw, each 0 or 1
    // The first two rows sit on either side of a limit: custom trigger support is missing at
    // 3.1-01 and present at 3.1-02.
    QTest::newRow("pelvar 3.1-01") << int(MosfetKind::Pelvar) << 0 << "3.1-01"
                                   << "000";
    QTest::newRow("pelvar 3.1-02") << int(MosfetKind::Pelvar) << 1 << "3.1-02"
                                   << "100";
    QTest::newRow("pelvar 3.5") << int(MosfetKind::Pelvar) << 0 << "3.5"
                                << "101";
    // At 4.0-01 a Pelvar unit gains the second rule and loses the third, so the pre-release
    // already counts as part of the 4.0 range.
    QTest::newRow("pelvar 4.0-01") << int(MosfetKind::Pelvar) << 0 << "4.0-01"
                                   << "110";
    // For an Orvik unit the dedicated firmware range already includes 3.5-01, but there is no
    // custom trigger support.
    QTest::newRow("orvik 3.5-01") << int(MosfetKind::Orvik) << 0 << "3.5-01"
                                  << "001";
    QTest::newRow("orvik 3.4") << int(MosfetKind::Orvik) << 0 << "3.4"
                               << "000";
    QTest::newRow("kestro 4.2") << int(MosfetKind::Kestro) << 0 << "4.2"
                                << "010";
}

void FirmwareListsTest::versionRules()
{
    QFETCH(int, kind);
    QFETCH(int, variant);
    QFETCH(QString, installed);
    QFETCH(QString, rules);
    DeviceManager devices;
    selectUnit(devices, kind, installed)->variant = variant;
    MosfetController mosfet(&devices);
    QCOMPARE(mosfet.isCustomTriggerSupported(), rules.at(0) == '1');
    QCOMPARE(mosfet.isZEVv2(), rules.at(1) == '1');
    QCOMPARE(mosfet.hasDedicatedTALLOReadyFirmware(), rules.at(2) == '1');
    // The bootloader switches these two rules off whatever the version is, so the check holds for
    // each row, including those that expected 1.
    devices.currentMosfet()->inBootloader = true;
    QVERIFY(!mosfet.isZEVv2());
    QVERIFY(!mosfet.hasDedicatedTALLOReadyFirmware());
}

// Starts from a state in which an update is offered and then changes one condition at a time, so
// each refusal has one cause. For the adapter, the Advanced edition is offered nothing although
// 1.3 is newer than 1.2, while Basic and Expert are.
void FirmwareListsTest::adapterUpdateAvailability()
{
    DeviceManager devices;
    Cordex& adapter = devices.cordex();
    adapter.connected = true;
    adapter.inBootloader = false;
    adapter.firmwareInfo.program = FirmwareVersion("1.2");
    adapter.firmwareInfo.edition = FirmwareEdition::Basic;
    CordexController cordex(&devices);
    cordex.updateAvailableFirmware(catalogue({"1.3"}));
    QVERIFY(cordex.isFirmwareUpdateAvailable());
    adapter.firmwareInfo.edition = FirmwareEdition::Advanced;
    QVERIFY(!cordex.isFirmwareUpdateAvailable());
    adapter.firmwareInfo.edition = FirmwareEdition::Expert;
    QVERIFY(cordex.isFirmwareUpdateAvailable());
    adapter.inBootloader = true;
    QVERIFY(!cordex.isFirmwareUpdateAvailable());
    // The bootloader flag is put back first, otherwise it would hide the effect of the lost
    // connection.
    adapter.inBootloader = false;
    adapter.connected = false;
    QVERIFY(!cordex.isFirmwareUpdateAvailable());

    WavletBleDevice& record = devices.wavletBleDevice();
    record.firmware.applicationVersion = FirmwareVersion("2.0");
    record.firmware.inBootloader = false;
    WavletController wavlet(&devices);
    wavlet.updateAvailableFirmware(catalogue({"2.1", "1.9"}));
    QVERIFY(!wavlet.isFirmwareUpdateAvailable()); // not connected
    devices.orvBtBleDevice().connected = true;
    QVERIFY(!wavlet.isFirmwareUpdateAvailable()); // another Bluetooth device is
    record.connected = true;
    QVERIFY(wavlet.isFirmwareUpdateAvailable());
    record.firmware.inBootloader = true;
    QVERIFY(!wavlet.isFirmwareUpdateAvailable());
}

void FirmwareListsTest::selectedVersions()
{
    DeviceManager devices;
    MosfetController mosfet(&devices);
    CordexController cordex(&devices);
    WavletController wavlet(&devices);
    // Nothing has been delivered yet, so even index 0 lies outside the list.
    QCOMPARE(wavlet.getSelectedFirmwareVersion(0), QString("n/a"));
    QCOMPARE(cordex.getSelectedFirmwareVersion(0), QString("n/a"));
    mosfet.updateAvailableFirmware(catalogue({"3.6-02", "3.5"}));
    // Without a format the version comes back as it was delivered; with one, %1 takes "3.6" and %2
    // the pre-release digits "02".
    QCOMPARE(mosfet.getSelectedFirmwareVersion("standard", 0), QString("3.6-02"));
    QCOMPARE(mosfet.getSelectedFirmwareVersion("standard", 0, "%1 beta %2"),
             QString("3.6 beta 02"));
    QCOMPARE(mosfet.getSelectedFirmwareVersion("standard", 1), QString("3.5"));
    // A known list that is empty and a list name that does not exist give the same answer.
    QCOMPARE(mosfet.getSelectedFirmwareVersion("talloReady", 0), QString("n/a"));
    QCOMPARE(mosfet.getSelectedFirmwareVersion("other", 0), QString("n/a"));
    // An index outside the list gives "n/a" rather than reading past it.
    QCOMPARE(mosfet.getSelectedFirmwareVersion("standard", 2), QString("n/a"));
    QCOMPARE(mosfet.getSelectedFirmwareVersion("standard", -1), QString("n/a"));
    cordex.updateAvailableFirmware(catalogue({"1.1"}));
    QCOMPARE(cordex.getSelectedFirmwareVersion(1), QString("n/a"));
}

void FirmwareListsTest::uploadEstimates()
{
    DeviceManager devices;
    Mosfet* unit = selectUnit(devices, MosfetKind::Orvik, "3.5");
    MosfetController mosfet(&devices);
    QCOMPARE(mosfet.getFirmwareUploadEstimatedTime("%1 min", "<1 min"), QString("n/a"));
    // 50 blocks are left. At 100 ms each that is 5 s, and the 25 s noted below include 20 s on top
    // for this kind of unit.
    halfUploaded(unit->firmwareUpload, 100);
    unit->firmwareUpload.msPerBlock = 100;
    QCOMPARE(mosfet.getFirmwareUploadProgress(), 0.5);
    QCOMPARE(mosfet.getFirmwareUploadEstimatedTime("%1 min", "<1 min"), QString("1 min")); // 25 s
    // The texts come from the caller, so empty ones give an empty result even though there is an
    // estimate.
    QCOMPARE(mosfet.getFirmwareUploadEstimatedTime("", ""), QString());
    // 50 blocks at 1000 ms plus 20 s make 70 s; minutes are rounded up, so this reads 2 and not 1.
    unit->firmwareUpload.msPerBlock = 1000; // 70 s
    QCOMPARE(mosfet.getFirmwareUploadEstimatedTime("%1 min", "<1 min"), QString("2 min"));

    // The controller is not rebuilt: it follows whichever unit is current, and the Orvik upload
    // above no longer counts.
    Mosfet* wavletUnit = selectUnit(devices, MosfetKind::Wavlet, "1.0");
    halfUploaded(wavletUnit->firmwareUpload, 100);
    wavletUnit->firmwareUpload.msPerBlock = 100; // 5 s, no offset
    QCOMPARE(mosfet.getFirmwareUploadEstimatedTime("%1 min", "<1 min"), QString("<1 min"));

    CordexController cordex(&devices);
    // 15 of 30 blocks are left, but until a time per block is known there is nothing to multiply,
    // so the answer is "n/a".
    halfUploaded(devices.cordex().firmwareUpload, 30);
    QCOMPARE(cordex.getFirmwareUploadEstimatedTime("%1 min", "<1 min"), QString("n/a"));
    devices.cordex().firmwareUpload.msPerBlock = 1000; // 15 + 5 s
    QCOMPARE(cordex.getFirmwareUploadEstimatedTime("%1 min", "<1 min"), QString("1 min"));
    // Together with the case before, this closes in on the limit for the short text: 20 s still
    // gives a minute, 18.5 s does not.
    devices.cordex().firmwareUpload.msPerBlock = 900; // 13.5 + 5 s
    QCOMPARE(cordex.getFirmwareUploadEstimatedTime("%1 min", "<1 min"), QString("<1 min"));

    WavletController wavlet(&devices);
    WavletFirmwareUpload& chunks = devices.wavletBleDevice().upload;
    // This upload keeps all chunks and a separate list of pending indexes, so 100 pending out of
    // 200 is a progress of 0.5.
    chunks.chunks = QVector<QByteArray>(200, QByteArray(128, 0)).toList();
    for (int i = 0; i < 100; ++i)
        chunks.pendingChunks.append(quint16(i));
    chunks.phase = WavletUploadPhase::Transfer;
    chunks.msPerChunk = 400; // 40 + 5 s
    QCOMPARE(wavlet.getFirmwareUploadProgress(), 0.5);
    // A time per chunk is already there, but it is not used until it is marked as measured.
    QCOMPARE(wavlet.getFirmwareUploadEstimatedTime("%1 min", "<1 min"), QString("n/a"));
    chunks.chunkIntervalMeasured = true;
    QCOMPARE(wavlet.getFirmwareUploadEstimatedTime("%1 min", "<1 min"), QString("1 min"));
    // Outside a transfer the progress is 1.0, even though 100 chunks are still listed as pending.
    chunks.phase = WavletUploadPhase::Idle;
    QCOMPARE(wavlet.getFirmwareUploadProgress(), 1.0);

    OrvBtController orvbt(&devices);
    OrvBtOtaUpload& ota = devices.orvBtBleDevice().upload;
    // Here the chunks already sent are counted, not those pending: 100 of 400 gives 0.25.
    ota.chunkCount = 400;
    ota.chunksSent = 100;
    ota.state = OrvBtOtaState::OtaTransfer;
    ota.msPerChunk = 50;
    ota.intervalMeasured = true; // 300 chunks left at 50 ms: 15 s
    QCOMPARE(orvbt.getFirmwareUploadProgress(), 0.25);
    QCOMPARE(orvbt.getFirmwareUploadEstimatedTime("%1 min", "<1 min"), QString("1 min"));
    orvbt.resetFirmwareUploadProgress();
    QCOMPARE(orvbt.getFirmwareUploadEstimatedTime("%1 min", "<1 min"), QString("n/a"));
}

// The answers depend on the connection and on the bootloader flag, not just on the stored record:
// the edition stays "unknown" until the device is connected, and the version turns to "n/a" in the
// bootloader.
void FirmwareListsTest::orvBtQueries()
{
    DeviceManager devices;
    OrvBtController orvbt(&devices);
    OrvBtBleDevice& record = devices.orvBtBleDevice();
    record.firmware.edition = FirmwareEdition::Advanced;
    QCOMPARE(orvbt.firmwareEdition(), QString("unknown"));
    record.connected = true;
    QCOMPARE(orvbt.firmwareEdition(), QString("advanced"));
    record.firmware.applicationVersion = FirmwareVersion("2.3-04");
    QCOMPARE(orvbt.version("%1 beta %2"), QString("2.3 beta 04"));
    record.firmware.inBootloader = true;
    QCOMPARE(orvbt.version("-"), QString("n/a"));
    // No catalogue is delivered in this test, so the list is empty and index 0 is already out of
    // range.
    QCOMPARE(orvbt.getAvailableFirmwareListCount(), 0);
    QCOMPARE(orvbt.getAvailableFirmwareVersion(0, "-"), QString("n/a"));
    QCOMPARE(orvbt.getAvailableFirmwareChangelog(0), QString("n/a"));
    QCOMPARE(orvbt.getAvailableNewFirmwareVersion("-"), QString("n/a"));
    QCOMPARE(orvbt.fullName(), QString("orvbt_v2"));
    QCOMPARE(orvbt.type(), QString("orvik"));
}

void FirmwareListsTest::temperatureWindow()
{
    DeviceManager devices;
    MosfetController mosfet(&devices);
    // Results are cut to whole degrees, so 12.5 reads as 12.
    QCOMPARE(mosfet.averageTemperature("get_min", 12.5), 12.0); // empty window answers t
    QCOMPARE(mosfet.averageTemperature("get_atm", 30), 30.0);
    // Asking for the minimum or maximum adds no reading: were these zeros counted, the next
    // average could not be 32.5.
    QCOMPARE(mosfet.averageTemperature("get_min", 0), 0.0); // minimum untouched by the first
    // The maximum is not touched by the first reading either; it moves from the second on.
    QCOMPARE(mosfet.averageTemperature("get_max", 0), 0.0);
    QCOMPARE(mosfet.averageTemperature("get_atm", 35), 32.0); // 32.5 truncated
    QCOMPARE(mosfet.averageTemperature("get_max", 0), 32.0);
    // An unknown command ignores its argument and repeats the last result, again cut to whole
    // degrees.
    QCOMPARE(mosfet.averageTemperature("unknown", 99), 32.0); // the last result (32.5)

    MosfetController full(&devices);
    // One reading more than the window holds, so the count below must stop at 32.
    for (int i = 0; i < 33; ++i)
        QCOMPARE(full.averageTemperature("get_atm", 40), 40.0);
    QCOMPARE(full.temperatureReadingCount(), 32);
    // The new reading pushes out the oldest: 31 x 40 + 72 = 1312, and 1312 / 32 = 41.
    QCOMPARE(full.averageTemperature("get_atm", 72), 41.0); // (31 x 40 + 72) / 32

    MosfetController clear(&devices);
    clear.averageTemperature("get_atm", 40);
    clear.averageTemperature("get_atm", 42);
    clear.averageTemperature("get_atm", 43.1); // average 41.7
    // Clearing answers with the average so far, 125.1 / 3 = 41.7 cut to 41, and then empties the
    // window.
    QCOMPARE(clear.averageTemperature("clear", 0), 41.0);
    QCOMPARE(clear.temperatureReadingCount(), 0);
    QCOMPARE(clear.averageTemperature("set_min", 10), 10.0);
    // Remembers the current minimum of 10 for later and ignores its argument, so it can be brought
    // back after set_min has changed it to 20.
    QCOMPARE(clear.averageTemperature("set_restore_min", 0), 10.0);
    QCOMPARE(clear.averageTemperature("set_min", 20), 20.0);
    QCOMPARE(clear.averageTemperature("restore_min", 0), 10.0);
    // The window is empty again, so the average is this reading alone. As a first reading it
    // leaves both extremes where they were, which the last two checks confirm.
    QCOMPARE(clear.averageTemperature("get_atm", 50), 50.0);
    QCOMPARE(clear.averageTemperature("get_min", 0), 10.0);
    QCOMPARE(clear.averageTemperature("get_max", 0), 41.0); // 41.7 kept by the clear
}

QTEST_GUILESS_MAIN(FirmwareListsTest)
#include "tst_firmwarelists.moc"
