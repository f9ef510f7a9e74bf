#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Every fault the simulated peripherals can inject, by name.
struct BleFailureMode
{
    enum Value {
        None = -1, // no fault (not one of the modes)
        // The reply to a request (target: its command code "0xb0", or the characteristic):
        Silence = 0,       // the request is carried out, no reply is notified
        LateReply,         // the reply comes after delayMs (default 3000 ms)
        BadCrc,            // the reply's checksum byte is wrong
        UnswappedHeader,   // the reply carries the request's header unswapped
        JunkBeforeFrame,   // stray bytes before the reply, in the same notification
        SplitReply,        // the reply in two notifications
        DuplicateReply,    // the reply notified twice
        TrailingBytes,     // stray bytes after the reply, in the same notification
        HalfReplyThenDrop, // the first half of the reply, then the link is lost
        DropErrorFirst,    // the link is lost as the request arrives: error, then disconnected
        DropErrorAfter,    // the link is lost as the request arrives: disconnected, then error
        // Connecting (target: the address):
        ConnectFailure,       // the connect fails one connection interval later
        ConnectFailureInCall, // the connect fails inside the call (in process; at once on a socket)
        // The service table (target: the service's name):
        MissingService,       // the service is not found by the discovery
        NullServiceObject,    // the service is found, but no service object can be made for it
        DetailDiscoveryError, // the detail discovery ends in a service error
        // A characteristic (target: its name):
        MissingCharacteristic, // the characteristic is missing from the service's details
        InvalidCccd,           // its 0x2902 descriptor is invalid
        RefusedWrite,          // a write is refused with a service error
        MtuLimit,              // a write longer than MTU - 3 is refused
        WriteNeverConfirmed,   // a write with response is carried out but never confirmed
        // A scan (target "scan"):
        ScanError, // the scan fails as it starts (inside the call in process), no advert
    };
};

// Every mode but None, in declaration order.
const QList<BleFailureMode::Value>& allBleFailureModes();
QString bleFailureModeName(BleFailureMode::Value mode);
// The mode of a name of bleFailureModeName; None for any other text.
BleFailureMode::Value bleFailureModeFromName(const QString& name);

// One fault: for the events its mode applies to whose target matches ("*" matches all), from
// the occurrence-th one (1 = the next, counted from when the rule is added) on, `times` in a
// row (-1: every one).
struct BleFaultRule
{
    BleFailureMode::Value mode = BleFailureMode::None;
    QString target = QStringLiteral("*");
    int occurrence = 1;
    int times = 1;
    int delayMs = -1; // LateReply
};

// The faults planned for a run.
class BleFaultPlan
{
public:
    void add(const BleFaultRule& rule);
    void clear();
    bool isEmpty() const { return entries.isEmpty(); }
    // Counts one event that any of the given modes could hit, named by the keys, and returns
    // the first rule (in the order added) that applies to it.
    std::optional<BleFaultRule> take(const QList<BleFailureMode::Value>& modes,
                                     const QStringList& keys);

private:
    struct Entry
    {
        BleFaultRule rule;
        int seen = 0;
    };
    QList<Entry> entries;
};
