/*
 * Checks what the records of three kinds of Bluetooth LE device hold when new and what their
 * reset() puts back or keeps. The reset tests share one path: fillConnection() gives the common
 * BleDevice fields marked values, the test adds values of its own family, reset() runs, and
 * verifyForgotten() checks the common part. Assertions on the family fields follow, because the
 * three families differ in what outlives a reset. Each test builds its own records, so the order
 * of the tests doesn't matter.
 */
#include "orvbtbledevice.h"
#include "tallobledevice.h"
#include "wavletbledevice.h"

#include <QtTest>

namespace {

// Each field that a reset clears gets a value here that verifyForgotten() would reject, so a reset
// that skips one is caught. supported is set to false for that reason, as a reset record counts as
// supported again.
void fillConnection(BleDevice& device)
{
    device.connected = true;
    device.firmware.inBootloader = true;
    device.firmware.edition = 2;
    device.firmware.applicationVersion = FirmwareVersion("1.4");
    device.firmware.bootloaderVersion = FirmwareVersion("0.2");
    device.serialNumber = "SN123456";
    device.pcbData = "board";
    device.pin = "4321";
    device.address = "00:11:22:33:44:55";
    device.pinAccepted = true;
    device.name = "ORVIK II 123456";
    device.supported = false;
}

// A failing QVERIFY or QCOMPARE returns from this helper only, so the calling test goes on with
// its own checks although it is already marked as failed. The macros contain a plain return, which
// is why the function is void.
void verifyForgotten(const BleDevice& device)
{
    QVERIFY(!device.connected);
    QVERIFY(!device.firmware.applicationVersion.valid);
    QVERIFY(!device.firmware.bootloaderVersion.valid);
    QVERIFY(device.serialNumber.isEmpty() && device.pcbData.isEmpty() && device.pin.isEmpty());
    QVERIFY(device.address.isEmpty() && device.name.isEmpty());
    QVERIFY(!device.pinAccepted);
    QVERIFY(device.supported);
    // Kept until the next connection sets them.
    QVERIFY(device.firmware.inBootloader);
    // The 2 comes from fillConnection(). A new Wavlet record starts at 3, so a reset is not a
    // return to the freshly built state.
    QCOMPARE(device.firmware.edition, 2);
}

} // namespace

class TestBleDevices : public QObject
{
    Q_OBJECT
private slots:
    void freshRecords();
    void wavletReset();
    void orvBtReset();
    void talloResetKeepsFamilyFields();
};

void TestBleDevices::freshRecords()
{
    WavletBleDevice wavlet;
    QCOMPARE(wavlet.deviceTypeId, 7);
    // New Wavlet records start with 1 here, while the Tallo and OrvBt ones below start with 0.
    QCOMPARE(wavlet.stateByte, quint8(1));
    QCOMPARE(wavlet.connectionTime, -1);
    QCOMPARE(wavlet.responseTime, -1);
    QCOMPARE(wavlet.firmware.edition, 3);
    QVERIFY(!wavlet.firmware.inBootloader);
    QVERIFY(!wavlet.connected);
    QVERIFY(wavlet.supported);
    QCOMPARE(wavlet.stateFlags[0], quint8(0));
    QCOMPARE(wavlet.upload.phase, int(WavletUploadPhase::Idle));
    QCOMPARE(wavlet.upload.msPerChunk, -1);
    QCOMPARE(wavlet.upload.stepRetries.limit, 3);
    QCOMPARE(wavlet.upload.finishRetries.limit, 2);
    QCOMPARE(wavlet.upload.reconnectAttempts.limit, 10);

    TalloBleDevice tallo;
    QCOMPARE(tallo.deviceTypeId, 11);
    QCOMPARE(tallo.stateByte, quint8(0));
    QCOMPARE(tallo.connectionTime, -1);

    OrvBtBleDevice orvbt;
    QCOMPARE(orvbt.deviceTypeId, 4);
    QCOMPARE(orvbt.stateByte, quint8(0));
    QCOMPARE(orvbt.upload.mtu, 23);
    QCOMPARE(orvbt.upload.state, int(OrvBtOtaState::Idle));
    QCOMPARE(orvbt.upload.msPerChunk, -1);
}

void TestBleDevices::wavletReset()
{
    WavletBleDevice wavlet;
    fillConnection(wavlet);
    wavlet.stateByte = 0;
    wavlet.stateFlags[0] = 5;
    wavlet.stateFlags[1] = 6;
    wavlet.connectionTime = 300;
    wavlet.responseTime = 40;
    wavlet.upload.chunks = {QByteArray(128, '\1'), QByteArray(128, '\2')};
    wavlet.upload.pendingChunks = {1};
    wavlet.upload.stepRetries.step();
    wavlet.upload.phase = WavletUploadPhase::Finalizing;
    wavlet.upload.version = FirmwareVersion("2.0");
    wavlet.upload.chunkIntervalMeasured = true;
    wavlet.upload.msPerChunk = 40;
    wavlet.upload.firstEchoTime = 1000;

    BleDevice& record = wavlet;
    record.reset(); // through the base, as the link families call it
    verifyForgotten(wavlet);
    QCOMPARE(wavlet.deviceTypeId, 7);
    QCOMPARE(wavlet.stateByte, quint8(1));
    QCOMPARE(wavlet.connectionTime, -1);
    QCOMPARE(wavlet.responseTime, -1);
    // The flags survive, although stateByte, set to 0 above, went back to its starting 1.
    QCOMPARE(wavlet.stateFlags[0], quint8(5));
    QCOMPARE(wavlet.stateFlags[1], quint8(6));
    QVERIFY(wavlet.upload.chunks.isEmpty() && wavlet.upload.pendingChunks.isEmpty());
    QCOMPARE(wavlet.upload.stepRetries.current, 0);
    QCOMPARE(wavlet.upload.phase, int(WavletUploadPhase::Idle));
    QVERIFY(!wavlet.upload.version.valid);
    QVERIFY(!wavlet.upload.chunkIntervalMeasured);
    QCOMPARE(wavlet.upload.msPerChunk, -1);
    QCOMPARE(wavlet.upload.firstEchoTime, qint64(0));
}

void TestBleDevices::orvBtReset()
{
    OrvBtBleDevice orvbt;
    fillConnection(orvbt);
    orvbt.stateByte = 9;
    orvbt.connectionTime = 300;
    orvbt.upload.image = QByteArray(45, '\1');
    orvbt.upload.chunksSent = 2;
    orvbt.upload.chunkCount = 3;
    orvbt.upload.state = OrvBtOtaState::OtaTransfer;
    orvbt.upload.mtu = 247;
    orvbt.upload.firstChunkTime = 5;
    orvbt.upload.intervalMeasured = true;
    orvbt.upload.msPerChunk = 200;

    BleDevice& record = orvbt;
    record.reset();
    verifyForgotten(orvbt);
    QCOMPARE(orvbt.deviceTypeId, 4);
    QCOMPARE(orvbt.stateByte, quint8(9));
    QCOMPARE(orvbt.connectionTime, -1);
    QVERIFY(orvbt.upload.image.isEmpty());
    QCOMPARE(orvbt.upload.chunksSent, 0);
    QCOMPARE(orvbt.upload.chunkCount, 0);
    QCOMPARE(orvbt.upload.state, int(OrvBtOtaState::Idle));
    // The mtu is the one upload field checked here that outlives the reset: 247 stays and doesn't
    // fall back to the 23 of a new record.
    QCOMPARE(orvbt.upload.mtu, 247);
    QCOMPARE(orvbt.upload.firstChunkTime, qint64(0));
    QVERIFY(!orvbt.upload.intervalMeasured);
    QCOMPARE(orvbt.upload.msPerChunk, -1);
}

void TestBleDevices::talloResetKeepsFamilyFields()
{
    TalloBleDevice tallo;
    fillConnection(tallo);
    tallo.connectionTime = 250;
    tallo.responseTime = 30;
    tallo.stateByte = 4;
    // The times 250 and 30 must still be there afterwards, whereas the other two families put
    // connectionTime back to -1.
    tallo.reset();
    verifyForgotten(tallo);
    QCOMPARE(tallo.deviceTypeId, 11);
    QCOMPARE(tallo.connectionTime, 250);
    QCOMPARE(tallo.responseTime, 30);
    QCOMPARE(tallo.stateByte, quint8(4));
}

QTEST_GUILESS_MAIN(TestBleDevices)
#include "tst_bledevices.moc"
