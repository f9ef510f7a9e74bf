#include "qmlbluetoothdevices.h"

#include "applicationobjects.h"
#include "devicekinds.h"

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
    return BleDeviceTypeId::None;
}

} // namespace

QmlBluetoothDevices::QmlBluetoothDevices(ApplicationObjects& objects, QObject* parent)
    : QObject(parent), objects(objects)
{
    DiscoveredDevicesListManager* list = objects.application().discoveredDevicesListManager();
    list->setPairedDeviceStore(&store);
    connect(list, &DiscoveredDevicesListManager::connectRequest, this,
            [this](const QString& type, const QBluetoothDeviceInfo& device, const QString& pin) {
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
                add(QStringLiteral("showPreview %1 %2 %3").arg(device, variant, edition)
                        .trimmed());
            });
}

QmlBluetoothDevices::~QmlBluetoothDevices()
{
    objects.application().discoveredDevicesListManager()->setPairedDeviceStore(nullptr);
}

void QmlBluetoothDevices::add(const QString& entry)
{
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
    QBluetoothDeviceInfo device(QBluetoothAddress(address), name, 0);
    device.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    objects.application().discoveredDevicesListManager()->onDeviceDiscovered(deviceType, device);
}

void QmlBluetoothDevices::finishScan()
{
    objects.application().discoveredDevicesListManager()->onDevicesDiscoveryFinished();
}

bool QmlBluetoothDevices::remember(const QString& deviceType, const QString& name,
                                   const QString& address, const QString& pin)
{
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

void QmlBluetoothDevices::report(const QString& deviceType, const QString& state,
                                 const QString& data)
{
    DeviceManager& devices = objects.devices();
    BleDevice* record = nullptr;
    if (deviceType == QLatin1String("wavlet"))
        record = &devices.wavletBleDevice();
    else if (deviceType == QLatin1String("tallo"))
        record = &devices.talloBleDevice();
    else if (deviceType == QLatin1String("orvbt"))
        record = &devices.orvBtBleDevice();
    if (record)
        record->connected = state == QLatin1String("connected");
    objects.ble().onUpdateDeviceState(deviceType, state, data);
}
