// The device list: remembered and found Bluetooth devices, the Cordex adapter's row as the
// real wired link offers it, counting, the user's choice of device and PIN, the connect and
// disconnect requests, the families' states, and what a pairing leaves in the store.

#include "blebackend.h"
#include "blesiminprocess.h"
#include "blesimulator.h"
#include "devicekinds.h"
#include "discovereddeviceslistmanager.h"
#include "memorypaireddevicestore.h"
#include "newdevicelistitem.h"
#include "testresponder.h"
#include "waitfor.h"
#include "wiredlinkfixture.h"
#include "wiredlinkscripts.h"

#include <QBluetoothAddress>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Only the address identifies a device in these tests. The names hint at a family, but a test may
// announce an address under another one.
const QString wavletA = QStringLiteral("00:11:22:33:44:01");
const QString talloB = QStringLiteral("00:11:22:33:44:02");
const QString orvbtC = QStringLiteral("00:11:22:33:44:03");
const QString wavletD = QStringLiteral("00:11:22:33:44:04");

// A device as the discovery hands it over: a Bluetooth LE advert with a name.
QBluetoothDeviceInfo advert(const QString& address, const QString& name)
{
    QBluetoothDeviceInfo info(QBluetoothAddress(address), name, 0);
    // The constructor leaves the configuration unset, so the advert is marked as Low Energy
    // explicitly.
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    return info;
}

PairedDevice remembered(const QString& address, const QString& name, int typeId,
                        const QString& pin = QStringLiteral("PIN001"))
{
    // The serial number follows from the name: "A" gives "SN-A", which pairingIsRemembered()
    // expects to find again.
    return PairedDevice{address, name, QStringLiteral("SN-") + name, pin, typeId};
}

// "name/state" of each row, in order.
QStringList rows(const QList<NewDeviceListItem*>& items)
{
    QStringList texts;
    for (const NewDeviceListItem* item : items)
        texts << item->name() + QLatin1Char('/') + item->connectionState();
    return texts;
}

} // namespace

// The tests play the parts around the list: they call its slots as the scanner, the device
// families and the pairing would, then read its two row lists, its signals and the store. Only the
// two Cordex tests at the end use a real wired link, with a list of their own inside the fixture.
class TestDiscoveredDevicesList : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startsEmpty();
    void loadsRememberedDevices();
    void storeNotOpen();
    void foundDevicesAreListedOnce();
    void orvikNames_data();
    void orvikNames();
    void rememberedDevicesGatherInOrderSeen();
    void devicesOfConnectedFamilies();
    void counting_data();
    void counting();
    void discoverAndScanEnd();
    void connectRequests_data();
    void connectRequests();
    void familyStates_data();
    void familyStates();
    void connectionCount();
    void notifiesOnlyChanges();
    void disconnectDevice();
    void removeRememberedDevice();
    void pairingIsRemembered_data();
    void pairingIsRemembered();
    void uncheckedRememberKeepsNothing();
    void cordexOfferedWhileBluetoothConnected();
    void cordexActivatedAtOnce();

private:
    // The list over the store, its remembered devices loaded.
    void useStore(const QList<PairedDevice>& devices);

    // QtTest uses one object for all slots, so the store lives through the whole run and init()
    // has to empty it. It is declared before the list, which holds a pointer to it, and so
    // outlives it.
    MemoryPairedDeviceStore store;
    // The scan looks at simulated peripherals (none): it runs until it ends by itself.
    BleSimulator simulator;
    // The backend keeps to the simulator declared above it, so the order of these two members
    // matters.
    std::unique_ptr<BleBackend> backend = createInProcessBleBackend(simulator);
    std::unique_ptr<DiscoveredDevicesListManager> list;
};

void TestDiscoveredDevicesList::init()
{
    // connectRequest carries a QBluetoothDeviceInfo, and QSignalSpy can only record argument types
    // known to the meta-type system.
    qRegisterMetaType<QBluetoothDeviceInfo>();
    store.clear();
    // storeNotOpen() closes the shared store; a failure halfway through it must not reach the next
    // test.
    store.setOpen(true);
    list = std::make_unique<DiscoveredDevicesListManager>(backend.get());
}

void TestDiscoveredDevicesList::cleanup()
{
    list.reset();
}

void TestDiscoveredDevicesList::useStore(const QList<PairedDevice>& devices)
{
    // Devices are added to what the store already holds. An empty list therefore changes nothing
    // in it and only attaches the store again, which reloads the rows.
    for (const PairedDevice& device : devices)
        store.add(device);
    list->setPairedDeviceStore(&store);
}

void TestDiscoveredDevicesList::startsEmpty()
{
    QVERIFY(list->pairedItems().isEmpty());
    QVERIFY(list->newItems().isEmpty());
    // A new list already counts as having a PIN; the value "not_set" is what turns this false.
    QVERIFY(list->isConnectToPinSet());
    QVERIFY(!list->connectingState());
    QVERIFY(!list->discoveringState());
    QVERIFY(!list->cordexConnection());
    QCOMPARE(list->foundDevicesCount(), 0u);
    QCOMPARE(list->btConnectionsCount(), 0u);
    QCOMPARE(list->selectedAddress(), QString());
}

void TestDiscoveredDevicesList::loadsRememberedDevices()
{
    QSignalSpy changed(list.get(), &DiscoveredDevicesListManager::pairedDevicesChanged);
    useStore({remembered(wavletA, "Wavlet A", BleDeviceTypeId::Wavlet, "W1W1W1"),
              remembered(talloB, "Tallo B", BleDeviceTypeId::Tallo),
              remembered(orvbtC, "ORVIK II 000003", BleDeviceTypeId::OrvBt),
              remembered(wavletD, "Odd", 9)});
    // The signal comes once for the whole load, not once per device.
    QCOMPARE(changed.count(), 1);
    const QList<NewDeviceListItem*>& items = list->pairedItems();
    QCOMPARE(items.size(), 4);
    QStringList types;
    for (const NewDeviceListItem* item : items) {
        QVERIFY(item->paired());
        QCOMPARE(item->connectionState(), QStringLiteral("not_available"));
        // A remembered device has no Bluetooth details until a scan sees it.
        QVERIFY(!item->deviceInfo().isValid());
        types << item->deviceType();
    }
    // Type 9 belongs to no family here: the device is still listed, with an empty type.
    QCOMPARE(types, (QStringList{"wavlet", "tallo", "orvbt", ""}));
    QCOMPARE(items.at(0)->address(), wavletA);
    QCOMPARE(list->pairedDevicesCount("wavlet"), 1);
    QCOMPARE(list->pairedDevicesCount("cordex"), 0);
    // The device of unknown type is part of this total as well.
    QCOMPARE(list->pairedDevices().size(), 4);
}

// A store that did not open: nothing is loaded, kept or forgotten; found devices still list.
void TestDiscoveredDevicesList::storeNotOpen()
{
    // The device goes in while the store is open, so the empty list below is due to the closed
    // store and not to missing data.
    store.add(remembered(wavletA, "Wavlet A", BleDeviceTypeId::Wavlet));
    store.setOpen(false);
    list->setPairedDeviceStore(&store);
    QVERIFY(list->pairedItems().isEmpty());
    list->onPairDeviceRequest(talloB, "Tallo", "SN1", "123456", BleDeviceTypeId::Tallo);
    list->removePairedDevice(wavletA);
    // The store is opened again to look at its contents: the pairing left no entry and the removal
    // took none away.
    store.setOpen(true);
    QVERIFY(!store.contains(talloB));
    QVERIFY(store.contains(wavletA));

    list->onDeviceDiscovered("wavlet", advert(wavletD, "Wavlet D"));
    QCOMPARE(rows(list->newItems()), QStringList{"Wavlet D/not_connected"});
}

void TestDiscoveredDevicesList::foundDevicesAreListedOnce()
{
    QSignalSpy changed(list.get(), &DiscoveredDevicesListManager::newDevicesChanged);
    list->onDeviceDiscovered("wavlet", advert(wavletA, "Wavlet A"));
    // The address decides: the second advert adds no row, does not rename the first and sends no
    // signal, hence two changes for three adverts.
    list->onDeviceDiscovered("wavlet", advert(wavletA, "Wavlet A again"));
    list->onDeviceDiscovered("tallo", advert(talloB, "Tallo B"));
    QCOMPARE(rows(list->newItems()), (QStringList{"Wavlet A/not_connected", "Tallo B/not_connected"}));
    QCOMPARE(changed.count(), 2);
    const NewDeviceListItem* first = list->newItems().first();
    QVERIFY(!first->paired());
    QCOMPARE(first->address(), wavletA);
    // The row keeps the advert it was made from; connectDevice() later sends this device info with
    // its request.
    QCOMPARE(first->deviceInfo().address().toString(), wavletA);
    // Finding devices does not count them; the scan's end does.
    QCOMPARE(list->foundDevicesCount(), 0u);
}

void TestDiscoveredDevicesList::orvikNames_data()
{
    QTest::addColumn<QString>("advertised");
    QTest::addColumn<QString>("shown");
    // The shown name is a fixed prefix and the last six characters: "ORV2B OTE123456" gives "ORVIK
    // II 123456".
    QTest::newRow("serial at the end") << "ORV2B OTE123456" << "ORVIK II 123456";
    QTest::newRow("update mode") << "OTA ORV2BTA654321" << "ORVIK II 654321";
    // With fewer than six characters the whole name is used.
    QTest::newRow("shorter than six") << "ORV2" << "ORVIK II ORV2";
}

void TestDiscoveredDevicesList::orvikNames()
{
    QFETCH(QString, advertised);
    QFETCH(QString, shown);
    list->onDeviceDiscovered("orvbt", advert(orvbtC, advertised));
    QCOMPARE(list->newItems().first()->name(), shown);

    // A remembered unit seen again takes the name the same way.
    useStore({remembered(wavletA, "old", BleDeviceTypeId::OrvBt)});
    list->onDeviceDiscovered("orvbt", advert(wavletA, advertised));
    // The stored name "old" gives way to the one built from the advert, and the state moves from
    // "not_available" to "not_connected".
    QCOMPARE(rows(list->pairedItems()), QStringList{shown + "/not_connected"});
}

// Three remembered devices seen in the order third, first: third, first, second.
void TestDiscoveredDevicesList::rememberedDevicesGatherInOrderSeen()
{
    useStore({remembered(wavletA, "A", BleDeviceTypeId::Wavlet),
              remembered(talloB, "B", BleDeviceTypeId::Tallo),
              remembered(wavletD, "D", BleDeviceTypeId::Wavlet)});
    QSignalSpy changed(list.get(), &DiscoveredDevicesListManager::pairedDevicesChanged);
    QSignalSpy newChanged(list.get(), &DiscoveredDevicesListManager::newDevicesChanged);
    // From A, B, D this moves D to the front: D, A, B. Seeing A then places it behind the devices
    // already seen, where it happens to stand, so only its name and state change.
    list->onDeviceDiscovered("wavlet", advert(wavletD, "D seen"));
    list->onDeviceDiscovered("wavlet", advert(wavletA, "A seen"));
    QCOMPARE(rows(list->pairedItems()),
             (QStringList{"D seen/not_connected", "A seen/not_connected", "B/not_available"}));
    // The second sighting signals although no row moved, because the row's contents changed.
    QCOMPARE(changed.count(), 2);
    QVERIFY(list->newItems().isEmpty());
    // A remembered device is updated in its own list and never shows up among the new ones.
    QCOMPARE(newChanged.count(), 0);

    // Seen again at the head: no move.
    list->onDeviceDiscovered("wavlet", advert(wavletD, "D seen"));
    // Nothing about the row is different this time, so no signal is sent.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(list->pairedItems().first()->deviceInfo().address().toString(), wavletD);
}

// A device of a connected family is not offered; a remembered one of that family is not even
// loaded.
void TestDiscoveredDevicesList::devicesOfConnectedFamilies()
{
    useStore({remembered(wavletA, "A", BleDeviceTypeId::Wavlet),
              remembered(talloB, "B", BleDeviceTypeId::Tallo)});
    // The "connected" state reloads the remembered devices and leaves out the family that is now
    // connected, so B disappears.
    list->onDeviceStateChanged("tallo", "connected", "");
    QCOMPARE(rows(list->pairedItems()), QStringList{"A/not_available"});
    list->onDeviceDiscovered("tallo", advert(talloB, "B"));
    // An address that is not remembered is turned away too: the family decides, not the address.
    list->onDeviceDiscovered("tallo", advert(orvbtC, "Other tallo"));
    QVERIFY(list->newItems().isEmpty());
    QCOMPARE(rows(list->pairedItems()), QStringList{"A/not_available"});

    // Seen while its family is connected, a remembered device stays unavailable.
    list->onDeviceStateChanged("wavlet", "connected", "");
    // This adds nothing and reloads from a store that still holds A and B. Both families are
    // connected, so no row is left.
    useStore({});
    QVERIFY(list->pairedItems().isEmpty());
    list->onDeviceStateChanged("wavlet", "disconnected", "");
    // The "disconnected" state does not rebuild the rows by itself, so the reset is needed before
    // A returns. B stays out because its family is still connected.
    list->resetList();
    QCOMPARE(rows(list->pairedItems()), QStringList{"A/not_available"});
}

void TestDiscoveredDevicesList::counting_data()
{
    QTest::addColumn<QStringList>("connected"); // families connected before the scan
    QTest::addColumn<QStringList>("found");     // "type address" of the found devices
    QTest::addColumn<QStringList>("seen");      // remembered devices seen
    QTest::addColumn<QString>("cordex");        // "", "ready" or "activated"
    QTest::addColumn<unsigned int>("count");

    const QStringList none;
    // None of these addresses is remembered, so each one makes a new row.
    const QStringList eachFamily{"wavlet 00:00:00:00:00:0A", "tallo 00:00:00:00:00:0B",
                                 "orvbt 00:00:00:00:00:0C"};
    QTest::newRow("nothing") << none << none << none << "" << 0u;
    QTest::newRow("found devices of each family") << none << eachFamily << none << "" << 3u;
    // Two devices are remembered but only B is seen, which gives 1 and not 2.
    QTest::newRow("remembered devices count only when seen")
        << none << none << QStringList{talloB} << "" << 1u;
    // The wavlet advert is dropped. The new tallo, the new orvbt and the remembered tallo B make
    // 3.
    QTest::newRow("a connected family counts nothing")
        << QStringList{"wavlet"} << eachFamily << QStringList{talloB} << "" << 3u;
    QTest::newRow("an unknown type counts nothing")
        << none << QStringList{"lamp 00:00:00:00:00:0A"} << none << "" << 0u;
    // Nothing is found by the scan; the adapter's own row is the one counted.
    QTest::newRow("an adapter waiting to be picked")
        << QStringList{"orvbt"} << none << none << "ready" << 1u;
    QTest::newRow("an activated adapter") << none << none << none << "activated" << 0u;
}

void TestDiscoveredDevicesList::counting()
{
    QFETCH(QStringList, connected);
    QFETCH(QStringList, found);
    QFETCH(QStringList, seen);
    QFETCH(QString, cordex);
    QFETCH(unsigned int, count);
    useStore({remembered(wavletA, "A", BleDeviceTypeId::Wavlet),
              remembered(talloB, "B", BleDeviceTypeId::Tallo)});
    // The families connect before anything is found, because a "connected" state empties the list
    // of new devices.
    for (const QString& family : connected)
        list->onDeviceStateChanged(family, "connected", "");
    if (!cordex.isEmpty())
        list->onDeviceStateChanged("cordex", "ready_to_connect", "Cordex 123456");
    // An activated adapter passes through both states, so its offer has been made before it is
    // taken.
    if (cordex == QLatin1String("activated"))
        list->onDeviceStateChanged("cordex", "connected", "Cordex 123456");
    list->discover(true);
    for (const QString& entry : found) {
        const QStringList parts = entry.split(' ');
        list->onDeviceDiscovered(parts.at(0), advert(parts.at(1), "Found"));
    }
    // Only A and B are remembered, so every address other than A is announced as a tallo.
    for (const QString& address : seen)
        list->onDeviceDiscovered(address == wavletA ? "wavlet" : "tallo", advert(address, "Seen"));
    // This stands for a scan that ends by itself: it takes the count and ends the discovering
    // state without a call of discover(false).
    list->onDevicesDiscoveryFinished();
    QCOMPARE(list->foundDevicesCount(), count);
    QVERIFY(!list->discoveringState());
}

void TestDiscoveredDevicesList::discoverAndScanEnd()
{
    QSignalSpy discovering(list.get(), &DiscoveredDevicesListManager::discoveringStateChanged);
    QSignalSpy counted(list.get(), &DiscoveredDevicesListManager::foundDevicesCountChanged);
    list->discover(true);
    QVERIFY(list->discoveringState());
    list->onDeviceDiscovered("wavlet", advert(wavletA, "A"));
    // The row exists already, but the count moves only when the search stops.
    QCOMPARE(list->foundDevicesCount(), 0u);
    // Stopping the search counts what it found.
    list->discover(false);
    QVERIFY(!list->discoveringState());
    QCOMPARE(list->foundDevicesCount(), 1u);
    // One change for the start and one for the stop.
    QCOMPARE(discovering.count(), 2);
    QCOMPARE(counted.count(), 1);
    // A scan that ends by itself counts as well.
    list->discover(true);
    list->onDeviceDiscovered("tallo", advert(talloB, "B"));
    list->onDevicesDiscoveryFinished();
    // Starting a second search does not empty the list: A from the first one is still there and B
    // joins it.
    QCOMPARE(list->foundDevicesCount(), 2u);
    QVERIFY(!list->discoveringState());
}

void TestDiscoveredDevicesList::connectRequests_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QString>("requested"); // "type address pin", or "" for no request
    // A device that is not remembered has no stored PIN, so the typed one goes out unchanged.
    QTest::newRow("found device with the typed PIN")
        << wavletD << "ABC123" << "wavlet " + wavletD + " ABC123";
    // The typed text "set" does not reach the request; the PIN in the store, T2T2T2, takes its
    // place.
    QTest::newRow("remembered device with its stored PIN")
        << talloB << "set" << "tallo " + talloB + " T2T2T2";
    // Without a row there is no device info to send, so no request is made and the list does not
    // enter its connecting state.
    QTest::newRow("an address in neither list") << orvbtC << "123456" << "";
}

void TestDiscoveredDevicesList::connectRequests()
{
    QFETCH(QString, address);
    QFETCH(QString, pin);
    QFETCH(QString, requested);
    useStore({remembered(talloB, "B", BleDeviceTypeId::Tallo, "T2T2T2")});
    list->onDeviceDiscovered("wavlet", advert(wavletD, "D"));
    // The remembered device has to be seen too: before that its row holds no valid device info,
    // and the request is checked for its address.
    list->onDeviceDiscovered("tallo", advert(talloB, "B"));
    QSignalSpy requests(list.get(), &DiscoveredDevicesListManager::connectRequest);
    list->connectToAddress(address);
    list->connectToPin(pin);
    // Every PIN of the table passes here, since only "not_set" has the special meaning.
    QVERIFY(list->isConnectToPinSet());
    list->connectDevice();
    QCOMPARE(list->connectingState(), !requested.isEmpty());
    QCOMPARE(requests.count(), requested.isEmpty() ? 0 : 1);
    // The list of requests is empty in this case, and first() must not be called on an empty list.
    if (requested.isEmpty())
        return;
    const QList<QVariant> args = requests.first();
    QCOMPARE(QStringList({args.at(0).toString(),
                          args.at(1).value<QBluetoothDeviceInfo>().address().toString(),
                          args.at(2).toString()})
                 .join(' '),
             requested);
}

void TestDiscoveredDevicesList::familyStates_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("data");
    // The flag and the other expectations start from a list that is already connecting and holds
    // one new device; familyStates() sets this up before the state arrives.
    QTest::addColumn<bool>("flagBefore");
    QTest::addColumn<bool>("flagAfter");
    QTest::addColumn<bool>("listReset");
    QTest::addColumn<bool>("connecting");
    QTest::addColumn<QStringList>("events");
    // The five states behave alike in the three families, which gives 15 rows, and one more
    // follows for a type that is no family.
    for (const char* family : {"wavlet", "tallo", "orvbt"}) {
        // The helper adds the family as the first column and returns the row, so each call only
        // streams the remaining seven values.
        const auto row = [family](const char* name) -> QTestData& {
            return QTest::addRow("%s %s", family, name) << QString::fromLatin1(family);
        };
        row("connected") << "connected" << "" << false << true << true << false
                         << QStringList{"connected"};
        // The connection is lost, the list is rebuilt, and the event tells the user interface why.
        row("wrong PIN") << "error" << "wrong_pin" << true << false << true << false
                         << QStringList{"wrong_pin"};
        // Any other error has the same effect on flag and list but raises no event.
        row("other error") << "error" << "timeout" << true << false << true << false
                           << QStringList();
        // The flag falls and the connecting state ends, yet the rows stay; only "connected" and
        // "error" rebuild them.
        row("disconnected") << "disconnected" << "" << true << false << false << false
                            << QStringList();
        // A step on the way to a connection leaves everything as it was, including the connecting
        // state.
        row("other state") << "pin_check" << "" << true << true << false << true
                           << QStringList();
    }
    // An unknown type is ignored even when it says "connected", so the list goes on connecting.
    QTest::newRow("another device type") << "lamp" << "connected" << "" << false << false
                                         << false << true << QStringList();
}

void TestDiscoveredDevicesList::familyStates()
{
    QFETCH(QString, family);
    QFETCH(QString, state);
    QFETCH(QString, data);
    QFETCH(bool, flagBefore);
    QFETCH(bool, flagAfter);
    QFETCH(bool, listReset);
    QFETCH(bool, connecting);
    QFETCH(QStringList, events);
    // A type that is no family falls through to the last name; its flag then has to stay false.
    const char* flag = family == QLatin1String("wavlet")  ? "wavletConnection"
                       : family == QLatin1String("tallo") ? "talloConnection"
                                                           : "orv2BtConnection";
    // This must come before the device is found, because a "connected" state would remove the row
    // again.
    if (flagBefore)
        list->onDeviceStateChanged(family, "connected", "");
    // The "lamp" type is never connected in this setup, so the device is listed whichever family
    // is under test. Its row is the marker that shows whether the list was reset.
    list->onDeviceDiscovered("lamp", advert(wavletD, "D"));
    list->connectToAddress(wavletD);
    list->connectToPin("ABC123");
    list->connectDevice();
    QVERIFY(list->connectingState());
    // The spy starts after the setup, so the "connected" event of the first state is not recorded.
    QSignalSpy occurred(list.get(), &DiscoveredDevicesListManager::eventOccurred);

    list->onDeviceStateChanged(family, state, data);
    QCOMPARE(list->property(flag).toBool(), flagAfter);
    QCOMPARE(list->newItems().isEmpty(), listReset);
    QCOMPARE(list->connectingState(), connecting);
    QStringList seen;
    // qAsConst keeps the range loop from detaching the spy's shared list.
    for (const QList<QVariant>& args : qAsConst(occurred))
        seen << args.at(0).toString();
    QCOMPARE(seen, events);
}

void TestDiscoveredDevicesList::connectionCount()
{
    QSignalSpy counted(list.get(), &DiscoveredDevicesListManager::btConnectionsCountChanged);
    list->onDeviceStateChanged("wavlet", "connected", "");
    list->onDeviceStateChanged("orvbt", "connected", "");
    QCOMPARE(list->btConnectionsCount(), 2u);
    list->onDeviceStateChanged("orvbt", "connected", "");
    list->onDeviceStateChanged("tallo", "disconnected", "");
    // A repeated "connected" and the end of a connection that never existed change nothing: the
    // signals are for 1 and 2.
    QCOMPARE(counted.count(), 2);
    list->onDeviceStateChanged("wavlet", "error", "");
    QCOMPARE(list->btConnectionsCount(), 1u);
    // The count drops within this call; no "disconnected" state has to come back first. The values
    // were 1, 2, 1 and 0, so four signals in all.
    list->disconnectDevice("orvbt");
    QCOMPARE(list->btConnectionsCount(), 0u);
    QCOMPARE(counted.count(), 4);
}

// The writable states tell QML only of a change.
void TestDiscoveredDevicesList::notifiesOnlyChanges()
{
    QSignalSpy connecting(list.get(), &DiscoveredDevicesListManager::connectingStateChanged);
    QSignalSpy discovering(list.get(), &DiscoveredDevicesListManager::discoveringStateChanged);
    QSignalSpy counted(list.get(), &DiscoveredDevicesListManager::foundDevicesCountChanged);
    QSignalSpy cordex(list.get(), &DiscoveredDevicesListManager::cordexConnectionChanged);
    QSignalSpy activation(list.get(),
                          &DiscoveredDevicesListManager::cordexActivationStateChanged);
    // setProperty() returns false for a property that cannot be written, so these lines also check
    // that the names exist and are writable.
    QVERIFY(list->setProperty("connectingState", true));
    QVERIFY(list->setProperty("connectingState", true));
    // False is the starting value, so this is a write without a change.
    QVERIFY(list->setProperty("discoveringState", false));
    QVERIFY(list->setProperty("foundDevicesCount", 3u));
    QVERIFY(list->setProperty("foundDevicesCount", 3u));
    list->onDeviceStateChanged("cordex", "ready_to_connect", "Cordex 1");
    list->onDeviceStateChanged("cordex", "ready_to_connect", "Cordex 1");
    list->onDeviceStateChanged("cordex", "connected", "Cordex 1");
    QCOMPARE(connecting.count(), 1);
    QCOMPARE(discovering.count(), 0);
    QCOMPARE(counted.count(), 1);
    QCOMPARE(list->foundDevicesCount(), 3u);
    // The adapter is present from the first offer on, and the later states do not alter that.
    QCOMPARE(cordex.count(), 1);
    // Activation changes only with the step from offered to connected.
    QCOMPARE(activation.count(), 1);
}

// The flag goes, the list is rebuilt, and the link is asked to disconnect, in that order.
void TestDiscoveredDevicesList::disconnectDevice()
{
    list->onDeviceStateChanged("tallo", "connected", "");
    // The row is added after the connection, which would have removed it, so that the rebuild has
    // something to clear.
    list->onDeviceDiscovered("wavlet", advert(wavletD, "D"));
    // All objects live in one thread, so each slot runs while its signal is being emitted and the
    // list records the true order.
    QStringList order;
    connect(list.get(), &DiscoveredDevicesListManager::talloConnectionChanged, this,
            [&order] { order << "flag"; });
    connect(list.get(), &DiscoveredDevicesListManager::newDevicesChanged, this,
            [&order] { order << "new"; });
    connect(list.get(), &DiscoveredDevicesListManager::pairedDevicesChanged, this,
            [&order] { order << "paired"; });
    connect(list.get(), &DiscoveredDevicesListManager::disconnectRequest, this,
            [&order](const QString& type) { order << "disconnect " + type; });
    list->disconnectDevice("tallo");
    QCOMPARE(order, (QStringList{"flag", "new", "paired", "disconnect tallo"}));
    QVERIFY(list->newItems().isEmpty());
    // Any other type is passed on.
    list->disconnectDevice("cordex");
    QCOMPARE(order.last(), QStringLiteral("disconnect cordex"));
}

void TestDiscoveredDevicesList::removeRememberedDevice()
{
    useStore({remembered(wavletA, "A", BleDeviceTypeId::Wavlet),
              remembered(talloB, "B", BleDeviceTypeId::Tallo)});
    // The QPointer is taken while the row is still listed and shows later that the item was
    // deleted, not just dropped from the list.
    QPointer<NewDeviceListItem> removed = list->pairedItems().first();
    QSignalSpy changed(list.get(), &DiscoveredDevicesListManager::pairedDevicesChanged);
    list->removePairedDevice(wavletA);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(rows(list->pairedItems()), QStringList{"B/not_available"});
    QVERIFY(!store.contains(wavletA));
    // The deletion may be left to the event loop, so it is given time.
    QTRY_VERIFY(removed.isNull());

    // Not listed (its family is connected): the store forgets it, the list does not change.
    list->onDeviceStateChanged("tallo", "connected", "");
    // The "connected" state has just reloaded the list and sent the signal; that one must not
    // count below.
    changed.clear();
    list->removePairedDevice(talloB);
    QVERIFY(!store.contains(talloB));
    QCOMPARE(changed.count(), 0);
}

void TestDiscoveredDevicesList::pairingIsRemembered_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<unsigned int>("id");
    QTest::addColumn<bool>("kept");
    // The full set of values. The rows after it each lack one of them, and the lack of one is
    // enough for nothing to be stored.
    QTest::newRow("complete") << wavletD << "Wavlet D" << "WV0004" << "123ABC" << 7u << true;
    QTest::newRow("no address") << "" << "Wavlet D" << "WV0004" << "123ABC" << 7u << false;
    QTest::newRow("no name") << wavletD << "" << "WV0004" << "123ABC" << 7u << false;
    QTest::newRow("no serial number (a Tallo)") << wavletD << "Tallo" << "" << "123ABC" << 11u
                                                << false;
    QTest::newRow("no PIN") << wavletD << "Wavlet D" << "WV0004" << "" << 7u << false;
    QTest::newRow("no family code") << wavletD << "Wavlet D" << "WV0004" << "123ABC" << 0u
                                    << false;
}

void TestDiscoveredDevicesList::pairingIsRemembered()
{
    QFETCH(QString, address);
    QFETCH(QString, name);
    QFETCH(QString, serial);
    QFETCH(QString, pin);
    QFETCH(unsigned int, id);
    QFETCH(bool, kept);
    // One device is remembered from the start, so the second half can pair it again and the size
    // of the list can be compared.
    useStore({remembered(wavletA, "A", BleDeviceTypeId::Wavlet, "FIRST1")});
    QSignalSpy changed(list.get(), &DiscoveredDevicesListManager::pairedDevicesChanged);
    list->onPairDeviceRequest(address, name, serial, pin, id);
    QCOMPARE(store.contains(wavletD), kept);
    if (kept) {
        const PairedDevice device = store.find(wavletD);
        QCOMPARE(QStringList({device.name, device.serialNumber, device.pin}),
                 QStringList({name, serial, pin}));
        // The family code is stored as it came, only as a signed number.
        QCOMPARE(device.typeId, int(id));
    }
    // The list is not reloaded by a pairing; the "connected" state that follows does it.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(list->pairedItems().size(), 1);

    // A second pairing of a remembered address keeps the first name, serial number and PIN.
    list->onPairDeviceRequest(wavletA, "Renamed", "SN-X", "OTHER1", 7u);
    // The new name, serial number and PIN are all dropped. "SN-A" is the serial number that
    // remembered() built from the name "A".
    const PairedDevice first = store.find(wavletA);
    QCOMPARE(QStringList({first.name, first.serialNumber, first.pin}),
             QStringList({"A", "SN-A", "FIRST1"}));
}

// The user unticked "remember" in the PIN entry: neither the device nor its PIN is kept for
// that connection; the next device picked starts with remembering again.
void TestDiscoveredDevicesList::uncheckedRememberKeepsNothing()
{
    // This attaches an empty but open store. Without it the devices could not be kept in any case,
    // and the test would show nothing.
    useStore({});
    list->onDeviceDiscovered("orvbt", advert(orvbtC, "ORV2B OTE000003"));
    list->onDeviceDiscovered("wavlet", advert(wavletD, "Wavlet D"));
    list->connectToAddress(orvbtC);
    // This value reports that the PIN is still missing, which is what isConnectToPinSet() then
    // says.
    list->connectToPin("not_set");
    QVERIFY(!list->isConnectToPinSet());
    // The choice has to follow connectToAddress(), because picking a device turns remembering on
    // again.
    list->setRememberPin(false);
    list->connectToPin("Q1W2E3");
    list->connectDevice();
    // All five values are complete, so only the unticked choice can keep this device out of the
    // store.
    list->onPairDeviceRequest(orvbtC, "ORVIK II 000003", "000003", "Q1W2E3", 4u);
    list->onDeviceStateChanged("orvbt", "connected", "");
    QVERIFY(!store.contains(orvbtC));
    QVERIFY(list->pairedItems().isEmpty());
    // The same connection reconnecting keeps the choice.
    list->onPairDeviceRequest(orvbtC, "ORVIK II 000003", "000003", "Q1W2E3", 4u);
    QVERIFY(!store.contains(orvbtC));

    list->connectToAddress(wavletD);
    // Picking the next device has restored the default, and the pairing below is stored although
    // the test never ticked anything.
    QVERIFY(list->rememberPin());
    list->connectToPin("A1B2C3");
    list->connectDevice();
    list->onPairDeviceRequest(wavletD, "Wavlet D", "WV0004", "A1B2C3", 7u);
    QCOMPARE(store.find(wavletD).pin, QStringLiteral("A1B2C3"));
}

// The adapter while a Bluetooth device is connected: the wired link offers it
// ("ready_to_connect") and the list shows its row; picking it activates it and keeps the
// row (a Bluetooth device is still connected); dropping it offers it again, as a second row
// until the list is reset; unplugged, the row and both flags go.
void TestDiscoveredDevicesList::cordexOfferedWhileBluetoothConnected()
{
    using namespace WiredLinkScripts;
    // The peer is created first because the fixture needs its port name, and so it is also
    // destroyed after the fixture.
    TestResponder peer;
    QVERIFY(peer.isReady());
    scriptAdapter(peer);
    WiredLinkFixture f(peer.portName());
    logRequests(peer, f);
    DiscoveredDevicesListManager& deviceList = f.deviceList;
    // The connection is made known in two places, the device object in the fixture and the list,
    // since this test has no real Bluetooth device to report it.
    f.devices.wavletBleDevice().connected = true;
    deviceList.onDeviceStateChanged("wavlet", "connected", "");
    f.startScan();

    // The entry holds the type, the state and the data in that order. The result is its index in
    // the log, and a negative one means that it did not come in time.
    QVERIFY(f.waitForEntry("state cordex ready_to_connect Cordex 123456", 5000) >= 0);
    QCOMPARE(deviceList.cordexName(), QStringLiteral("Cordex 123456"));
    QVERIFY(deviceList.cordexConnection());
    QVERIFY(!deviceList.cordexActivationState());
    QCOMPARE(rows(deviceList.newItems()), QStringList{"Cordex 123456/not_connected"});
    const NewDeviceListItem* row = deviceList.newItems().first();
    QCOMPARE(row->deviceType(), QStringLiteral("cordex"));
    QVERIFY(!row->paired());
    // The adapter is reached through the wire, so its row has no Bluetooth address to offer.
    QCOMPARE(row->address(), QString());
    // Stopping a search counts the rows even though none was started through the list.
    deviceList.discover(false);
    QCOMPARE(deviceList.foundDevicesCount(), 1u);

    // The log only grows, so its size is noted before each action and the wait starts from there.
    // Without this an older entry with the same text would end the wait early.
    const int before = f.log.size();
    deviceList.connectCordex(true);
    QVERIFY(f.waitForEntry("state cordex connected Cordex 123456", 3000, before) >= 0);
    QVERIFY(deviceList.cordexActivationState());
    QCOMPARE(rows(deviceList.newItems()), QStringList{"Cordex 123456/not_connected"});
    deviceList.discover(false);
    // The row is still listed, but an activated adapter is no longer waiting to be picked and
    // counts nothing.
    QCOMPARE(deviceList.foundDevicesCount(), 0u);

    // This is where the starting point matters most: the same "ready_to_connect" entry is already
    // in the log from the first offer.
    const int picked = f.log.size();
    deviceList.connectCordex(false);
    QVERIFY(f.waitForEntry("state cordex ready_to_connect Cordex 123456", 3000, picked) >= 0);
    QVERIFY(!deviceList.cordexActivationState());
    QCOMPARE(deviceList.newItems().size(), 2);
    deviceList.resetList();
    // The reset rebuilds the list from the adapter's present state, which gives one row again.
    QCOMPARE(deviceList.newItems().size(), 1);

    const int dropped = f.log.size();
    peer.unplug();
    f.pointAdapterPortAt(QString());
    QVERIFY(f.waitForEntry("state cordex disconnected", 3000, dropped) >= 0);
    QVERIFY(!deviceList.cordexConnection());
    QVERIFY(!deviceList.cordexActivationState());
    // The name goes with the adapter, so none is left to show for a device that is not there.
    QCOMPARE(deviceList.cordexName(), QString());
    QVERIFY(deviceList.newItems().isEmpty());
}

// Without a Bluetooth device the wired link activates the adapter at once: no row to pick,
// nothing to count.
void TestDiscoveredDevicesList::cordexActivatedAtOnce()
{
    using namespace WiredLinkScripts;
    TestResponder peer;
    QVERIFY(peer.isReady());
    scriptAdapter(peer);
    WiredLinkFixture f(peer.portName());
    logRequests(peer, f);
    // No Bluetooth connection is announced before the scan, and that is the only difference from
    // the setup of the test above.
    f.startScan();
    QVERIFY(f.waitForEntry("state cordex connected Cordex 123456", 5000) >= 0);
    QVERIFY(f.deviceList.cordexConnection());
    QVERIFY(f.deviceList.cordexActivationState());
    // The name is taken from an offer. Here "connected" comes without one, so it stays empty
    // although the state carries the name.
    QCOMPARE(f.deviceList.cordexName(), QString());
    QVERIFY(f.deviceList.newItems().isEmpty());
    f.deviceList.discover(false);
    QCOMPARE(f.deviceList.foundDevicesCount(), 0u);
}

QTEST_GUILESS_MAIN(TestDiscoveredDevicesList)
#include "tst_discovereddeviceslist.moc"
