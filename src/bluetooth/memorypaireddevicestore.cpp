#include "memorypaireddevicestore.h"

QList<PairedDevice> MemoryPairedDeviceStore::devices() const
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
            entries.removeAt(i);
            return;
        }
    }
}

PairedDevice MemoryPairedDeviceStore::find(const QString& address) const
{
    for (const PairedDevice& entry : entries)
        if (entry.address == address)
            return entry;
    return PairedDevice();
}
