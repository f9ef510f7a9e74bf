/*
 * Checks how the factory for a unit of unknown kind reads replies. Each test takes a command from
 * the factory or builds one by hand, pairs it with reply bytes and passes both to the resolver;
 * the result code and the fields of the fixture's unit are then compared. Code 0 means the reply
 * was taken and 1 that it was refused. A refused version reply still changes the unit, whereas a
 * refused command leaves a pending update as it was.
 */
#include "answeredcommand.h"
#include "devicekinds.h"
#include "onewiretypes.h"
#include "unitfixture.h"
#include "unknowndevicecommand.h"

#include <QtTest>

#include <memory>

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
        return f->factory.resolve(answered(command, reply));
    }

    std::unique_ptr<UnitFixture<UnknownDeviceCommand>> f;
};

// Runs before each test function and each data row, so no row sees a unit changed by the one
// before.
void TestUnknownDeviceCommand::init()
{
    f = std::make_unique<UnitFixture<UnknownDeviceCommand>>(MosfetKind::Unknown);
}

void TestUnknownDeviceCommand::cleanup()
{
    f.reset();
}

// The suffix decides edition and firmware type together: B, A and P give editions 0, 1 and 2 with
// type 1. No suffix gives edition 1 with type 0. An unlisted X gives edition 3 with type 0, yet
// the version is still accepted.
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
    // The explicit length 6 keeps the trailing zero byte, which would otherwise end the text. The
    // suffix must be found in front of it.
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
    // The unit starts outside the bootloader with a valid program version, so the checks ahead of
    // the if show that a refused reply such as m20 clears these fields too.
    f->unit.firmwareInfo.program = FirmwareVersion("1.0");
    f->unit.inBootloader = false;
    f->unit.supported = f->unit.fastModeSupported = f->unit.locked = true;
    f->unit.firmwareType = FirmwareType::Bae;
    QCOMPARE(resolve(f->factory.readVersionCommand(), reply), result);
    QVERIFY(f->unit.inBootloader);
    QVERIFY(!f->unit.firmwareInfo.program.valid);
    QCOMPARE(f->unit.firmwareInfo.edition, edition);
    QCOMPARE(f->unit.firmwareType, firmwareType);
    if (result == 0) {
        QCOMPARE(f->unit.firmwareInfo.bootloader.toString("-"), bootloader);
        QVERIFY(!f->unit.supported);
        QVERIFY(!f->unit.fastModeSupported);
        QVERIFY(!f->unit.locked);
    }
}

void TestUnknownDeviceCommand::textReplies()
{
    QCOMPARE(resolve(f->factory.readSerialNumberCommand(), "ZZ"), 0);
    QCOMPARE(f->unit.serialNumber(), QString("ZZ"));
    // The length 4 keeps the leading zero byte. A reply that begins with zero counts as no text,
    // which is stored as Unknown and still accepted.
    QCOMPARE(resolve(f->factory.readPcbDataCommand(), QByteArray("\0pcb", 4)), 0);
    QCOMPARE(f->unit.pcbData, QString("Unknown"));
}

// The Wavlet factory accepts OK for 'c', 01 for 'Y' and an empty reply for 'N', so those refusals
// come from this factory and not from malformed bytes.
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
    f->unit.updatePending = true;
    QCOMPARE(resolve(OneWireCommand(5, kind, quint8(letter)), reply), 1);
    QVERIFY(f->unit.updatePending);
}

QTEST_GUILESS_MAIN(TestUnknownDeviceCommand)
#include "tst_unknowndevicecommand.moc"
