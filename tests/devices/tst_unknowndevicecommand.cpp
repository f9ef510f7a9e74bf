#include "answeredcommand.h"
#include "devicecommandset.h"
#include "devicekinds.h"
#include "devicemanager.h"
#include "onewiretypes.h"

#include <QtTest>

// The factory of an unrecognised unit: only version, serial number and PCB data are read.
class TestUnknownDeviceCommand : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void versionReply_data();
    void versionReply();
    void textReplies();
    void everythingElseIsRefused_data();
    void everythingElseIsRefused();

private:
    int resolve(const OneWireCommand& command, const QByteArray& reply)
    {
        return set->unknownDeviceCommand.resolve(answered(command, reply));
    }

    DeviceManager* manager = nullptr;
    DeviceCommandSet* set = nullptr;
    UnknownDevice* unit = nullptr;
};

void TestUnknownDeviceCommand::init()
{
    manager = new DeviceManager;
    manager->selectMosfet(MosfetKind::Unknown);
    unit = &manager->unknownDevice();
    set = new DeviceCommandSet(manager);
}

void TestUnknownDeviceCommand::cleanup()
{
    delete set;
    delete manager;
}

void TestUnknownDeviceCommand::versionReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("firmwareType");
    QTest::addColumn<QString>("bootloader");
    QTest::newRow("M2.0") << QByteArray("M2.0") << 0 << 1 << 0 << "2.0";
    QTest::newRow("m2.0") << QByteArray("m2.0") << 0 << 1 << 0 << "2.0";
    QTest::newRow("m2.0B") << QByteArray("m2.0B") << 0 << 0 << 1 << "2.0";
    QTest::newRow("m2.0P") << QByteArray("m2.0P") << 0 << 2 << 1 << "2.0";
    QTest::newRow("m2.0A") << QByteArray("m2.0A") << 0 << 1 << 1 << "2.0";
    QTest::newRow("m2.0X") << QByteArray("m2.0X") << 0 << 3 << 0 << "2.0";
    // Whatever the letter, also one of a known family, the version is a bootloader's.
    QTest::newRow("T2.0") << QByteArray("T2.0") << 0 << 1 << 0 << "2.0";
    QTest::newRow("m9.9-03P") << QByteArray("m9.9-03P") << 0 << 2 << 1 << "9.9-03";
    QTest::newRow("zero-terminated with suffix")
        << QByteArray("m2.0B\0", 6) << 0 << 0 << 1 << "2.0";
    QTest::newRow("three bytes") << QByteArray("m20") << 1 << 3 << 0 << "";
    QTest::newRow("no version") << QByteArray("mabc") << 1 << 3 << 0 << "";
}

void TestUnknownDeviceCommand::versionReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    QFETCH(int, edition);
    QFETCH(int, firmwareType);
    QFETCH(QString, bootloader);
    unit->firmwareInfo.program = FirmwareVersion("1.0");
    unit->inBootloader = false;
    unit->supported = unit->fastModeSupported = unit->locked = true;
    unit->firmwareType = FirmwareType::Bae;
    QCOMPARE(resolve(set->unknownDeviceCommand.readVersionCommand(), reply), result);
    QVERIFY(unit->inBootloader);
    QVERIFY(!unit->firmwareInfo.program.valid);
    QCOMPARE(unit->firmwareInfo.edition, edition);
    QCOMPARE(unit->firmwareType, firmwareType);
    if (result == 0) {
        QCOMPARE(unit->firmwareInfo.bootloader.toString("-"), bootloader);
        QVERIFY(!unit->supported);
        QVERIFY(!unit->fastModeSupported);
        QVERIFY(!unit->locked);
    }
}

void TestUnknownDeviceCommand::textReplies()
{
    QCOMPARE(resolve(set->unknownDeviceCommand.readSerialNumberCommand(), "ZZ"), 0);
    QCOMPARE(unit->serialNumber(), QString("ZZ"));
    QCOMPARE(resolve(set->unknownDeviceCommand.readPcbDataCommand(), QByteArray("\0pcb", 4)), 0);
    QCOMPARE(unit->pcbData, QString("Unknown"));
}

void TestUnknownDeviceCommand::everythingElseIsRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<char>("letter");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("start update") << 0 << 'c' << QByteArray("OK");
    QTest::newRow("finish") << 0 << 'N' << QByteArray();
    QTest::newRow("update pending") << 0 << 'Y' << QByteArray::fromHex("01");
    QTest::newRow("sensors") << 1 << 'A' << QByteArray(11, '\0');
    QTest::newRow("fast mode") << 2 << 'T' << QByteArray::fromHex("01");
}

void TestUnknownDeviceCommand::everythingElseIsRefused()
{
    QFETCH(int, kind);
    QFETCH(char, letter);
    QFETCH(QByteArray, reply);
    unit->updatePending = true;
    QCOMPARE(resolve(OneWireCommand(5, kind, quint8(letter)), reply), 1);
    QVERIFY(unit->updatePending);
}

QTEST_GUILESS_MAIN(TestUnknownDeviceCommand)
#include "tst_unknowndevicecommand.moc"
