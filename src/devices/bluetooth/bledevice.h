#pragma once

#include "firmwareversion.h"

#include <QObject>
#include <QString>

// The firmware part of a Bluetooth device record.
struct BleFirmwareState
{
    bool inBootloader = false; // for the Orvik Bluetooth unit: its over-the-air update mode
    int edition = 3;           // FirmwareEdition
    FirmwareVersion applicationVersion;
    FirmwareVersion bootloaderVersion;
};

// What the station knows about the connected (or last connected) Bluetooth device of one
// family. A plain record: the link families write the fields, readers read them when a link
// reports a state change; nothing is notified.
class BleDevice : public QObject
{
    Q_OBJECT
public:
    explicit BleDevice(QObject* parent = nullptr);
    ~BleDevice() override;

    // Forgets the last connection; the family code, the in-bootloader flag and the edition
    // stay until the next connection sets them.
    virtual void reset();

    bool connected = false;
    BleFirmwareState firmware;
    QString serialNumber;
    QString pcbData;
    QString pin;
    QString address;
    bool pinAccepted = false;
    int deviceTypeId = 0; // BleDeviceTypeId, set by the family's constructor
    QString name;
    bool supported = true;
};
