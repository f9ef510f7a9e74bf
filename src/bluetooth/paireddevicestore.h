#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

// One remembered Bluetooth device: its address, its name and serial number at pairing time,
// its family code (BleDeviceTypeId) and, when it is being remembered, its PIN. A store that
// keeps PINs apart from its rows lists its devices without them.
struct PairedDevice
{
    QString address;
    QString name;
    QString serialNumber;
    QString pin;
    int typeId = 0;
};

// Where the device list keeps the Bluetooth devices it remembers, each with its PIN. The list
// decides what is remembered; a store keeps one device per address. Rows answer at once; a
// PIN may have to be fetched from a protected store, so it is asked for when a connection
// needs it and answers through a callback.
class PairedDeviceStore
{
public:
    using PinCallback = std::function<void(const QString& pin)>;

    virtual ~PairedDeviceStore();

    // False when the store could not be opened; the list then neither loads nor keeps devices.
    virtual bool isOpen() const = 0;
    // The remembered devices in the store's order.
    virtual QList<PairedDevice> devices() = 0;
    // Remembers a device with its PIN; false when its address is remembered already, whose
    // entry then stays as it was.
    virtual bool add(const PairedDevice& device) = 0;
    // Forgets the device of that address and its PIN; an unknown address changes nothing.
    virtual void remove(const QString& address) = 0;
    // The remembered PIN of the address, "" when there is none or it cannot be read. Answers
    // once, inside the call or later from the event loop; dropped when context is gone first.
    virtual void readPin(const QString& address, QObject* context, PinCallback done) = 0;
};
