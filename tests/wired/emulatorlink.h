#pragma once

#include "emulator.h"
#include "waitfor.h"
#include "wiredlinkfixture.h"

#include <QStringList>

#include <memory>

// Puts every request the emulator reads into the link's one ordered log, for as long as the
// link lives.
inline void logEmulatorRequests(Emulator& emulator, WiredLinkFixture& link)
{
    WiredLinkFixture* fixture = &link;
    QObject::connect(&emulator, &Emulator::frameLogged, link.wired.get(),
                     [fixture](const FrameLogEntry& entry) {
                         if (entry.direction == FrameLogEntry::Request)
                             fixture->logFrame(entry.frame);
                     });
}

// The wired link as the program builds it with the emulator on the other end of its port:
// every request the emulator reads goes into the link's one ordered log.
struct EmulatorLink
{
    explicit EmulatorLink(const std::optional<UnitProfile>& unit, bool pacing = false,
                          bool bleConnected = false)
    {
        emulator.setPacing(pacing);
        if (unit)
            emulator.plugUnit(*unit);
        link = std::make_unique<WiredLinkFixture>(emulator.portName());
        logEmulatorRequests(emulator, *link);
        link->devices.wavletBleDevice().connected = bleConnected;
        link->startScan();
    }
    ~EmulatorLink()
    {
        // The link goes first, while its port's peer is still there.
        link.reset();
    }

    // The request frames on the line from index from on, as their exact bytes in hex.
    QStringList requestBytes(int from = 0, int count = -1)
    {
        QStringList bytes;
        const QList<FrameLogEntry> requests = emulator.log().requests();
        for (const FrameLogEntry& entry : requests.mid(from, count))
            bytes << QString::fromLatin1(entry.bytes.toHex());
        return bytes;
    }

    Emulator emulator;
    std::unique_ptr<WiredLinkFixture> link;
};
