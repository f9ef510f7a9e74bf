/*
 * Plays the Bluetooth side of the station for a QML test and works in two directions. Signals from
 * the device list and the controller become text entries in a log that QML can read, while calls
 * from the test put adverts into the scan, fill the station's own device records and hand states
 * to the queue manager. The device list uses the store member by pointer from the constructor to
 * the destructor, so the application objects must outlive this one.
 */
#include "qmlbluetoothdevices.h"

#include "applicationobjects.h"
#include "devicekinds.h"
#include "qmlscanbackend.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>

namespace {

int typeIdOf(const QString& deviceType)
{
    if (deviceType == QLatin1String("wavlet"))
        return BleDeviceTypeId::Wavlet;
    if (deviceType == QLatin1String("tallo"))
        return BleDeviceTypeId::Tallo;
    if (deviceType == QLatin1String("orvbt"))
        return BleDeviceTypeId::OrvBt;
    // An unknown type is not refused here: remember() stores such a device under None.
    return BleDeviceTypeId::None;
}

} // namespace

QmlBluetoothDevices::QmlBluetoothDevices(ApplicationObjects& objects, QmlScanBackend& radio,
                                         QObject* parent)
    : QObject(parent), objects(objects), radio(radio)
{
    DiscoveredDevicesListManager* list = objects.application().discoveredDevicesListManager();
    list->setPairedDeviceStore(&store);
    connect(list, &DiscoveredDevicesListManager::connectRequest, this,
            [this](const QString& type, const QBluetoothDeviceInfo& device, const QString& pin) {
                // The three texts are filled in by one arg() call, so a "%1" inside a PIN would
                // stay as it is. With an empty PIN the entry ends in a space.
                add(QStringLiteral("connect %1 %2 %3")
                        .arg(type, device.address().toString(), pin));
            });
    connect(list, &DiscoveredDevicesListManager::disconnectRequest, this,
            [this](const QString& type) { add(QStringLiteral("disconnect ") + type); });
    connect(list, &DiscoveredDevicesListManager::updateCordexConnectionState, this,
            [this](bool state) {
                add(QStringLiteral("cordex ") + (state ? "true" : "false"));
            });
    DeviceController& controller = objects.controller();
    connect(&controller, &DeviceController::disconnectMosfet, this,
            [this] { add(QStringLiteral("disconnectMosfet")); });
    connect(&controller, &DeviceController::showPreview, this,
            [this](const QString& device, const QString& variant, const QString& edition) {
                // An empty variant and edition leave spaces at the end, which trimmed() removes:
                // "none" with two empty texts is logged as "showPreview none".
                add(QStringLiteral("showPreview %1 %2 %3").arg(device, variant, edition)
                        .trimmed());
            });
}

QmlBluetoothDevices::~QmlBluetoothDevices()
{
    // The store is a member and is destroyed right after this body, so the list must let go of its
    // pointer first.
    objects.application().discoveredDevicesListManager()->setPairedDeviceStore(nullptr);
}

void QmlBluetoothDevices::add(const QString& entry)
{
    // The entry is in place before the signal, because QML reads the whole log again when the
    // signal arrives.
    entries.append(entry);
    emit logChanged();
}

void QmlBluetoothDevices::clearLog()
{
    entries.clear();
    emit logChanged();
}

void QmlBluetoothDevices::find(const QString& deviceType, const QString& name,
                               const QString& address)
{
    // Without an agent the advert is dropped and the test is not told, so the station's scan has
    // to be running before this call.
    if (radio.agent())
        radio.agent()->advertise(deviceType, name, address);
}

void QmlBluetoothDevices::finishScan()
{
    if (radio.agent())
        radio.agent()->finish();
}

bool QmlBluetoothDevices::remember(const QString& deviceType, const QString& name,
                                   const QString& address, const QString& pin)
{
    // The serial number is made from the last two characters of the address: "00:11:22:33:44:01"
    // gives "SN01". Addresses that end alike therefore share a serial number.
    return store.add(PairedDevice{address, name, QStringLiteral("SN") + address.right(2), pin,
                                  typeIdOf(deviceType)});
}

bool QmlBluetoothDevices::isRemembered(const QString& address) const
{
    return store.contains(address);
}

QString QmlBluetoothDevices::rememberedPin(const QString& address) const
{
    return store.find(address).pin;
}

void QmlBluetoothDevices::forgetAll()
{
    store.clear();
}

// The pointer leads to the device manager's own record, so what report() and setRecord() write
// through it is what the station reads. It is null for any type but the three families.
BleDevice* QmlBluetoothDevices::record(const QString& deviceType) const
{
    DeviceManager& devices = objects.devices();
    if (deviceType == QLatin1String("wavlet"))
        return &devices.wavletBleDevice();
    if (deviceType == QLatin1String("tallo"))
        return &devices.talloBleDevice();
    if (deviceType == QLatin1String("orvbt"))
        return &devices.orvBtBleDevice();
    return nullptr;
}

void QmlBluetoothDevices::report(const QString& deviceType, const QString& state,
                                 const QString& data)
{
    // A family reports "connected" once its device has proved the PIN.
    if (BleDevice* device = record(deviceType)) {
        // Any state other than "connected", "error" included, clears both flags. They are set
        // before the state is passed on, so that code reacting to the state already finds the
        // record up to date.
        device->connected = state == QLatin1String("connected");
        device->pinAccepted = device->connected;
    }
    // The state is passed on for an unknown type too; just the record is skipped then.
    objects.ble().onUpdateDeviceState(deviceType, state, data);
}

bool QmlBluetoothDevices::setRecord(const QString& deviceType, const QVariantMap& fields)
{
    BleDevice* device = record(deviceType);
    if (!device)
        return false;
    // The test is for the key, not for a value: an empty text that is given clears the field,
    // while a missing key keeps it. The connected and PIN flags are not among the keys, since
    // report() sets them.
    if (fields.contains(QStringLiteral("serialNumber")))
        device->serialNumber = fields.value(QStringLiteral("serialNumber")).toString();
    if (fields.contains(QStringLiteral("address")))
        device->address = fields.value(QStringLiteral("address")).toString();
    if (fields.contains(QStringLiteral("version")))
        device->firmware.applicationVersion =
            FirmwareVersion(fields.value(QStringLiteral("version")).toString());
    if (fields.contains(QStringLiteral("inBootloader")))
        device->firmware.inBootloader = fields.value(QStringLiteral("inBootloader")).toBool();
    if (fields.contains(QStringLiteral("edition")))
        device->firmware.edition = fields.value(QStringLiteral("edition")).toInt();
    return true;
}
