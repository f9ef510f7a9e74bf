/*
 * Stands for one simulated service and the characteristics it offers. The "details" event fills
 * the list, and from then on a position in that list identifies a characteristic in requests and
 * events alike. Requests leave through the controller, which passes the service's events to
 * handleEvent() and ends the link when that returns false. Reads and writes work only in the
 * ServiceDiscovered state, and nothing leads out of InvalidService.
 */
#include "blesimservice.h"

#include "blesimcontroller.h"
#include "blesimmessage.h"

#include <QJsonArray>

BleSimService::BleSimService(BleSimController* controller, const QBluetoothUuid& uuid)
    : controller(controller), uuid(uuid)
{
}

BleSimService::~BleSimService() = default;

void BleSimService::discoverDetails()
{
    if (!controller || serviceState != QLowEnergyService::DiscoveryRequired)
        return;
    // Set before sending, because the answer may arrive inside the call and handleEvent() accepts
    // details only in this state.
    setState(QLowEnergyService::DiscoveringServices);
    controller->sendRequest({{"op", "discover_details"}, {"service", uuid.toString()}});
}

void BleSimService::readCharacteristic(const GattCharacteristic& characteristic)
{
    const QJsonObject message = request(QStringLiteral("read"), characteristic);
    // An empty message means that request() refused the characteristic. The error is then
    // signalled from within this call and nothing is sent.
    if (message.isEmpty() || !characteristic.valid)
        return reportError(QLowEnergyService::OperationError);
    controller->sendRequest(message);
}

void BleSimService::writeCharacteristic(const GattCharacteristic& characteristic,
                                        const QByteArray& value,
                                        QLowEnergyService::WriteMode mode)
{
    QJsonObject message = request(QStringLiteral("write"), characteristic);
    // The value is held to the protocol's data limit before it is encoded; exactly 4096 bytes
    // still pass.
    if (message.isEmpty() || !characteristic.valid || value.size() > bleSimMaxDataBytes)
        return reportError(QLowEnergyService::OperationError);
    message.insert("data", QString::fromLatin1(value.toBase64()));
    message.insert("response", mode == QLowEnergyService::WriteWithResponse);
    controller->sendRequest(message);
}

void BleSimService::writeNotifyDescriptor(const GattCharacteristic& characteristic,
                                          const QByteArray& value)
{
    QJsonObject message = request(QStringLiteral("write_cccd"), characteristic);
    // This write depends on the notify descriptor, not on the characteristic's own valid flag. The
    // descriptor's value is two bytes long in Bluetooth, hence the limit.
    if (message.isEmpty() || !characteristic.notifyDescriptorValid || value.size() > 2)
        return reportError(QLowEnergyService::OperationError);
    message.insert("data", QString::fromLatin1(value.toBase64()));
    controller->sendRequest(message);
}

bool BleSimService::handleEvent(const QJsonObject& event)
{
    const QString op = event.value("op").toString();
    if (op == QLatin1String("details")) {
        if (serviceState != QLowEnergyService::DiscoveringServices)
            return false;
        const QJsonArray entries = event.value("characteristics").toArray();
        list.clear();
        for (const QJsonValue& value : entries) {
            const QJsonObject entry = value.toObject();
            GattCharacteristic c;
            // The size before appending is the entry's own position, so the indexes run 0, 1, 2 in
            // the order of the event. request() and the value events below depend on that.
            c.index = list.size();
            c.uuid = QBluetoothUuid(entry.value("uuid").toString());
            c.valid = entry.value("valid").toBool();
            // The message check allows values up to 65535, but only the low eight bits are kept:
            // 0x0112 becomes 0x12, which is Read and Notify.
            c.properties = QLowEnergyCharacteristic::PropertyTypes(
                entry.value("properties").toInt() & 0xFF);
            c.notifyDescriptorValid = entry.value("cccd").toBool();
            list.append(c);
        }
        // Signalled after the list is complete, so a slot can use the characteristics at once.
        setState(QLowEnergyService::ServiceDiscovered);
        return true;
    }
    if (op == QLatin1String("service_error")) {
        const int code = event.value("code").toInt();
        if (code < QLowEnergyService::OperationError || code > QLowEnergyService::DescriptorReadError)
            return false;
        reportError(QLowEnergyService::ServiceError(code));
        return true;
    }
    const int index = event.value("index").toInt();
    // Before the details have arrived there is nothing an index could refer to, so a value event
    // at that point does not fit and is refused.
    if (index < 0 || index >= list.size() || serviceState != QLowEnergyService::ServiceDiscovered)
        return false;
    const QByteArray data = bleSimData(event, QStringLiteral("data"));
    if (op == QLatin1String("changed"))
        emit characteristicChanged(list.at(index), data);
    else if (op == QLatin1String("read_value"))
        emit characteristicRead(list.at(index), data);
    else if (op == QLatin1String("written"))
        emit characteristicWritten(list.at(index), data);
    else
        return false;
    return true;
}

void BleSimService::invalidate()
{
    // Cleared before the signal, so a slot that reacts to the invalid state can no longer send
    // through the controller.
    controller.clear();
    setState(QLowEnergyService::InvalidService);
}

void BleSimService::setState(QLowEnergyService::ServiceState state)
{
    if (serviceState == state)
        return;
    serviceState = state;
    emit stateChanged(state);
}

QJsonObject BleSimService::request(const QString& op,
                                   const GattCharacteristic& characteristic) const
{
    // The UUID comparison catches a characteristic that came from another service, whose index may
    // happen to be in range here. Callers recognise a refusal by the empty object.
    if (!controller || serviceState != QLowEnergyService::ServiceDiscovered
        || characteristic.index < 0 || characteristic.index >= list.size()
        || list.at(characteristic.index).uuid != characteristic.uuid)
        return QJsonObject();
    return {{"op", op}, {"service", uuid.toString()}, {"index", characteristic.index}};
}

void BleSimService::reportError(QLowEnergyService::ServiceError error)
{
    emit errorOccurred(error);
}
