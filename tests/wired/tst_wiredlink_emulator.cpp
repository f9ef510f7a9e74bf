// The wired link against the adapter and unit emulator on a pseudo-terminal: the adapter's
// start, and a unit of every family found, identified, read and announced as connected.

#include "devicekinds.h"
#include "emulatorlink.h"

#include <QtTest>

namespace {

const QStringList adapterStart = {"cordex: recognizing",
                                  "> v",
                                  "> 4",
                                  "> 5",
                                  "cordex: connected",
                                  "cordex report",
                                  "state cordex connected Cordex 110427"};
// The first pass of the detection loop, answered by the unit, and the start of its
// identification.
const QStringList identified = {"> 3 00", "> 3 01", "> V", "mosfet: recognizing"};
const QStringList readsVersion = {"> 2 03", "> 3 00", "> 3 01", "> V"};
const QStringList connected = {"mosfet: connected!", "report 1 link 42"};

// The block reads of a settings image, as request log entries.
QStringList blockReads(const QList<QPair<int, int>>& blocks)
{
    QStringList reads;
    for (const auto& block : blocks)
        reads << QStringLiteral("> r %1%2")
                     .arg(block.first, 4, 16, QLatin1Char('0'))
                     .arg(block.second, 2, 16, QLatin1Char('0'));
    return reads;
}

} // namespace

class TestWiredLinkEmulator : public QObject
{
    Q_OBJECT
private slots:
    void adapterStartFrames();
    void adapterWaitsForPickWithBluetoothDevice();
    void unitOfEachFamilyConnects_data();
    void unitOfEachFamilyConnects();
    void wavletPinOnTheWire();
};

void TestWiredLinkEmulator::adapterStartFrames()
{
    // Paced as a 57600-baud line: the exact bytes, their order, and the mandated waits.
    EmulatorLink e(std::nullopt, true);
    WiredLinkFixture& f = *e.link;
    const QStringList silentPass = {"> 3 00", "> 3 01", "> V", "> V", "mosfet: recognizing_failed"};
    // The advanced adapter edition asks for no firmware list; fast mode is switched off
    // before the next pass.
    EXPECT_LOG_PREFIX(f, (adapterStart + silentPass + QStringList{"> t 00", "> 3 00"}), 8000);
    QCOMPARE(e.requestBytes(0, 8),
             (QStringList{"ab0476d9", "ab04349b", "ab04359a", "ab0533009d", "ab0533019c",
                          "ab0456f9", "ab0456f9", "ab057400da"}));
    QVERIFY(f.devices.cordex().connected && f.devices.cordex().activated);
    QCOMPARE(f.devices.cordex().serialNumber(), e.emulator.adapter().identity.serial);
    QVERIFY(waitFor([&] { return f.devices.cordex().linkId == f.linkIdAnswer; }, 500));
    QVERIFY(f.msBetween(f.indexOf("cordex: recognizing"), f.indexOf("> v")) >= 95);
    QVERIFY(f.msBetween(f.indexOf("> 4"), f.indexOf("> 5")) >= 1490);
    // Nothing answers a unit letter without a unit: the probe went unanswered.
    QCOMPARE(e.emulator.log().replies('V').size(), 0);
    QCOMPARE(e.emulator.adapter().modeByte(), quint8(2));
}

void TestWiredLinkEmulator::adapterWaitsForPickWithBluetoothDevice()
{
    EmulatorLink e(UnitProfile::kestro(), false, true);
    WiredLinkFixture& f = *e.link;
    const QStringList ready = {"cordex: recognizing",
                               "> v",
                               "> 4",
                               "> 5",
                               "cordex: ready_to_connect",
                               "state cordex ready_to_connect Cordex 110427"};
    EXPECT_LOG_PREFIX(f, ready, 5000);
    pause(400);
    QCOMPARE(f.log, ready);
    QVERIFY(!f.devices.cordex().activated);
    QCOMPARE(e.emulator.log().requestCount('3'), 0);

    f.deviceList.connectCordex(true);
    const QStringList picked = {"cordex: activated", "cordex: connected", "cordex report",
                                "state cordex connected Cordex 110427"};
    const QStringList identity = {"> G", "> P"};
    EXPECT_LOG_PREFIX(f, ready + picked + identified + readsVersion + identity + connected, 5000);
}

void TestWiredLinkEmulator::unitOfEachFamilyConnects_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("programVersion"); // empty: the emulator's own
    QTest::addColumn<QStringList>("tail");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("supported");

    // Fast mode on both sides, the identity, the whole image and a first sensor reply.
    const QStringList expertReads = blockReads({{0, 20},
                                                {20, 20},
                                                {40, 20},
                                                {60, 20},
                                                {128, 20},
                                                {148, 20},
                                                {168, 20},
                                                {190, 20},
                                                {210, 20},
                                                {230, 20},
                                                {250, 20},
                                                {270, 20},
                                                {290, 20},
                                                {310, 18}});
    const QStringList withImage = readsVersion + QStringList{"> T 01", "> t 01", "> G", "> P"};
    const QStringList sensorsAndConnected =
        QStringList{"> A 00"} + connected + QStringList{"mosfet firmware", "settings connection "};
    for (const char* type : {"orvik_v2", "orvik_v3", "orvik_v2_drevo", "pelvar_v2", "pelvar_v3"})
        QTest::newRow(type) << QString(type) << int(FirmwareEdition::Expert) << QString()
                            << withImage + expertReads + sensorsAndConnected
                            << int(QByteArray(type).startsWith("orvik") ? MosfetKind::Orvik
                                                                        : MosfetKind::Pelvar)
                            << true;
    // Older Orvik programs keep the older image structure, read with one-byte addresses (the
    // block at 112 only from the program versions that have it); their sensors are read
    // without a profile, and no settings result follows.
    const QStringList olderReads = {"> r 0014", "> r 1414", "> r 2814", "> r 3c14"};
    const QStringList olderConnected =
        QStringList{"> A"} + connected + QStringList{"mosfet firmware"};
    QTest::newRow("orvik_v3 basic, older program")
        << "orvik_v3" << int(FirmwareEdition::Basic) << "0.5-01"
        << withImage + olderReads + QStringList{"> r 7007"} + olderConnected
        << int(MosfetKind::Orvik) << true;
    QTest::newRow("orvik_v2_drevo advanced, older program")
        << "orvik_v2_drevo" << int(FirmwareEdition::Advanced) << "0.1-19"
        << withImage + olderReads + olderConnected << int(MosfetKind::Orvik) << true;
    QTest::newRow("kestro") << "kestro" << 0 << QString()
                            << readsVersion + QStringList{"> G", "> P"} + connected +
                                   QStringList{"mosfet firmware"}
                            << int(MosfetKind::Kestro) << true;
    // No firmware list for a unit of no known family.
    QTest::newRow("unknown unit") << "unknown_device" << 0 << QString()
                                  << QStringList{"> 2 03", "> G", "> P"} + connected
                                  << int(MosfetKind::Unknown) << false;
}

void TestWiredLinkEmulator::unitOfEachFamilyConnects()
{
    QFETCH(QString, type);
    QFETCH(int, edition);
    QFETCH(QString, programVersion);
    QFETCH(QStringList, tail);
    QFETCH(int, kind);
    QFETCH(bool, supported);
    std::optional<UnitProfile> profile = UnitProfile::forDeviceType(type, edition);
    if (!programVersion.isEmpty())
        profile->programVersion = programVersion;
    EmulatorLink e(profile);
    WiredLinkFixture& f = *e.link;
    EXPECT_LOG_PREFIX(f, adapterStart + identified + tail, 8000);

    const Mosfet* unit = f.devices.currentMosfet();
    const UnitModel& model = *e.emulator.unit();
    QVERIFY(unit);
    QCOMPARE(unit->kind, kind);
    QVERIFY(unit->connected);
    QCOMPARE(unit->supported, supported);
    QVERIFY(!unit->degraded && !unit->locked);
    // A unit of no known family counts as in its bootloader.
    QCOMPARE(unit->inBootloader, kind == MosfetKind::Unknown);
    QCOMPARE(unit->linkId, f.linkIdAnswer);
    QCOMPARE(unit->serialNumber(), model.profile.serial);
    if (model.profile.hasSettingsImage()) {
        QCOMPARE(unit->variant, model.profile.variant);
        QCOMPARE(unit->firmwareInfo.edition, model.profile.edition);
        QVERIFY(unit->fastMode && model.fastMode() && e.emulator.adapter().fastMode());
        QVERIFY(unit->eeprom.isLoaded());
        for (const QString& read : tail.filter(QRegularExpression("^> r "))) {
            const QByteArray block = QByteArray::fromHex(read.mid(4).toLatin1());
            const bool wide = block.size() == 3;
            const int address =
                wide ? (quint8(block.at(0)) << 8) | quint8(block.at(1)) : quint8(block.at(0));
            const int length = block.at(wide ? 2 : 1);
            QCOMPARE(unit->eeprom.image().mid(address, length), model.image().mid(address, length));
        }
        QVERIFY(!unit->sensorMap.isEmpty());
    }
    // The unit's own version waited its boot time after the line came on.
    const int version = f.indexOf("> V", f.indexOf("> 2 03"));
    if (version > 0)
        QVERIFY(f.msBetween(version - 1, version) >= 295);
}

void TestWiredLinkEmulator::wavletPinOnTheWire()
{
    // Two wrong PINs are refused by the unit itself; the right one connects it.
    EmulatorLink e(UnitProfile::wavlet(QStringLiteral("482915")));
    WiredLinkFixture& f = *e.link;
    const QStringList asked =
        adapterStart + identified + QStringList{"mosfet: pin_authorization_request", "> 2 03"};
    EXPECT_LOG_PREFIX(f, asked, 6000);
    pause(300);
    QCOMPARE(f.log, asked);

    QStringList expected = asked;
    for (const QString& pin : {QStringLiteral("000000"), QStringLiteral("111111")}) {
        f.wired->onPinAuthorizationRequest(pin);
        expected << "> b0 " + QString::fromLatin1(pin.toLatin1().toHex())
                 << "mosfet: pin_authorization_failed!";
        EXPECT_LOG_PREFIX(f, expected, 2000);
        QCOMPARE(e.emulator.log().replies(0xB0).last().frame.payload, QByteArray("ER"));
    }
    pause(300);
    QCOMPARE(f.log, expected);

    f.wired->onPinAuthorizationRequest(QStringLiteral("482915"));
    expected << "> b0 343832393135"
             << "mosfet: pin_authorization_success!"
             << "mosfet: recognizing" << identified.mid(0, 3) << "> G"
             << "> P" << connected << "mosfet firmware";
    EXPECT_LOG_PREFIX(f, expected, 4000);
    QCOMPARE(e.emulator.log().replies(0xB0).last().frame.payload, QByteArray("OK"));
    const Mosfet& unit = *f.devices.currentMosfet();
    QCOMPARE(unit.kind, int(MosfetKind::Wavlet));
    QCOMPARE(unit.pin, QStringLiteral("482915"));
    QCOMPARE(unit.serialNumber(), e.emulator.unit()->profile.serial);
}

QTEST_GUILESS_MAIN(TestWiredLinkEmulator)
#include "tst_wiredlink_emulator.moc"
