/*
 * Checks the commands that the factories of DeviceCommandSet build and the way the set picks the
 * factory of the current unit. A test selects a unit in its DeviceManager, sets state such as fast
 * mode, edition or pending blocks, and builds a command; timeout, retries, target and payload can
 * depend on that state at the moment of building. The state must therefore be in place before the
 * builder is called, although the set itself may be made earlier. No replies are resolved here,
 * and frames are compared as bytes.
 */
#include "devicecommandset.h"
#include "devicekinds.h"
#include "devicemanager.h"
#include "onewiretypes.h"

#include <QtTest>

// The target rule, the firmware-update commands of both factories, the commands common to
// all units and the choice of the current unit's factory.
class TestDeviceCommand : public QObject
{
    Q_OBJECT
private slots:
    void targetFollowsCurrentUnit_data();
    void targetFollowsCurrentUnit();
    void updateCommands_data();
    void updateCommands();
    void finishUpdateClearsUnitFlags_data();
    void finishUpdateClearsUnitFlags();
    void dataBlockCarriesFirstPendingBlock_data();
    void dataBlockCarriesFirstPendingBlock();
    void dataBlockWithoutPendingBlockIsNotSent();
    void unitCommands_data();
    void unitCommands();
    void sensorReadCarriesProfileOnlyForExpert();
    void restoreDefaultSendsNonZeroMask();
    void defaultFamilyOperationsBuildNothing();
    void currentPicksFactoryByKind_data();
    void currentPicksFactoryByKind();
};

// With no unit selected the target of a unit command is 6 and not the adapter's 0, which keeps the
// two cases apart.
void TestDeviceCommand::targetFollowsCurrentUnit_data()
{
    QTest::addColumn<int>("unitKind");
    QTest::addColumn<int>("target");
    QTest::newRow("no unit") << -1 << 6;
    QTest::newRow("orvik") << int(MosfetKind::Orvik) << 1;
    QTest::newRow("kestro") << int(MosfetKind::Kestro) << 2;
    QTest::newRow("pelvar") << int(MosfetKind::Pelvar) << 3;
    QTest::newRow("wavlet") << int(MosfetKind::Wavlet) << 4;
    QTest::newRow("unknown") << int(MosfetKind::Unknown) << 5;
}

void TestDeviceCommand::targetFollowsCurrentUnit()
{
    QFETCH(int, unitKind);
    QFETCH(int, target);
    DeviceManager manager;
    manager.selectMosfet(unitKind);
    DeviceCommandSet set(&manager);
    QCOMPARE(set.orvikCommand.target(), target);
    QCOMPARE(set.unknownDeviceCommand.target(), target);
    QCOMPARE(set.cordexCommand.target(), 0);
    // Every unit factory builds to the current unit, whichever family it serves.
    QCOMPARE(set.kestroCommand.readVersionCommand().target, target);
    QCOMPARE(set.cordexCommand.eraseCommand().target, 0);
}

// The adapter gets 1500 for an erase where a unit gets 9000. For verify the adapter has 600 even
// while the unit is in fast mode, and a unit has 450 in fast mode and 2000 otherwise. The target
// isn't part of the frame: an erase is ab 04 46 e9 for either side.
void TestDeviceCommand::updateCommands_data()
{
    QTest::addColumn<bool>("adapter");
    QTest::addColumn<bool>("fast");
    QTest::addColumn<QByteArray>("letter");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("adapter start")
        << true << true << QByteArray("c") << 200 << QByteArray::fromHex("ab0463cc");
    QTest::newRow("unit start") << false << false << QByteArray("c") << 200
                                << QByteArray::fromHex("ab0463cc");
    QTest::newRow("adapter erase")
        << true << false << QByteArray("F") << 1500 << QByteArray::fromHex("ab0446e9");
    QTest::newRow("unit erase") << false << true << QByteArray("F") << 9000
                                << QByteArray::fromHex("ab0446e9");
    QTest::newRow("adapter verify, unit fast")
        << true << true << QByteArray("C") << 600 << QByteArray::fromHex("ab0443ec");
    QTest::newRow("unit verify fast")
        << false << true << QByteArray("C") << 450 << QByteArray::fromHex("ab0443ec");
    QTest::newRow("unit verify normal")
        << false << false << QByteArray("C") << 2000 << QByteArray::fromHex("ab0443ec");
    QTest::newRow("adapter finish")
        << true << false << QByteArray("N") << -1 << QByteArray::fromHex("ab044ee1");
    QTest::newRow("unit finish") << false << true << QByteArray("N") << -1
                                 << QByteArray::fromHex("ab044ee1");
}

void TestDeviceCommand::updateCommands()
{
    QFETCH(bool, adapter);
    QFETCH(bool, fast);
    QFETCH(QByteArray, letter);
    QFETCH(int, timeout);
    QFETCH(QByteArray, frame);
    DeviceManager manager;
    manager.selectMosfet(MosfetKind::Orvik);
    manager.orvik().fastMode = fast;
    DeviceCommandSet set(&manager);
    // The two operands have different types, so one is cast to the common base. Without the cast
    // the conditional has no type to yield and doesn't compile.
    const DeviceCommand& factory =
        adapter ? static_cast<const DeviceCommand&>(set.cordexCommand) : set.orvikCommand;

    OneWireCommand command;
    switch (letter.at(0)) {
    case 'c':
        command = factory.startUpdateCommand();
        break;
    case 'F':
        command = factory.eraseCommand();
        break;
    case 'C':
        command = factory.verifyCommand();
        break;
    default:
        command = factory.finishUpdateCommand();
        break;
    }
    QCOMPARE(command.kind, int(OneWireCommandKind::Control));
    QCOMPARE(command.target, adapter ? 0 : 1);
    QCOMPARE(int(command.timeoutMs), timeout);
    QCOMPARE(command.retries.limit, 0);
    QCOMPARE(command.preDelayMs, -1);
    QCOMPARE(command.reply.letter, quint8(letter.at(0)));
    QCOMPARE(command.toFrame(), frame);
}

void TestDeviceCommand::finishUpdateClearsUnitFlags_data()
{
    QTest::addColumn<bool>("adapter");
    QTest::addColumn<bool>("preview");
    QTest::newRow("unit factory") << false << false;
    QTest::newRow("adapter factory, preview unit") << true << true;
}

// Building the finish command already has a side effect: it clears fastMode and degraded of the
// current unit, even when the adapter's factory builds it. The returned command isn't used, as the
// flags change without it being sent.
void TestDeviceCommand::finishUpdateClearsUnitFlags()
{
    QFETCH(bool, adapter);
    QFETCH(bool, preview);
    DeviceManager manager;
    manager.selectMosfet(MosfetKind::Pelvar);
    Mosfet& unit = manager.pelvar();
    if (preview)
        unit.setUpPreview("pelvar", "v3", "expert");
    unit.fastMode = true;
    unit.degraded = true;
    manager.cordex().fastMode = true;
    DeviceCommandSet set(&manager);
    if (adapter)
        set.cordexCommand.finishUpdateCommand();
    else
        set.pelvarCommand.finishUpdateCommand();
    QVERIFY(!unit.fastMode);
    QVERIFY(!unit.degraded);
    // The adapter's own fast mode isn't touched by either factory.
    QVERIFY(manager.cordex().fastMode);
}

void TestDeviceCommand::dataBlockCarriesFirstPendingBlock_data()
{
    QTest::addColumn<bool>("adapter");
    QTest::addColumn<int>("unitKind");
    QTest::addColumn<bool>("fast");
    QTest::addColumn<QByteArray>("index");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("target");
    // Pending block 258: its low byte is 0x02, its two bytes 0x01 0x02.
    QTest::newRow("adapter") << true << int(MosfetKind::Wavlet) << true << QByteArray::fromHex("02")
                             << 600 << 0;
    QTest::newRow("orvik fast") << false << int(MosfetKind::Orvik) << true
                                << QByteArray::fromHex("02") << 250 << 1;
    QTest::newRow("kestro normal")
        << false << int(MosfetKind::Kestro) << false << QByteArray::fromHex("02") << 1200 << 2;
    // The Wavlet factory is the one that writes two index bytes. The adapter row uses one byte
    // although a Wavlet is the current unit, so the width goes with the factory.
    QTest::newRow("wavlet two-byte index")
        << false << int(MosfetKind::Wavlet) << false << QByteArray::fromHex("0102") << 1200 << 4;
}

void TestDeviceCommand::dataBlockCarriesFirstPendingBlock()
{
    QFETCH(bool, adapter);
    QFETCH(int, unitKind);
    QFETCH(bool, fast);
    QFETCH(QByteArray, index);
    QFETCH(int, timeout);
    QFETCH(int, target);
    DeviceManager manager;
    manager.selectMosfet(unitKind);
    manager.currentMosfet()->fastMode = fast;
    QList<QByteArray> blocks;
    // Index 258 needs at least 259 blocks, and it lies above 255 so that one and two index bytes
    // give different payloads.
    for (int i = 0; i < 260; ++i)
        blocks.append(QByteArray(128, char(i)));
    FirmwareUpload& record =
        adapter ? manager.cordex().firmwareUpload : manager.currentMosfet()->firmwareUpload;
    record.setBlocks(blocks);
    // Listed out of order: the block taken is the first in the list, 258, and not the lowest
    // number.
    record.pendingBlocks = {258, 3};
    DeviceCommandSet set(&manager);
    const DeviceCommand& factory =
        adapter ? static_cast<const DeviceCommand&>(set.cordexCommand) : *set.current();

    const OneWireCommand command = factory.dataBlockCommand();
    QCOMPARE(command.request.letter, quint8('D'));
    QCOMPARE(command.kind, int(OneWireCommandKind::Control));
    QCOMPARE(command.target, target);
    QCOMPARE(int(command.timeoutMs), timeout);
    QCOMPARE(command.retries.limit, 0);
    QCOMPARE(command.request.payload, index + blocks.at(258));
    const QByteArray frame = command.toFrame();
    // Start byte, length, letter and checksum make 4, so the frame is 4 + 1 + 128 = 133 bytes, or
    // 134 with the two-byte index. Both fit the length byte, which counts the whole frame.
    QCOMPARE(frame.size(), 4 + index.size() + 128);
    QCOMPARE(quint8(frame.at(1)), quint8(frame.size()));
    // Building leaves the list alone, so asking again yields the same block until a reply takes it
    // off.
    QCOMPARE(record.pendingBlocks, (QList<quint16>{258, 3}));
}

void TestDeviceCommand::dataBlockWithoutPendingBlockIsNotSent()
{
    DeviceManager manager;
    DeviceCommandSet set(&manager);
    // No current unit: the unit factory has no record to send from.
    QVERIFY(!set.orvikCommand.dataBlockCommand().request.valid);
    manager.selectMosfet(MosfetKind::Orvik);
    QVERIFY(!set.orvikCommand.dataBlockCommand().request.valid);
    // An index alone isn't enough: block 5 is pending while the record has been given no blocks,
    // and nothing may be built.
    manager.orvik().firmwareUpload.pendingBlocks = {5};
    QVERIFY(!set.orvikCommand.dataBlockCommand().request.valid);
    manager.cordex().firmwareUpload.setBlocks({QByteArray(128, '\1')});
    QVERIFY(set.cordexCommand.dataBlockCommand().request.valid);
}

// Timeouts and retries come in pairs for fast and normal mode. Reading the sensors, for example,
// has 80 and 2 retries in fast mode but 280 and 5 otherwise, while update pending, fast mode,
// clear dtc and restore factory have the same values in both.
void TestDeviceCommand::unitCommands_data()
{
    QTest::addColumn<char>("letter");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fastTimeout");
    QTest::addColumn<int>("normalTimeout");
    QTest::addColumn<int>("fastRetries");
    QTest::addColumn<int>("normalRetries");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("version") << 'V' << 2 << 80 << 160 << 10 << 10
                             << QByteArray::fromHex("ab0456f9");
    QTest::newRow("serial") << 'G' << 2 << 120 << 180 << 1 << 1 << QByteArray::fromHex("ab0447e8");
    QTest::newRow("update pending")
        << 'Y' << 0 << 150 << 150 << 0 << 0 << QByteArray::fromHex("ab0459f6");
    QTest::newRow("pcb") << 'P' << 2 << 150 << 200 << 1 << 1 << QByteArray::fromHex("ab0450ff");
    QTest::newRow("fast mode") << 'T' << 2 << 150 << 150 << 0 << 0
                               << QByteArray::fromHex("ab055401fb");
    QTest::newRow("sensors") << 'A' << 1 << 80 << 280 << 2 << 5 << QByteArray::fromHex("ab0441ee");
    // The frame equals that of the firmware verify command in updateCommands_data(), so the kind
    // has to tell them apart: 1 here, Control there.
    QTest::newRow("clear dtc") << 'C' << 1 << 800 << 800 << 0 << 0
                               << QByteArray::fromHex("ab0443ec");
    QTest::newRow("restore factory")
        << 'D' << 1 << 2000 << 2000 << 0 << 0 << QByteArray::fromHex("ab0444eb");
}

void TestDeviceCommand::unitCommands()
{
    QFETCH(char, letter);
    QFETCH(int, kind);
    QFETCH(int, fastTimeout);
    QFETCH(int, normalTimeout);
    QFETCH(int, fastRetries);
    QFETCH(int, normalRetries);
    QFETCH(QByteArray, frame);
    DeviceManager manager;
    manager.selectMosfet(MosfetKind::Pelvar);
    DeviceCommandSet set(&manager);
    const MosfetCommand& factory = set.pelvarCommand;
    // The lambda builds anew on each call, so the loop can switch fastMode first and see it in the
    // command. A new row needs a case here, or it ends in restoreFactoryCommand().
    auto build = [&] {
        switch (letter) {
        case 'V':
            return factory.readVersionCommand();
        case 'G':
            return factory.readSerialNumberCommand();
        case 'Y':
            return factory.updatePendingCommand();
        case 'P':
            return factory.readPcbDataCommand();
        case 'T':
            return factory.setFastModeCommand(1);
        case 'A':
            return factory.readSensorsCommand();
        case 'C':
            return factory.clearDtcCommand();
        default:
            return factory.restoreFactoryCommand();
        }
    };
    for (bool fast : {true, false}) {
        manager.pelvar().fastMode = fast;
        const OneWireCommand command = build();
        QCOMPARE(command.request.letter, quint8(letter));
        QCOMPARE(command.kind, kind);
        QCOMPARE(command.target, 3);
        QCOMPARE(int(command.timeoutMs), fast ? fastTimeout : normalTimeout);
        QCOMPARE(command.retries.limit, fast ? fastRetries : normalRetries);
        QCOMPARE(command.preDelayMs, -1);
        QVERIFY(command.results.isEmpty());
        QCOMPARE(command.toFrame(), frame);
    }
}

void TestDeviceCommand::sensorReadCarriesProfileOnlyForExpert()
{
    DeviceManager manager;
    manager.selectMosfet(MosfetKind::Orvik);
    manager.orvik().profile = 2;
    DeviceCommandSet set(&manager);
    // Profile 2 is set for both halves, but the advanced edition sends the plain letter. For
    // expert the profile is appended, which makes the length 5 and the checksum ab ^ 05 ^ 41 ^ 02
    // = ed.
    manager.orvik().firmwareInfo.edition = FirmwareEdition::Advanced;
    QCOMPARE(set.orvikCommand.readSensorsCommand().toFrame(), QByteArray::fromHex("ab0441ee"));
    manager.orvik().firmwareInfo.edition = FirmwareEdition::Expert;
    QCOMPARE(set.orvikCommand.readSensorsCommand().toFrame(), QByteArray::fromHex("ab054102ed"));
}

// A mask of 0 isn't sent as a zero byte but left out, which gives the four-byte frame ab 04 64 cb.
// With 5 the mask is the payload and the length becomes 5.
void TestDeviceCommand::restoreDefaultSendsNonZeroMask()
{
    DeviceManager manager;
    manager.selectMosfet(MosfetKind::Orvik);
    DeviceCommandSet set(&manager);
    const OneWireCommand all = set.orvikCommand.restoreDefaultCommand(0);
    QCOMPARE(all.toFrame(), QByteArray::fromHex("ab0464cb"));
    QCOMPARE(int(all.timeoutMs), 1500);
    QCOMPARE(all.kind, int(OneWireCommandKind::Set));
    QCOMPARE(set.orvikCommand.restoreDefaultCommand(5).toFrame(),
             QByteArray::fromHex("ab056405cf"));
}

void TestDeviceCommand::defaultFamilyOperationsBuildNothing()
{
    DeviceManager manager;
    manager.selectMosfet(MosfetKind::Kestro);
    DeviceCommandSet set(&manager);
    // For these three factories the result is an invalid request or an empty list, so a caller has
    // to check request.valid before sending. The current unit stays a Kestro for all of them.
    for (MosfetCommand* factory :
         QList<MosfetCommand*>{&set.kestroCommand, &set.wavletCommand, &set.unknownDeviceCommand}) {
        const OneWireCommand start = factory->startCommand();
        QVERIFY(!start.request.valid);
        QCOMPARE(int(start.timeoutMs), -1);
        QVERIFY(factory->readEepromCommands().isEmpty());
        QVERIFY(factory->writeEepromCommands().isEmpty());
        QVERIFY(!factory->writeByteCommand(72, 1).request.valid);
    }
}

void TestDeviceCommand::currentPicksFactoryByKind_data()
{
    QTest::addColumn<int>("unitKind");
    QTest::newRow("none") << -1;
    for (int kind = MosfetKind::Orvik; kind <= MosfetKind::Unknown; ++kind)
        QTest::newRow(qPrintable(QString::number(kind))) << kind;
}

void TestDeviceCommand::currentPicksFactoryByKind()
{
    QFETCH(int, unitKind);
    DeviceManager manager;
    manager.selectMosfet(unitKind);
    DeviceCommandSet set(&manager);
    // The order must follow the MosfetKind values, since the kind is used as the index.
    const QList<MosfetCommand*> byKind{&set.orvikCommand, &set.kestroCommand, &set.pelvarCommand,
                                       &set.wavletCommand, &set.unknownDeviceCommand};
    // For -1 the list isn't touched, because at() requires a valid index. No unit means a null
    // factory, which callers must check for.
    QCOMPARE(set.current(), unitKind < 0 ? nullptr : byKind.at(unitKind));
    QCOMPARE(set.cordexCommand.owner, &manager);
    // This kind is a different number from the MosfetKind: the adapter has 0 and the Wavlet
    // factory 1, though Wavlet stands at index 3 above.
    QCOMPARE(set.cordexCommand.kind, 0);
    QCOMPARE(set.wavletCommand.kind, 1);
}

QTEST_GUILESS_MAIN(TestDeviceCommand)
#include "tst_devicecommand.moc"
