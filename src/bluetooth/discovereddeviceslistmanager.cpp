/*
 * Keeps two row lists, remembered and newly found devices, and turns a picked row into a connect
 * request. A scan hit is matched by address against the remembered rows first and becomes a new
 * row only when neither list has it. Picking an address and a PIN merely stores them;
 * connectDevice then finds the row and emits connectRequest, reading the PIN from the store for a
 * remembered one. Rows of a connected family are neither loaded nor added, so the connection flags
 * must be up to date before resetList runs.
 */
#include "discovereddeviceslistmanager.h"

#include "blebackend.h"
#include "blebackendselection.h"
#include "devicekinds.h"
#include "gattdiscoveryagent.h"
#include "newdevicelistitem.h"
#include "paireddevicestore.h"

#include <QBluetoothAddress>

namespace {

// A remembered row gets this state once a scan sees it; the ordering and the count below both test
// for it.
const QString notConnected = QStringLiteral("not_connected");

// Keeps the "cordex" row out of the per-row count, because updateFoundDevicesCount adds the
// adapter from its flags.
bool isFamily(const QString& deviceType)
{
    return deviceType == QLatin1String("wavlet") || deviceType == QLatin1String("tallo")
           || deviceType == QLatin1String("orvbt");
}

// A list of derived pointers does not convert to a list of base pointers, so the pointers are
// copied; the rows themselves stay shared.
QList<QObject*> asObjects(const QList<NewDeviceListItem*>& items)
{
    QList<QObject*> objects;
    objects.reserve(items.size());
    for (NewDeviceListItem* item : items)
        objects.append(item);
    return objects;
}

// Runs in the constructor's initialiser list, since m_discovery takes its agent when it is
// constructed.
GattDiscoveryAgent* scannerOf(BleBackend* backend)
{
    if (backend)
        return backend->createDiscoveryAgent();
    return createBleBackend(bleSimulatorSocket(QString()))->createDiscoveryAgent();
}

// What the PIN entry gives, and what a remembered device was paired with.
bool isPin(const QString& pin)
{
    // The markers that connectToPin accepts fail by length too: "not_set" has 7 characters and
    // "set" has 3.
    return pin.size() == 6;
}

} // namespace

DiscoveredDevicesListManager::DiscoveredDevicesListManager(BleBackend* backend, QObject* parent)
    : QObject(parent), m_discovery(scannerOf(backend))
{
    connect(&m_discovery, &BleDiscovery::newDeviceDiscovered, this,
            &DiscoveredDevicesListManager::onDeviceDiscovered);
    connect(&m_discovery, &BleDiscovery::devicesDiscoveryFinished, this,
            &DiscoveredDevicesListManager::onDevicesDiscoveryFinished);
    // The three family signals lead to one recount. These connections are direct within one
    // thread, so m_btConnectionsCount is already right when a flag's setter returns and resetList
    // can rely on it.
    connect(this, &DiscoveredDevicesListManager::wavletConnectionChanged, this,
            &DiscoveredDevicesListManager::onBtDeviceConnectionStateChanged);
    connect(this, &DiscoveredDevicesListManager::talloConnectionChanged, this,
            &DiscoveredDevicesListManager::onBtDeviceConnectionStateChanged);
    connect(this, &DiscoveredDevicesListManager::orv2BtConnectionChanged, this,
            &DiscoveredDevicesListManager::onBtDeviceConnectionStateChanged);
}

DiscoveredDevicesListManager::~DiscoveredDevicesListManager() = default;

void DiscoveredDevicesListManager::setPairedDeviceStore(PairedDeviceStore* pairedStore)
{
    store = pairedStore;
    // The rows of the former store go first, also when the new store is null or closed and loads
    // nothing.
    release(m_pairedDevices);
    loadPairedDevices();
    emit pairedDevicesChanged();
}

QString DiscoveredDevicesListManager::typeOfCode(int typeId)
{
    switch (typeId) {
    case BleDeviceTypeId::Wavlet: return QStringLiteral("wavlet");
    case BleDeviceTypeId::Tallo: return QStringLiteral("tallo");
    case BleDeviceTypeId::OrvBt: return QStringLiteral("orvbt");
    // A device with an unknown code still gets a row, but its type is in no family, so
    // updateFoundDevicesCount skips it.
    default: return QString();
    }
}

QList<QObject*> DiscoveredDevicesListManager::pairedDevices() const
{
    return asObjects(m_pairedDevices);
}

QList<QObject*> DiscoveredDevicesListManager::newDevices() const
{
    return asObjects(m_newDevices);
}

bool DiscoveredDevicesListManager::storeOpen() const
{
    return store && store->isOpen();
}

// Items leave the lists at once and are deleted once QML, which may still hold them, has
// seen the lists change; the list's ownership ends them at the latest.
void DiscoveredDevicesListManager::release(QList<NewDeviceListItem*>& items)
{
    for (NewDeviceListItem* item : items)
        item->deleteLater();
    // Without this the list would hold dangling pointers once the event loop deletes the rows. The
    // caller emits the change signal.
    items.clear();
}

// Only appends, so callers release the old rows first or they would appear twice.
void DiscoveredDevicesListManager::loadPairedDevices()
{
    if (!storeOpen())
        return;
    for (const PairedDevice& device : store->devices()) {
        const QString type = typeOfCode(device.typeId);
        // One connection per family: with a "wavlet" connected, every remembered "wavlet" is left
        // out, not just the connected one.
        if (isFamilyConnected(type))
            continue;
        m_pairedDevices.append(
            new NewDeviceListItem(type, device.name, device.address, this));
    }
}

// The adapter's row carries no address. No signal is sent here; the callers emit
// newDevicesChanged.
void DiscoveredDevicesListManager::appendCordexItem()
{
    m_newDevices.append(
        new NewDeviceListItem(QStringLiteral("cordex"), m_cordexName, QString(), this));
}

void DiscoveredDevicesListManager::resetList()
{
    release(m_newDevices);
    // An adapter not yet activated gets its row back in any case; an activated one only beside a
    // Bluetooth connection. Activated with a count of 0 gives no row, with a count of 1 it does.
    if (m_cordexConnection && !m_cordexName.isEmpty()
        && (m_btConnectionsCount > 0 || !m_cordexActivationState))
        appendCordexItem();
    emit newDevicesChanged();
    release(m_pairedDevices);
    loadPairedDevices();
    emit pairedDevicesChanged();
}

void DiscoveredDevicesListManager::onDeviceDiscovered(QString deviceType,
                                                      QBluetoothDeviceInfo device)
{
    if (isFamilyConnected(deviceType))
        return;
    const QString address = device.address().toString();
    // Remembered devices seen in this scan gather at the head of the list, in the order seen.
    int seenBefore = 0;
    // With rows A (seen), B and C (both unseen), finding C counts 1 at A, matches at index 2 and
    // swaps with index 1, giving A, C, B. Finding C again matches at index 1 with a count of 1, so
    // nothing moves.
    for (int i = 0; i < m_pairedDevices.size(); ++i) {
        NewDeviceListItem* item = m_pairedDevices.at(i);
        if (item->address() != address) {
            if (item->connectionState() == notConnected)
                ++seenBefore;
            continue;
        }
        item->setName(NewDeviceListItem::displayName(deviceType, device.name()));
        // requestConnection passes this device info on, so the row takes the one from the latest
        // sighting.
        item->setDeviceInfo(device);
        item->setConnectionState(notConnected);
        if (i != seenBefore) {
            m_pairedDevices.swapItemsAt(i, seenBefore);
            emit pairedDevicesChanged();
        }
        return;
    }
    for (const NewDeviceListItem* item : qAsConst(m_newDevices))
        if (item->address() == address)
            return;
    m_newDevices.append(new NewDeviceListItem(deviceType, device, this));
    emit newDevicesChanged();
}

void DiscoveredDevicesListManager::onDevicesDiscoveryFinished()
{
    // Counted before the scanning flag drops, so whoever reacts to that change reads the final
    // count.
    updateFoundDevicesCount();
    setDiscoveringState(false);
}

void DiscoveredDevicesListManager::updateFoundDevicesCount()
{
    // An adapter awaiting activation counts 1. With one free "tallo" found and one remembered
    // "wavlet" seen the result is 3; a remembered device the scan has not seen adds nothing.
    unsigned int count = m_cordexConnection && !m_cordexActivationState ? 1 : 0;
    const auto countConnectable = [this, &count](const QList<NewDeviceListItem*>& items) {
        for (const NewDeviceListItem* item : items) {
            const QString type = item->deviceType();
            if (item->connectionState() == notConnected && isFamily(type)
                && !isFamilyConnected(type))
                ++count;
        }
    };
    countConnectable(m_newDevices);
    countConnectable(m_pairedDevices);
    setFoundDevicesCount(count);
}

void DiscoveredDevicesListManager::discover(bool state)
{
    // The state goes first: a scan that fails inside its start ends it at once.
    if (state) {
        setDiscoveringState(true);
        m_discovery.start();
        return;
    }
    updateFoundDevicesCount();
    m_discovery.stop();
    setDiscoveringState(false);
}

void DiscoveredDevicesListManager::connectToAddress(QString address)
{
    m_selectedAddress = address;
    // Picking resets the choice, so setRememberPin has to be called after connectToAddress.
    m_rememberPin = true;
}

void DiscoveredDevicesListManager::connectToPin(QString pin)
{
    m_selectedPin = pin;
}

void DiscoveredDevicesListManager::setRememberPin(bool remember)
{
    m_rememberPin = remember;
}

bool DiscoveredDevicesListManager::isConnectToPinSet() const
{
    return m_selectedPin != QLatin1String("not_set");
}

void DiscoveredDevicesListManager::connectDevice()
{
    // Raised even when no row matches, so any PIN read still pending is dropped: if request 4 is
    // waiting and this makes 5, the answer for 4 returns without connecting.
    const int request = ++connectRequestNumber;
    for (const NewDeviceListItem* item : qAsConst(m_newDevices)) {
        if (item->address() == m_selectedAddress) {
            requestConnection(*item, m_selectedPin);
            return;
        }
    }
    for (const NewDeviceListItem* item : qAsConst(m_pairedDevices)) {
        if (item->address() != m_selectedAddress)
            continue;
        if (!storeOpen()) {
            // Without an open store there is no PIN to read; the empty one fails isPin and the
            // user gets "wrong_pin".
            requestConnection(*item, QString());
            return;
        }
        // Copied because the row may be deleted before the PIN arrives; the callback looks the row
        // up again by this address and requests nothing if it is gone.
        const QString address = item->address();
        // The remembered PIN is read only now, when the connection needs it; the row may have
        // gone (a reset, an unpairing) by the time it comes.
        store->readPin(address, this, [this, request, address](const QString& pin) {
            if (request != connectRequestNumber)
                return;
            for (const NewDeviceListItem* row : qAsConst(m_pairedDevices)) {
                if (row->address() == address) {
                    requestConnection(*row, pin);
                    return;
                }
            }
        });
        return;
    }
}

void DiscoveredDevicesListManager::requestConnection(const NewDeviceListItem& item,
                                                     const QString& pin)
{
    if (!isPin(pin)) {
        setConnectingState(false);
        emit eventOccurred(QStringLiteral("wrong_pin"));
        return;
    }
    // Set before the request goes out, so that a failure reported while connectRequest is being
    // handled can still clear it.
    setConnectingState(true);
    emit connectRequest(item.deviceType(), item.deviceInfo(), pin);
}

// Only passes the wish on; the adapter's flags change when its state comes back through
// onDeviceStateChanged.
void DiscoveredDevicesListManager::connectCordex(bool state)
{
    emit updateCordexConnectionState(state);
}

void DiscoveredDevicesListManager::disconnectDevice(QString deviceType)
{
    // Cleared before the reset, or loadPairedDevices would still leave this family's devices out.
    setFamilyConnection(deviceType, false);
    resetList();
    emit disconnectRequest(deviceType);
}

void DiscoveredDevicesListManager::onPairDeviceRequest(QString address, QString deviceName,
                                                       QString serialNumber, QString pin,
                                                       unsigned int id)
{
    if (!storeOpen() || address.isEmpty() || deviceName.isEmpty() || serialNumber.isEmpty()
        || pin.isEmpty() || id == 0)
        return;
    // The user's choice for the picked device holds for its pairing: not remembering the PIN
    // leaves the device unremembered too.
    if (address == m_selectedAddress && !m_rememberPin)
        return;
    // The rows are not touched here; the device appears at a later load, once its family is no
    // longer connected.
    store->add(PairedDevice{address, deviceName, serialNumber, pin, static_cast<int>(id)});
}

void DiscoveredDevicesListManager::removePairedDevice(QString address)
{
    if (!storeOpen())
        return;
    // Done whether or not a row exists, since a device of a connected family may be stored without
    // being listed.
    store->remove(address);
    for (int i = 0; i < m_pairedDevices.size(); ++i) {
        if (m_pairedDevices.at(i)->address() == address) {
            m_pairedDevices.takeAt(i)->deleteLater();
            emit pairedDevicesChanged();
            return;
        }
    }
}

// Counts rows, not store entries, so after a reset it gives 0 for a family that is connected.
int DiscoveredDevicesListManager::pairedDevicesCount(QString deviceType) const
{
    int count = 0;
    for (const NewDeviceListItem* item : m_pairedDevices)
        if (item->deviceType() == deviceType)
            ++count;
    return count;
}
