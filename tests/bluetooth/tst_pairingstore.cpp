// The pairing store on real SQLite (app.db in a temporary folder) with the in-memory credential
// store, under the device list: what a pairing leaves in the file and in the credential store,
// refusals, values kept word for word, the move of PINs that an older version kept in the file,
// remembered rows seen by a scan, unpairing, a restart, and connects that need the remembered PIN.
#include "appdbpaireddevicestore.h"
#include "devicekinds.h"
#include "discovereddeviceslistmanager.h"
#include "memorycredentialstore.h"
#include "newdevicelistitem.h"
#include "waitfor.h"

#include <QBluetoothAddress>
#include <QDirIterator>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString wavletA = QStringLiteral("00:11:22:33:44:01");
const QString talloB = QStringLiteral("00:11:22:33:44:02");
const QString orvbtC = QStringLiteral("00:11:22:33:44:03");

QBluetoothDeviceInfo advert(const QString& address, const QString& name)
{
    QBluetoothDeviceInfo info(QBluetoothAddress(address), name, 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    return info;
}

// "address|name|serial|pin|type" of every row, read through a connection of the test's own.
QStringList fileRows(const QString& folder)
{
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "check");
        db.setDatabaseName(QDir(folder).filePath("app.db"));
        if (db.open()) {
            QSqlQuery query(db);
            query.exec("SELECT address, device_name, serial_number, pin, device_type FROM "
                       "bluetooth_paired ORDER BY rowid");
            while (query.next())
                rows << QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(query.value(0).toString(), query.value(1).toString(),
                                 query.value(2).toString(), query.value(3).toString(),
                                 query.value(4).toString());
        }
    }
    QSqlDatabase::removeDatabase("check");
    return rows;
}

// A file as an older version left it: PINs in the pin column.
void writeLegacyFile(const QString& folder, const QStringList& statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "legacy");
        db.setDatabaseName(QDir(folder).filePath("app.db"));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("CREATE TABLE bluetooth_paired(address TEXT NOT NULL, device_name "
                           "TEXT NOT NULL, serial_number TEXT NOT NULL, pin TEXT NOT NULL, "
                           "device_type INTEGER NOT NULL, UNIQUE(address) ON CONFLICT IGNORE)"));
        for (const QString& statement : statements)
            QVERIFY(query.exec(statement));
    }
    QSqlDatabase::removeDatabase("legacy");
}

bool anyFileHolds(const QString& folder, const QByteArray& text)
{
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
            return true;
    }
    return false;
}

} // namespace

class TestPairingStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pairingGoesToFileAndCredentialStore();
    void refusals_data();
    void refusals();
    void valuesKeptWordForWord();
    void credentialStoreRefusesThePin();
    void legacyPinsMove_data();
    void legacyPinsMove();
    void rememberedRowsSeenGatherAtTheHead();
    void unpairingAShownRow();
    void restartKeepsRowsAndPins();
    void pinsThatAreNotSent_data();
    void pinsThatAreNotSent();
    void unopenedFile();

private:
    void open();
    void pair(const QString& address, const QString& name, const QString& serial,
              const QString& pin, unsigned int id);

    std::unique_ptr<QTemporaryDir> folder;
    MemoryCredentialStore credentials;
    std::unique_ptr<AppDbPairedDeviceStore> store;
    std::unique_ptr<DiscoveredDevicesListManager> list;
};

void TestPairingStore::init()
{
    qRegisterMetaType<QBluetoothDeviceInfo>();
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    credentials.clear();
    credentials.setAvailable(true);
}

void TestPairingStore::cleanup()
{
    list.reset();
    store.reset();
    folder.reset();
}

void TestPairingStore::open()
{
    list.reset();
    store.reset();
    store = std::make_unique<AppDbPairedDeviceStore>(credentials, folder->filePath("data/app"));
    QVERIFY(store->isOpen());
    list = std::make_unique<DiscoveredDevicesListManager>();
    list->setPairedDeviceStore(store.get());
}

void TestPairingStore::pair(const QString& address, const QString& name, const QString& serial,
                            const QString& pin, unsigned int id)
{
    list->connectToAddress(address);
    list->onPairDeviceRequest(address, name, serial, pin, id);
    // The credential store answers later.
    QTest::qWait(0);
    QCoreApplication::processEvents();
}

// The row holds no PIN; the credential store holds it under the address. A second pairing of
// the address keeps the first name, serial number and PIN.
void TestPairingStore::pairingGoesToFileAndCredentialStore()
{
    open();
    pair(wavletA, "Wavlet A", "WV0001", "A1B2C3", BleDeviceTypeId::Wavlet);
    QCOMPARE(fileRows(folder->filePath("data/app")), QStringList{wavletA + "|Wavlet A|WV0001||7"});
    QCOMPARE(credentials.value(AppDbPairedDeviceStore::pinKey(wavletA)), QStringLiteral("A1B2C3"));

    pair(wavletA, "Renamed", "WV9999", "ZZZZZZ", BleDeviceTypeId::Wavlet);
    pause(20);
    QCOMPARE(fileRows(folder->filePath("data/app")), QStringList{wavletA + "|Wavlet A|WV0001||7"});
    QCOMPARE(credentials.value(AppDbPairedDeviceStore::pinKey(wavletA)), QStringLiteral("A1B2C3"));
    QVERIFY(!anyFileHolds(folder->path(), "A1B2C3"));

    // The list shows it from its next reset (the "connected" that follows a pairing).
    QVERIFY(list->pairedItems().isEmpty());
    list->resetList();
    QCOMPARE(list->pairedItems().size(), 1);
    QCOMPARE(list->pairedItems().first()->name(), QStringLiteral("Wavlet A"));
}

void TestPairingStore::refusals_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<unsigned int>("id");
    QTest::addColumn<bool>("remember");
    QTest::newRow("no serial number (a Tallo)") << ""
                                                << "Tallo B"
                                                << "A1B2C3" << 11u << true;
    QTest::newRow("no name") << "SN1"
                             << ""
                             << "A1B2C3" << 11u << true;
    QTest::newRow("no PIN") << "SN1"
                            << "Tallo B"
                            << "" << 11u << true;
    QTest::newRow("type code 0") << "SN1"
                                 << "Tallo B"
                                 << "A1B2C3" << 0u << true;
    QTest::newRow("save box unticked") << "SN1"
                                       << "Tallo B"
                                       << "A1B2C3" << 11u << false;
}

void TestPairingStore::refusals()
{
    QFETCH(QString, serial);
    QFETCH(QString, name);
    QFETCH(QString, pin);
    QFETCH(unsigned int, id);
    QFETCH(bool, remember);
    open();
    list->connectToAddress(talloB);
    list->setRememberPin(remember);
    list->onPairDeviceRequest(talloB, name, serial, pin, id);
    QCoreApplication::processEvents();
    QCOMPARE(fileRows(folder->filePath("data/app")), QStringList{});
    QVERIFY(credentials.keys().isEmpty());
}

// Quotes and SQL in the values are stored, listed and forgotten as they are.
void TestPairingStore::valuesKeptWordForWord()
{
    open();
    const QString name = QStringLiteral("Bob's \"Unit\"'); DROP TABLE bluetooth_paired;--");
    const QString serial = QStringLiteral("1' OR '1'='1");
    pair(orvbtC, name, serial, "Q'1\"2;", BleDeviceTypeId::OrvBt);
    QCOMPARE(fileRows(folder->filePath("data/app")),
             QStringList{orvbtC + "|" + name + "|" + serial + "||4"});
    QCOMPARE(credentials.value(AppDbPairedDeviceStore::pinKey(orvbtC)), QStringLiteral("Q'1\"2;"));
    list->resetList();
    QCOMPARE(list->pairedItems().first()->name(), name);
    const QString odd = QStringLiteral("x' OR '1'='1");
    list->removePairedDevice(odd);
    QCOMPARE(fileRows(folder->filePath("data/app")).size(), 1);
    list->removePairedDevice(orvbtC);
    QCOMPARE(fileRows(folder->filePath("data/app")), QStringList{});
}

// A PIN the credential store does not take leaves no row behind either.
void TestPairingStore::credentialStoreRefusesThePin()
{
    open();
    credentials.setAvailable(false);
    QSignalSpy dropped(store.get(), &AppDbPairedDeviceStore::pinNotStored);
    pair(wavletA, "Wavlet A", "WV0001", "A1B2C3", BleDeviceTypeId::Wavlet);
    QVERIFY(waitFor([&] { return dropped.count() == 1; }, 2000));
    QCOMPARE(fileRows(folder->filePath("data/app")), QStringList{});
    QVERIFY(!anyFileHolds(folder->path(), "A1B2C3"));
}

void TestPairingStore::legacyPinsMove_data()
{
    QTest::addColumn<bool>("available");
    QTest::newRow("credential store working") << true;
    QTest::newRow("credential store failing") << false;
}

// Rows with PINs in the file: the PIN moves into the credential store and only then leaves
// the file; while the credential store fails, the row stays as it was. Either way the device
// connects with its PIN.
void TestPairingStore::legacyPinsMove()
{
    QFETCH(bool, available);
    QDir().mkpath(folder->filePath("data/app"));
    writeLegacyFile(folder->filePath("data/app"),
                    {"INSERT INTO bluetooth_paired VALUES('" + wavletA +
                         "', 'Wavlet A', 'WV0001', 'L3G4CY', 7)",
                     "INSERT INTO bluetooth_paired VALUES('" + talloB + "', 'Odd', 'SN', '', 11)"});
    credentials.setAvailable(available);
    open();
    QCOMPARE(list->pairedItems().size(), 2);
    const QString moved = wavletA + "|Wavlet A|WV0001||7";
    const QString kept = wavletA + "|Wavlet A|WV0001|L3G4CY|7";
    if (available) {
        QVERIFY(waitFor([&] { return fileRows(folder->filePath("data/app")).value(0) == moved; },
                        2000));
        QCOMPARE(credentials.value(AppDbPairedDeviceStore::pinKey(wavletA)),
                 QStringLiteral("L3G4CY"));
    } else {
        QTest::qWait(50);
        QCOMPARE(fileRows(folder->filePath("data/app")).value(0), kept);
        QVERIFY(credentials.keys().isEmpty());
    }
    // Reloads do not move it twice, nor lose it.
    list->resetList();
    list->resetList();
    QTest::qWait(20);

    QSignalSpy requests(list.get(), &DiscoveredDevicesListManager::connectRequest);
    list->onDeviceDiscovered("wavlet", advert(wavletA, "Wavlet A"));
    list->connectToAddress(wavletA);
    list->connectToPin("set");
    list->connectDevice();
    QVERIFY(waitFor([&] { return requests.count() == 1; }, 2000));
    QCOMPARE(requests.at(0).at(2).toString(), QStringLiteral("L3G4CY"));
    QCOMPARE(fileRows(folder->filePath("data/app")).value(0), available ? moved : kept);
}

// Three remembered rows seen in the order third, first: third, first, second.
void TestPairingStore::rememberedRowsSeenGatherAtTheHead()
{
    open();
    pair(wavletA, "First", "S1", "AAAAAA", BleDeviceTypeId::Wavlet);
    pair(talloB, "Second", "S2", "BBBBBB", BleDeviceTypeId::Tallo);
    pair(orvbtC, "Third", "S3", "CCCCCC", BleDeviceTypeId::OrvBt);
    list->resetList();
    list->onDeviceDiscovered("orvbt", advert(orvbtC, "ORV2B OTE000003"));
    list->onDeviceDiscovered("wavlet", advert(wavletA, "Wavlet A"));
    QStringList names;
    for (const NewDeviceListItem* item : list->pairedItems())
        names << item->name() + "/" + item->connectionState();
    QCOMPARE(names, (QStringList{"ORVIK II 000003/not_connected", "Wavlet A/not_connected",
                                 "Second/not_available"}));
    QVERIFY(list->newItems().isEmpty());
}

// The row QML shows stays alive until the event loop has passed the change on; the row and
// its PIN are gone from the stores at once.
void TestPairingStore::unpairingAShownRow()
{
    open();
    pair(talloB, "Tallo B", "S2", "BBBBBB", BleDeviceTypeId::Tallo);
    list->resetList();
    QPointer<NewDeviceListItem> shown = list->pairedItems().first();
    QSignalSpy changed(list.get(), &DiscoveredDevicesListManager::pairedDevicesChanged);
    list->removePairedDevice(talloB);
    QCOMPARE(changed.count(), 1);
    QVERIFY(list->pairedItems().isEmpty());
    QVERIFY(shown);
    QCOMPARE(shown->name(), QStringLiteral("Tallo B"));
    QVERIFY(waitFor([&] { return shown.isNull(); }, 2000));
    QCOMPARE(fileRows(folder->filePath("data/app")), QStringList{});
    QVERIFY(waitFor([&] { return credentials.keys().isEmpty(); }, 2000));

    // A reset does the same with every row.
    pair(talloB, "Tallo B", "S2", "BBBBBB", BleDeviceTypeId::Tallo);
    list->resetList();
    shown = list->pairedItems().first();
    list->resetList();
    QVERIFY(shown);
    QVERIFY(waitFor([&] { return shown.isNull(); }, 2000));
}

void TestPairingStore::restartKeepsRowsAndPins()
{
    open();
    pair(wavletA, "Wavlet A", "WV0001", "A1B2C3", BleDeviceTypeId::Wavlet);
    pair(orvbtC, "ORVIK II 000003", "000003", "Q1W2E3", BleDeviceTypeId::OrvBt);
    open();
    QCOMPARE(list->pairedItems().size(), 2);
    QCOMPARE(list->pairedItems().at(1)->name(), QStringLiteral("ORVIK II 000003"));
    QSignalSpy requests(list.get(), &DiscoveredDevicesListManager::connectRequest);
    list->onDeviceDiscovered("orvbt", advert(orvbtC, "ORV2B OTE000003"));
    list->connectToAddress(orvbtC);
    list->connectToPin("set");
    list->connectDevice();
    QVERIFY(!list->connectingState()); // the PIN is still being read
    QVERIFY(waitFor([&] { return requests.count() == 1; }, 2000));
    QVERIFY(list->connectingState());
    QCOMPARE(requests.at(0).at(0).toString(), QStringLiteral("orvbt"));
    QCOMPARE(requests.at(0).at(1).value<QBluetoothDeviceInfo>().address().toString(), orvbtC);
    QCOMPARE(requests.at(0).at(2).toString(), QStringLiteral("Q1W2E3"));
    QVERIFY(!anyFileHolds(folder->path(), "Q1W2E3"));
}

void TestPairingStore::pinsThatAreNotSent_data()
{
    QTest::addColumn<bool>("remembered");
    QTest::addColumn<QString>("pin");
    QTest::newRow("new device, PIN still to be typed") << false << "not_set";
    QTest::newRow("new device, five characters") << false << "A1B2C";
    QTest::newRow("new device, nothing") << false << "";
    QTest::newRow("remembered device without its PIN") << true << "";
}

// A PIN that is not six characters is never sent: the connect is refused as a wrong PIN.
void TestPairingStore::pinsThatAreNotSent()
{
    QFETCH(bool, remembered);
    QFETCH(QString, pin);
    open();
    if (remembered) {
        pair(wavletA, "Wavlet A", "WV0001", "A1B2C3", BleDeviceTypeId::Wavlet);
        credentials.clear();
        list->resetList();
    }
    list->onDeviceDiscovered("wavlet", advert(wavletA, "Wavlet A"));
    QSignalSpy requests(list.get(), &DiscoveredDevicesListManager::connectRequest);
    QSignalSpy events(list.get(), &DiscoveredDevicesListManager::eventOccurred);
    QSignalSpy connecting(list.get(), &DiscoveredDevicesListManager::connectingStateChanged);
    list->connectToAddress(wavletA);
    list->connectToPin(remembered ? QStringLiteral("set") : pin);
    list->connectDevice();
    QVERIFY(waitFor([&] { return events.count() == 1; }, 2000));
    QCOMPARE(events.at(0).at(0).toString(), QStringLiteral("wrong_pin"));
    QCOMPARE(requests.count(), 0);
    QCOMPARE(connecting.count(), 0);
    QVERIFY(!list->connectingState());
}

// A file that cannot be opened: the list works on what the scan finds.
void TestPairingStore::unopenedFile()
{
    QFile blocker(folder->filePath("blocked"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AppDbPairedDeviceStore closed(credentials, folder->filePath("blocked/app"));
    QVERIFY(!closed.isOpen());
    DiscoveredDevicesListManager closedList;
    closedList.setPairedDeviceStore(&closed);
    closedList.onPairDeviceRequest(wavletA, "Wavlet A", "WV0001", "A1B2C3", 7u);
    QCoreApplication::processEvents();
    QVERIFY(credentials.keys().isEmpty());
    closedList.onDeviceDiscovered("wavlet", advert(wavletA, "Wavlet A"));
    QCOMPARE(closedList.newItems().size(), 1);
}

QTEST_GUILESS_MAIN(TestPairingStore)
#include "tst_pairingstore.moc"
