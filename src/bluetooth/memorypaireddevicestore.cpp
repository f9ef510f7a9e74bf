/*
 * Keeps remembered devices in a plain list with the address as the key. The open flag gates the
 * store's operations but leaves the rows in place, so they show again on reopening.
 */
#include "memorypaireddevicestore.h"

QList<PairedDevice> MemoryPairedDeviceStore::devices()
{
    return open ? entries : QList<PairedDevice>();
}

bool MemoryPairedDeviceStore::add(const PairedDevice& device)
{
    if (!open || device.address.isEmpty() || contains(device.address))
        return false;
    entries.append(device);
    return true;
}

void MemoryPairedDeviceStore::remove(const QString& address)
{
    if (!open)
        return;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).address == address) {
            // add() refuses duplicates, so the first match is the only one.
            entries.removeAt(i);
            return;
        }
    }
}

// The callback runs before this returns.
void MemoryPairedDeviceStore::readPin(const QString& address, QObject* context, PinCallback done)
{
    Q_UNUSED(context)
    done(open ? find(address).pin : QString());
}

// Ignores the open flag; callers that care must check it themselves.
PairedDevice MemoryPairedDeviceStore::find(const QString& address) const
{
    for (const PairedDevice& entry : entries)
        if (entry.address == address)
            return entry;
    return PairedDevice();
}
