#include "devicekinds.h"
#include "emulatorfixture.h"

#include <QtTest>

// The settings image of a unit: opened for writing by the start command, written byte by byte,
// trouble codes cleared, defaults and factory settings restored, the regional lock set through
// the adapter.
class TestEmulatorSettings : public QObject
{
    Q_OBJECT
private slots:
    void writesNeedTheStartCommand();
    void olderStructure();
    void troubleCodesAndRestores();
    void regionalLockThroughTheAdapter();
};

namespace {
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray array;
    for (int value : values)
        array.append(char(value));
    return array;
}
const QByteArray ok = QByteArrayLiteral("OK");
const QByteArray refused = QByteArrayLiteral("ER");
} // namespace

void TestEmulatorSettings::writesNeedTheStartCommand()
{
    EmulatorFixture f(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    UnitModel& unit = *f.emulator.unit();
    QCOMPARE(f.ask('w', bytes({0, 72, 1})), refused);
    // The start payload must fit the image's structure: 'X' for the expert one.
    QCOMPARE(f.ask('I', "s"), bytes({0}));
    QVERIFY(!unit.writable());
    QCOMPARE(f.ask('I', "X"), bytes({1}));
    QCOMPARE(f.ask('w', bytes({0, 72, 1})), ok);
    QCOMPARE(unit.byte(72), quint8(1));
    QCOMPARE(f.ask('w', bytes({1, 14, 5})), ok);
    QCOMPARE(unit.byte(270), quint8(5));
    QCOMPARE(f.ask('r', bytes({0, 60, 20})).at(12), char(1));
    QCOMPARE(f.ask('w', bytes({1, 72, 0})), refused); // address 328 lies outside the image
    // A power-up closes the image again.
    f.powerCycle(3);
    QCOMPARE(f.ask('w', bytes({0, 72, 0})), refused);
    QCOMPARE(unit.byte(72), quint8(1));

    f.emulator.plugUnit(UnitProfile::pelvar(MosfetVariant::V3, FirmwareEdition::Basic));
    pause(UnitModel::bootMs + 5);
    QCOMPARE(f.ask('I', "s"), bytes({1}));
}

void TestEmulatorSettings::olderStructure()
{
    UnitProfile profile =
        UnitProfile::orvik(MosfetVariant::V2, FirmwareEdition::Advanced, FirmwareType::Standard);
    profile.programVersion = "2.9";
    EmulatorFixture f(profile);
    UnitModel& unit = *f.emulator.unit();
    QVERIFY(!profile.expertStructure());
    QCOMPARE(f.ask('I', "X"), bytes({0}));
    QCOMPARE(f.ask('U', "S"), bytes({1}));
    QCOMPARE(f.ask('w', bytes({65, 7})), ok);
    QCOMPARE(unit.byte(65), quint8(7));
    QCOMPARE(f.ask('r', bytes({60, 20})).at(5), char(7));
    QCOMPARE(unit.troubleCodeAddress(), 70);

    profile = UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Basic);
    profile.programVersion = "2.0";
    f.emulator.plugUnit(profile);
    pause(UnitModel::bootMs + 5);
    QCOMPARE(f.ask('I', "S"), bytes({0}));
    QCOMPARE(f.ask('I', "s"), bytes({1}));
}

void TestEmulatorSettings::troubleCodesAndRestores()
{
    EmulatorFixture f(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    UnitModel& unit = *f.emulator.unit();
    unit.setTroubleCodes(bytes({1, 2, 3, 4, 5}));
    QCOMPARE(unit.byte(52), quint8(1));
    QCOMPARE(f.ask('C'), refused); // not opened for writing
    QCOMPARE(f.ask('I', "X"), bytes({1}));
    QCOMPARE(f.ask('C'), ok);
    QCOMPARE(unit.troubleCodes(), QByteArray(5, '\0'));

    const QByteArray factory = unit.factoryImage();
    for (int address : {0, 33, 70, 130, 200, 230})
        unit.setByte(address, quint8(factory.at(address)) ^ 0xFF);
    auto changed = [&](int address) { return unit.byte(address) != quint8(factory.at(address)); };
    // Part byte 2: the second profile (190 to 222) only.
    QCOMPARE(f.ask('d', bytes({2})), ok);
    QVERIFY(!changed(200));
    QVERIFY(changed(0) && changed(33) && changed(230));
    // No part byte: all three profiles and the general settings; calibration and statistics
    // stay.
    QCOMPARE(f.ask('d'), ok);
    QVERIFY(!changed(0) && !changed(33) && !changed(230));
    QVERIFY(changed(70) && changed(130));
    // The factory restore puts everything back but the statistics counters.
    QCOMPARE(f.ask('D', {}, 300), ok);
    QVERIFY(!changed(70));
    QVERIFY(changed(130));
    QCOMPARE(unit.byte(54), quint8(factory.at(54)));
}

void TestEmulatorSettings::regionalLockThroughTheAdapter()
{
    EmulatorFixture f(UnitProfile::pelvar(MosfetVariant::V2, FirmwareEdition::Expert));
    QCOMPARE(f.emulator.unit()->byte(64), quint8(0));
    QCOMPARE(f.ask('6', bytes({1, 1}), 80, 'w'), ok);
    QCOMPARE(f.emulator.unit()->byte(64), quint8(1));
    QCOMPARE(f.emulator.log().requests('6').first().addressee, Addressee::Adapter);
    // Without a unit with an image the adapter has nothing to relay it to.
    f.emulator.plugUnit(UnitProfile::kestro());
    pause(UnitModel::bootMs + 5);
    QCOMPARE(f.ask('6', bytes({0}), 80, 'w'), EmulatorFixture::silent());
}

QTEST_GUILESS_MAIN(TestEmulatorSettings)
#include "tst_emulatorsettings.moc"
