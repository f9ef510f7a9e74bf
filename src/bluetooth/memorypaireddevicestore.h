#pragma once

#include "paireddevicestore.h"

// A store of remembered Bluetooth devices held in memory, PINs with the rows, for tests and
// test harnesses; it answers every call at once. setOpen(false) plays a store whose file did
// not open: it keeps nothing and lists nothing.
class MemoryPairedDeviceStore : public PairedDeviceStore
{
public:
    bool isOpen() const override { return open; }
    QList<PairedDevice> devices() override;
    bool add(const PairedDevice& device) override;
    void remove(const QString& address) override;
    void readPin(const QString& address, QObject* context, PinCallback done) override;

    void setOpen(bool isOpen) { open = isOpen; }
    // The entry of that address; a default one (empty address) when there is none.
    PairedDevice find(const QString& address) const;
    bool contains(const QString& address) const { return !find(address).address.isEmpty(); }
    void clear() { entries.clear(); }

private:
    QList<PairedDevice> entries;
    bool open = true;
};
