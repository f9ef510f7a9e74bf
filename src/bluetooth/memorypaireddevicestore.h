#pragma once

#include "paireddevicestore.h"

// A store of remembered Bluetooth devices held in memory, for tests and test harnesses.
// setOpen(false) plays a store whose file did not open: it keeps nothing and lists nothing.
class MemoryPairedDeviceStore : public PairedDeviceStore
{
public:
    bool isOpen() const override { return open; }
    QList<PairedDevice> devices() const override;
    bool add(const PairedDevice& device) override;
    void remove(const QString& address) override;

    void setOpen(bool isOpen) { open = isOpen; }
    // The entry of that address; a default one (empty address) when there is none.
    PairedDevice find(const QString& address) const;
    bool contains(const QString& address) const { return !find(address).address.isEmpty(); }
    void clear() { entries.clear(); }

private:
    QList<PairedDevice> entries;
    bool open = true;
};
