/*
 * Translates between Qt's characteristic objects and the plain GattCharacteristic values used
 * above this layer. The link between the two is the index in the service's characteristic list:
 * describe() finds it for outgoing signals, and qtCharacteristic() turns it back into a Qt object
 * for reads and writes. Everything else is forwarded to the Qt service.
 */
#include "qtgattservice.h"

#include <QLowEnergyDescriptor>

namespace {

GattCharacteristic describeAt(const QLowEnergyCharacteristic& c, int index)
{
    GattCharacteristic result;
    result.index = index;
    result.uuid = c.uuid();
    result.valid = c.isValid();
    result.properties = c.properties();
    // Qt returns an invalid descriptor when the characteristic has none, so this is false for one
    // that cannot be subscribed to.
    result.notifyDescriptorValid =
        c.descriptor(QBluetoothUuid::ClientCharacteristicConfiguration).isValid();
    return result;
}

} // namespace

QtGattService::QtGattService(QLowEnergyService* service) : service(service)
{
    // Takes ownership: the Qt service is deleted together with this wrapper.
    service->setParent(this);
    connect(service, &QLowEnergyService::stateChanged, this, &GattService::stateChanged);
    connect(service, &QLowEnergyService::characteristicChanged, this,
            [this](const QLowEnergyCharacteristic& c, const QByteArray& value) {
                // The receiver gets a value with its index filled in, which it can hand back to a
                // read or write.
                emit characteristicChanged(describe(c), value);
            });
    connect(service, &QLowEnergyService::characteristicRead, this,
            [this](const QLowEnergyCharacteristic& c, const QByteArray& value) {
                emit characteristicRead(describe(c), value);
            });
    connect(service, &QLowEnergyService::characteristicWritten, this,
            [this](const QLowEnergyCharacteristic& c, const QByteArray& value) {
                emit characteristicWritten(describe(c), value);
            });
    connect(service, QOverload<QLowEnergyService::ServiceError>::of(&QLowEnergyService::error),
            this, &GattService::errorOccurred);
}

QtGattService::~QtGattService() = default;

QBluetoothUuid QtGattService::serviceUuid() const
{
    return service->serviceUuid();
}

QLowEnergyService::ServiceState QtGattService::state() const
{
    return service->state();
}

QList<GattCharacteristic> QtGattService::characteristics() const
{
    QList<GattCharacteristic> result;
    const QList<QLowEnergyCharacteristic> list = service->characteristics();
    for (int i = 0; i < list.size(); ++i)
        result.append(describeAt(list.at(i), i));
    return result;
}

void QtGattService::discoverDetails()
{
    service->discoverDetails();
}

void QtGattService::readCharacteristic(const GattCharacteristic& characteristic)
{
    service->readCharacteristic(qtCharacteristic(characteristic));
}

void QtGattService::writeCharacteristic(const GattCharacteristic& characteristic,
                                        const QByteArray& value,
                                        QLowEnergyService::WriteMode mode)
{
    service->writeCharacteristic(qtCharacteristic(characteristic), value, mode);
}

void QtGattService::writeNotifyDescriptor(const GattCharacteristic& characteristic,
                                          const QByteArray& value)
{
    // An index out of range gives an invalid characteristic and so an invalid descriptor, which Qt
    // refuses with an OperationError instead of writing.
    service->writeDescriptor(qtCharacteristic(characteristic)
                                 .descriptor(QBluetoothUuid::ClientCharacteristicConfiguration),
                             value);
}

QLowEnergyCharacteristic QtGattService::qtCharacteristic(
    const GattCharacteristic& characteristic) const
{
    const QList<QLowEnergyCharacteristic> list = service->characteristics();
    // Only the index is used, not the UUID, so two characteristics with the same UUID stay
    // distinct. In a list of three, index 1 gives the second entry, while -1 and 3 give an invalid
    // one. Before the details are discovered the list is empty and every index is out of range.
    if (characteristic.index < 0 || characteristic.index >= list.size())
        return QLowEnergyCharacteristic();
    return list.at(characteristic.index);
}

GattCharacteristic QtGattService::describe(const QLowEnergyCharacteristic& characteristic) const
{
    const QList<QLowEnergyCharacteristic> list = service->characteristics();
    // indexOf() gives -1 for a characteristic not in the list, which qtCharacteristic() later
    // turns into an invalid one.
    return describeAt(characteristic, list.indexOf(characteristic));
}
