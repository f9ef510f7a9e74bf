/*
 * Joins the Wavlet, Tallo and Orvik Bluetooth families behind one set of requests and signals. A
 * connect request is sorted by its type string, fills that family's record and only then starts
 * the link, so the PIN and address are in place while the connection is made. State reports come
 * back through onUpdateDeviceState, which may add a pairing request before passing them on; sensor
 * and firmware signals are forwarded directly. The families share a single backend held here.
 */
#include "blequeuemanager.h"

#include "blebackend.h"
#include "blebackendselection.h"
#include "devicemanager.h"

#include <QBluetoothAddress>

// The families are handed a reference to the backend, so linkBackend is initialised before them
// and, by member order, destroyed after them.
BleQueueManager::BleQueueManager(DeviceManager* deviceManager,
                                 std::unique_ptr<BleBackend> backend, QObject* parent)
    : QObject(parent),
      deviceManager(deviceManager),
      linkBackend(backend ? std::move(backend) : createBleBackend(bleSimulatorSocket(QString()))),
      wavlet(deviceManager, *linkBackend),
      tallo(deviceManager, *linkBackend),
      orvBt(deviceManager, *linkBackend)
{
    connect(&tallo, &TalloQueueManager::updateDeviceState, this,
            &BleQueueManager::onUpdateDeviceState);
    connect(&wavlet, &WavletQueueManager::updateDeviceState, this,
            &BleQueueManager::onUpdateDeviceState);
    connect(&orvBt, &OrvBtQueueManager::updateDeviceState, this,
            &BleQueueManager::onUpdateDeviceState);
    connect(&wavlet, &WavletQueueManager::updateEtuSensorsData, this,
            &BleQueueManager::updateSensorsData);
    connect(&wavlet, &WavletQueueManager::updateFirmwareUploadStatus, this,
            &BleQueueManager::updateFirmwareUploadStatus);
    connect(&wavlet, &WavletQueueManager::getFirmwareInfo, this,
            &BleQueueManager::getWavletFirmwareInfo);
    connect(&orvBt, &OrvBtQueueManager::updateFirmwareUploadStatus, this,
            &BleQueueManager::updateFirmwareUploadStatus);
}

BleQueueManager::~BleQueueManager() = default;

// The pointer leads to a record reached through the device manager: callers test it for null and
// must not delete it.
BleDevice* BleQueueManager::familyRecord(const QString& deviceType) const
{
    if (deviceType == QLatin1String("wavlet"))
        return &deviceManager->wavletBleDevice();
    if (deviceType == QLatin1String("tallo"))
        return &deviceManager->talloBleDevice();
    if (deviceType == QLatin1String("orvbt"))
        return &deviceManager->orvBtBleDevice();
    return nullptr;
}

void BleQueueManager::onConnectionRequest(QString deviceType, QBluetoothDeviceInfo device,
                                          QString pin)
{
    // An unrecognised type leaves here before a record or link has been touched.
    BleDevice* record = familyRecord(deviceType);
    if (!record)
        return;
    // Called while the record still describes the previous unit, since the lines below overwrite
    // it.
    if (deviceType == QLatin1String("orvbt"))
        orvBt.endPreviousConnection();
    // Nothing of the device connected before is carried over to this one.
    record->name.clear();
    record->pinAccepted = false;
    record->pin = pin;
    record->address = device.address().toString();
    const QString advertised = device.name();
    if (deviceType != QLatin1String("orvbt")) {
        record->name = advertised;
    } else if (advertised.size() < 6) {
        // With fewer than six characters there is no serial number to cut out, and the name stays
        // empty as cleared above.
        record->serialNumber = QStringLiteral("UNKNOWN");
        record->firmware.edition = 3;
    } else {
        // The last six characters become the serial number and the fifth picks the edition:
        // "XXXXB123456" gives serial 123456, name "ORVIK II 123456" and edition 0. A fifth
        // character other than B, A or E gives 3.
        record->serialNumber = advertised.right(6);
        record->name = QStringLiteral("ORVIK II ") + record->serialNumber;
        switch (advertised.size() > 4 ? advertised.at(4).unicode() : 0) {
        case 'B': record->firmware.edition = 0; break;
        case 'A': record->firmware.edition = 1; break;
        case 'E': record->firmware.edition = 2; break;
        default: record->firmware.edition = 3; break;
        }
    }
    if (deviceType == QLatin1String("tallo"))
        tallo.communicationManager().connectToDevice(device);
    else if (deviceType == QLatin1String("orvbt"))
        orvBt.communicationManager().connectToDevice(device);
    else if (deviceType == QLatin1String("wavlet"))
        wavlet.connectToDevice(device);
}

void BleQueueManager::onDisconnectRequest(QString deviceType)
{
    if (deviceType == QLatin1String("tallo"))
        tallo.communicationManager().disconnectFromDevice();
    // The Orvik unit's link closes on the next pass of the event loop.
    else if (deviceType == QLatin1String("orvbt"))
        orvBt.communicationManager().disconnectFromDevice();
    else if (deviceType == QLatin1String("wavlet"))
        wavlet.disconnectFromDevice();
}

void BleQueueManager::onUpdateDeviceState(QString deviceType, QString state, QString data)
{
    // Only a device that proved its PIN is remembered: an Orvik unit in its update mode
    // connects without one.
    const BleDevice* record = familyRecord(deviceType);
    // The pairing request goes out ahead of the status signals. An unknown type has no record and
    // asks for no pairing, yet its state is still passed on below.
    if (record && state == QLatin1String("connected") && record->pinAccepted)
        emit pairDeviceRequest(record->address, record->name, record->serialNumber, record->pin,
                               static_cast<unsigned int>(record->deviceTypeId));
    emit updateDeviceStatus(deviceType, state, false);
    emit deviceStateChanged(deviceType, state, data);
}
