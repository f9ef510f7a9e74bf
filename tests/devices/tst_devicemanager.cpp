/*
 * Checks which unit a device manager treats as current and what its status queries report. The
 * manager holds one unit per kind from the start, selecting picks one of them, and the mosfet
 * queries answer for that unit, or with false when there is none. Bluetooth devices are tracked
 * apart from this selection. Each test builds its own manager, so no selection carries over.
 */
#include "devicekinds.h"
#include "devicemanager.h"

#include <QtTest>

class TestDeviceManager : public QObject
{
    Q_OBJECT
private slots:
    void freshManager();
    void selection_data();
    void selection();
    void outOfRangeKeepsCurrent();
    void queriesFollowTheCurrentUnit();
    void bluetoothConnected_data();
    void bluetoothConnected();
};

void TestDeviceManager::freshManager()
{
    DeviceManager manager;
    QVERIFY(!manager.isMosfetDetected());
    QVERIFY(!manager.isMosfetConnected());
    QVERIFY(!manager.isMosfetVirtual());
    QVERIFY(!manager.isBleDeviceConnected());
    QCOMPARE(manager.currentMosfet(), nullptr);
    // Kinds 0 to 4 are the valid numbers, and each unit has to report the number it was looked up
    // by. The neighbours 5 and -1, tried after the loop, give a null pointer.
    for (int kind = 0; kind <= 4; ++kind) {
        const Mosfet* unit = manager.mosfet(kind);
        QVERIFY(unit);
        QCOMPARE(unit->kind, kind);
        QVERIFY(unit->inBootloader);
        QCOMPARE(unit->firmwareInfo.edition, 3);
        // The image keeps a pointer to its unit, which must be the unit that contains it and not
        // another one.
        QCOMPARE(unit->eeprom.owner, unit);
    }
    QCOMPARE(manager.mosfet(5), nullptr);
    QCOMPARE(manager.mosfet(-1), nullptr);
    QCOMPARE(manager.cordex().linkId, -1);
    QCOMPARE(manager.cordex().modeByte, quint8(2));
    QVERIFY(manager.cordex().fastMode);
    QCOMPARE(manager.wavletBleDevice().deviceTypeId, 7);
    QCOMPARE(manager.talloBleDevice().deviceTypeId, 11);
    QCOMPARE(manager.orvBtBleDevice().deviceTypeId, 4);
}

void TestDeviceManager::selection_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("Orvik") << int(MosfetKind::Orvik);
    QTest::newRow("Kestro") << int(MosfetKind::Kestro);
    QTest::newRow("Pelvar") << int(MosfetKind::Pelvar);
    QTest::newRow("Wavlet") << int(MosfetKind::Wavlet);
    QTest::newRow("unknown") << int(MosfetKind::Unknown);
}

void TestDeviceManager::selection()
{
    QFETCH(int, kind);
    DeviceManager manager;
    // Indexed by kind, so the order must follow the MosfetKind values. A row for a new kind needs
    // an entry here as well, or the lookup would read past the end.
    Mosfet* const expected[] = {&manager.orvik(), &manager.kestro(), &manager.pelvar(),
                                &manager.wavlet(), &manager.unknownDevice()};
    expected[kind]->setSerialNumber("kept");
    manager.selectMosfet(kind);
    QCOMPARE(manager.currentMosfet(), expected[kind]);
    QCOMPARE(manager.currentMosfet()->kind, kind);
    QVERIFY(manager.isMosfetDetected());
    QCOMPARE(manager.currentMosfet()->serialNumber(), QString("kept")); // selecting resets nothing
    manager.clearMosfet();
    QCOMPARE(manager.currentMosfet(), nullptr);
    QVERIFY(!manager.isMosfetDetected());
}

// Refusing a number differs from clearMosfet(): 5 and -1 leave Pelvar selected, and with nothing
// selected the pointer stays null.
void TestDeviceManager::outOfRangeKeepsCurrent()
{
    DeviceManager manager;
    manager.selectMosfet(5);
    QCOMPARE(manager.currentMosfet(), nullptr);
    manager.selectMosfet(MosfetKind::Pelvar);
    manager.selectMosfet(5);
    QCOMPARE(manager.currentMosfet(), &manager.pelvar());
    manager.selectMosfet(-1);
    QCOMPARE(manager.currentMosfet(), &manager.pelvar());
}

void TestDeviceManager::queriesFollowTheCurrentUnit()
{
    DeviceManager manager;
    // Orvik is set up as connected and Pelvar as virtual, so the answers below show which unit was
    // asked.
    manager.orvik().connected = true;
    manager.pelvar().setUpPreview("pelvar", "v3", "basic");
    QVERIFY(!manager.isMosfetConnected()); // nothing selected yet
    QVERIFY(!manager.isMosfetVirtual());

    manager.selectMosfet(MosfetKind::Orvik);
    QVERIFY(manager.isMosfetConnected());
    QVERIFY(!manager.isMosfetVirtual());
    manager.selectMosfet(MosfetKind::Pelvar);
    QVERIFY(!manager.isMosfetConnected());
    QVERIFY(manager.isMosfetVirtual());
    manager.pelvar().connected = true;
    QVERIFY(manager.isMosfetConnected());
    // Both states are on at this point, so the next two checks show that reset() clears each of
    // them.
    manager.pelvar().reset();
    QVERIFY(!manager.isMosfetConnected());
    QVERIFY(!manager.isMosfetVirtual());
    QVERIFY(manager.isMosfetDetected()); // the link deselects the unit itself
}

void TestDeviceManager::bluetoothConnected_data()
{
    QTest::addColumn<bool>("wavlet");
    QTest::addColumn<bool>("tallo");
    QTest::addColumn<bool>("orvbt");
    QTest::newRow("none") << false << false << false;
    // One flag at a time, so a device left out of the query fails in its own row.
    QTest::newRow("Wavlet") << true << false << false;
    QTest::newRow("Tallo") << false << true << false;
    QTest::newRow("Orvik Bluetooth") << false << false << true;
    QTest::newRow("all") << true << true << true;
}

void TestDeviceManager::bluetoothConnected()
{
    QFETCH(bool, wavlet);
    QFETCH(bool, tallo);
    QFETCH(bool, orvbt);
    DeviceManager manager;
    manager.wavletBleDevice().connected = wavlet;
    manager.talloBleDevice().connected = tallo;
    manager.orvBtBleDevice().connected = orvbt;
    QCOMPARE(manager.isBleDeviceConnected(), wavlet || tallo || orvbt);
    // A Bluetooth connection does not select a unit, even with all three devices connected.
    QVERIFY(!manager.isMosfetDetected());
}

QTEST_GUILESS_MAIN(TestDeviceManager)
#include "tst_devicemanager.moc"
