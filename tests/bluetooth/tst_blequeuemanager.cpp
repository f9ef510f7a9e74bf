// The Bluetooth queue manager: what a connect request writes into a family's record (the
// Orvik Bluetooth unit's name rules), the relays of the families' reports, and the pairing
// request that only a "connected" with a proved PIN brings.
#include "blequeuemanager.h"
#include "blesiminprocess.h"
#include "blesimulator.h"
#include "devicemanager.h"
#include "orvbtbledevice.h"

#include <QBluetoothAddress>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A QBluetoothDeviceInfo made from an address does not say that it is a low-energy device; the
// configuration is set so that it looks like one found by a scan.
QBluetoothDeviceInfo advert(const QString& address, const QString& name)
{
    QBluetoothDeviceInfo info(QBluetoothAddress(address), name, 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    return info;
}

} // namespace

class TestBleQueueManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<QBluetoothDeviceInfo>(); }
    void orvikNames_data();
    void orvikNames();
    void relays();
    void pairingRequests_data();
    void pairingRequests();

private:
    // Shared by the test functions, since QtTest runs them on one object. It outlives the
    // managers, which are local to each function.
    BleSimulator simulator;
};

void TestBleQueueManager::orvikNames_data()
{
    // The advertised name is the input; the other three columns are what the record must hold
    // afterwards.
    QTest::addColumn<QString>("advertised");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("edition");
    // The serial number is the last six characters, "OTE123", and the fifth character, 'A', gives
    // edition 1. The record's name is "ORVIK II " followed by the serial number.
    QTest::newRow("11 characters, advanced") << "ORV2AOTE123"
                                             << "OTE123"
                                             << "ORVIK II OTE123" << 1;
    // 'B' in fifth place gives edition 0. What stands between it and the last six characters is
    // ignored.
    QTest::newRow("basic") << "ORV2B OTB000001"
                           << "000001"
                           << "ORVIK II 000001" << 0;
    QTest::newRow("expert") << "ORV2E000002"
                            << "000002"
                            << "ORVIK II 000002" << 2;
    // A letter other than A, B or E gives edition 3.
    QTest::newRow("other fifth character") << "ORV2X000003"
                                           << "000003"
                                           << "ORVIK II 000003" << 3;
    // The shortest name that yields a serial number: its last six characters are the whole name.
    // The fifth, 'Q', gives edition 3.
    QTest::newRow("six characters") << "ABCDQF"
                                    << "ABCDQF"
                                    << "ORVIK II ABCDQF" << 3;
    // Too short for a serial number. The fifth character is 'B', yet the edition is 3 and not 0,
    // so the length is decided before the letter is looked at.
    QTest::newRow("five characters") << "ORV2B"
                                     << "UNKNOWN"
                                     << "" << 3;
    QTest::newRow("no name") << ""
                             << "UNKNOWN"
                             << "" << 3;
}

// Each request starts from a record that still holds another device's name and a proved PIN.
void TestBleQueueManager::orvikNames()
{
    QFETCH(QString, advertised);
    QFETCH(QString, serial);
    QFETCH(QString, name);
    QFETCH(int, edition);
    DeviceManager devices;
    BleQueueManager ble(&devices, createInProcessBleBackend(simulator));
    OrvBtBleDevice& record = devices.orvBtBleDevice();
    // Left over from another device. In the rows with no usable name it has to give way to an
    // empty name, not survive.
    record.name = QStringLiteral("ORVIK II 999999");
    record.pinAccepted = true;
    // The checks follow with no wait, so the record has to be filled in before this call returns.
    ble.onConnectionRequest("orvbt", advert("00:11:22:33:44:03", advertised), "Q1W2E3");
    QCOMPARE(record.serialNumber, serial);
    QCOMPARE(record.name, name);
    QCOMPARE(record.firmware.edition, edition);
    QCOMPARE(record.pin, QStringLiteral("Q1W2E3"));
    QCOMPARE(record.address, QStringLiteral("00:11:22:33:44:03"));
    // A proof left from the last device would let the next "connected" ask for pairing with a PIN
    // this device has not accepted.
    QVERIFY(!record.pinAccepted);
}

void TestBleQueueManager::relays()
{
    DeviceManager devices;
    BleQueueManager ble(&devices, createInProcessBleBackend(simulator));
    QSignalSpy sensors(&ble, &BleQueueManager::updateSensorsData);
    QSignalSpy uploads(&ble, &BleQueueManager::updateFirmwareUploadStatus);
    QSignalSpy firmwareInfo(&ble, &BleQueueManager::getWavletFirmwareInfo);
    QSignalSpy statuses(&ble, &BleQueueManager::updateDeviceStatus);
    QSignalSpy states(&ble, &BleQueueManager::deviceStateChanged);
    // The families' signals are emitted directly, so the relays are tested without a connection or
    // a device.
    emit ble.wavletQueueManager()->updateEtuSensorsData({{"battery", 7}});
    emit ble.wavletQueueManager()->updateFirmwareUploadStatus("wavlet", "in_progress");
    emit ble.wavletQueueManager()->getFirmwareInfo();
    emit ble.orvBtQueueManager()->updateFirmwareUploadStatus("orvbt", "success");
    emit ble.orvBtQueueManager()->updateDeviceState("orvbt", "disconnected", "");
    emit ble.talloQueueManager()->updateDeviceState("tallo", "error", "wrong_pin");
    QCOMPARE(sensors.count(), 1);
    QCOMPARE(sensors.at(0).at(0).toMap().value("battery").toInt(), 7);
    // The wavlet's and the orvbt's upload reports come out of one signal, told apart by the family
    // name.
    QCOMPARE(uploads.count(), 2);
    QCOMPARE(uploads.at(1), (QList<QVariant>{"orvbt", "success"}));
    QCOMPARE(firmwareInfo.count(), 1);
    // Each state report of a family comes out twice: as a status with a connected flag, and as a
    // state with its reason. Two reports were emitted, one by the orvbt and one by the tallo.
    QCOMPARE(statuses.count(), 2);
    // The flag is false for "error"; the reason "wrong_pin" travels in deviceStateChanged instead.
    QCOMPARE(statuses.at(1), (QList<QVariant>{"tallo", "error", false}));
    QCOMPARE(states.at(1), (QList<QVariant>{"tallo", "error", "wrong_pin"}));
}

void TestBleQueueManager::pairingRequests_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("pinAccepted");
    QTest::addColumn<int>("code"); // -1: no pairing request
    QTest::newRow("wavlet connected") << "wavlet"
                                      << "connected" << true << 7;
    QTest::newRow("tallo connected") << "tallo"
                                     << "connected" << true << 11;
    QTest::newRow("orvbt connected") << "orvbt"
                                     << "connected" << true << 4;
    // A connection alone is not enough: without an accepted PIN there is nothing proved to store.
    QTest::newRow("orvbt in update mode, no PIN proved") << "orvbt"
                                                         << "connected" << false << -1;
    // The PIN counts as proved in this row and the next, so the state alone holds the request
    // back.
    QTest::newRow("disconnected") << "wavlet"
                                  << "disconnected" << true << -1;
    QTest::newRow("error") << "tallo"
                           << "error" << true << -1;
    // Three records with a proved PIN are at hand, but none belongs to this type, so no request
    // may be made from them.
    QTest::newRow("cordex connected") << "cordex"
                                      << "connected" << true << -1;
}

void TestBleQueueManager::pairingRequests()
{
    QFETCH(QString, type);
    QFETCH(QString, state);
    QFETCH(bool, pinAccepted);
    QFETCH(int, code);
    DeviceManager devices;
    BleQueueManager ble(&devices, createInProcessBleBackend(simulator));
    // The three records are filled alike, so a request that fails to come cannot be blamed on an
    // empty field. The code is what tells the families apart.
    for (BleDevice* record : QList<BleDevice*>{
             &devices.wavletBleDevice(), &devices.talloBleDevice(), &devices.orvBtBleDevice()}) {
        record->address = QStringLiteral("00:11:22:33:44:55");
        record->name = QStringLiteral("Name");
        record->serialNumber = QStringLiteral("SN");
        record->pin = QStringLiteral("A1B2C3");
        record->pinAccepted = pinAccepted;
    }
    QSignalSpy pairings(&ble, &BleQueueManager::pairDeviceRequest);
    QSignalSpy states(&ble, &BleQueueManager::deviceStateChanged);
    // Every "connected" of the run asks again; the store keeps the first.
    ble.onUpdateDeviceState(type, state, "");
    // The same report again: the manager does not remember that it has already asked, so two
    // requests are expected below.
    ble.onUpdateDeviceState(type, state, "");
    QCOMPARE(states.count(), 2);
    QCOMPARE(states.at(0), (QList<QVariant>{type, state, ""}));
    // The state has been relayed in these rows too, as checked above; the pairing request alone is
    // missing.
    if (code < 0) {
        QCOMPARE(pairings.count(), 0);
        return;
    }
    QCOMPARE(pairings.count(), 2);
    // The table holds the code as an int to allow -1, so it is converted here to the unsigned type
    // expected in the signal.
    QCOMPARE(pairings.at(0),
             (QList<QVariant>{"00:11:22:33:44:55", "Name", "SN", "A1B2C3",
                              QVariant::fromValue(static_cast<unsigned int>(code))}));
}

QTEST_GUILESS_MAIN(TestBleQueueManager)
#include "tst_blequeuemanager.moc"
