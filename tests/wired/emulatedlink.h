#pragma once

#include "emulator.h"
#include "emulatorlink.h"
#include "waitfor.h"
#include "wiredlinkfixture.h"

#include <QStringList>

#include <memory>

// The wired link against the emulator: every request the emulator reads goes into the link's
// log. connectUnit() plugs a unit and waits until the link polls or keeps it alive.
class EmulatedLink
{
public:
    explicit EmulatedLink(bool pacing = false)
    {
        emulator.setPacing(pacing);
        link = std::make_unique<WiredLinkFixture>(emulator.portName());
        logEmulatorRequests(emulator, *link);
    }

    // Starts the scan and waits for the adapter; true when it connected.
    bool startAdapter()
    {
        link->startScan();
        return link->waitForEntry(QStringLiteral("cordex: connected"), 8000) >= 0;
    }

    // Plugs the unit, starts the adapter and waits until the unit is connected and its loop
    // has sent its first command after the connection.
    Mosfet* connectUnit(const UnitProfile& profile, const QString& loopLetter = "> A")
    {
        model = emulator.plugUnit(profile);
        if (!startAdapter())
            return nullptr;
        const int connected = link->waitForEntry(QStringLiteral("mosfet: connected!"), 12000);
        if (connected < 0 || link->waitForEntry(loopLetter, 3000, connected) < 0)
            return nullptr;
        return link->devices.currentMosfet();
    }

    OneWireQueueManager& wired() { return *link->wired; }
    // The log from index on, frames and signals.
    QStringList since(int index) const { return link->log.mid(index); }
    int size() const { return link->log.size(); }

    Emulator emulator;
    UnitModel* model = nullptr;
    std::unique_ptr<WiredLinkFixture> link;
};

// Entries of the list that start with the prefix.
inline QStringList entriesStartingWith(const QStringList& entries, const QString& prefix)
{
    QStringList found;
    for (const QString& entry : entries)
        if (entry.startsWith(prefix))
            found << entry;
    return found;
}
