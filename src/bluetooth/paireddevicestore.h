#pragma once

#include <QList>
#include <QString>

// One remembered Bluetooth device: its address, its name and serial number at pairing time,
// its PIN and its family code (BleDeviceTypeId).
struct PairedDevice
{
    QString address;
    QString name;
    QString serialNumber;
    QString pin;
    int typeId = 0;
};

// Where the device list keeps the Bluetooth devices it remembers, each with its PIN. The list
// decides what is remembered; a store keeps one device per address and answers at once.
class PairedDeviceStore
{
public:
    virtual ~PairedDeviceStore();

    // False when the store could not be opened; the list then neither loads nor keeps devices.
    virtual bool isOpen() const = 0;
    // The remembered devices in the store's order, each with its PIN.
    virtual QList<PairedDevice> devices() const = 0;
    // Remembers a device with its PIN; false when its address is remembered already, whose
    // entry then stays as it was.
    virtual bool add(const PairedDevice& device) = 0;
    // Forgets the device of that address and its PIN; an unknown address changes nothing.
    virtual void remove(const QString& address) = 0;
};
