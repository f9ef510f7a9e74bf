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
        // A peripheral's own faults, set on the peripheral (not through the fault plan) and
        // on from then on:
        RejectsPin,         // every PIN is answered "NO"
        WrongEchoOnce,      // the Wavlet echoes the first chunk with a wrong CRC-8, once
        WrongEchoAlways,    // the Wavlet echoes every chunk with a wrong CRC-8
        BackInBootloader,   // the Wavlet comes back from 'N' in its bootloader
        BackInUpdateMode,   // the Orvik unit comes back from 0x04 in its update mode
        NeverBack,          // after a restart the peripheral is never reachable again
        SensorsBeforeReply, // the Wavlet notifies "etu_sensors" before every reply
        StaysUp,            // the Wavlet ignores 0xB1 and 'N': no restart
    };
};

// The kinds of operation a failure mode can hit.
enum class BleOperation {
    Scan,             // a scan
    Connect,          // a connection attempt
    ServiceDiscovery, // a service found by the service discovery
    DetailDiscovery,  // a service's detail discovery
    Characteristic,   // a characteristic listed by a detail discovery
    Write,            // a write to a characteristic
    Reply,            // a request answered by a notification (a framed request)
    LinkLoss,         // the connected link, which can be lost at any moment
    PinCheck,         // the peripheral's check of a PIN
    ChunkEcho,        // the Wavlet's echo of an image chunk
    Restart,          // a command that restarts the peripheral's firmware
    Read,             // a characteristic read (no mode hits it)
};

// Every mode but None, in declaration order: those of the fault plan, then the peripherals'
// own.
const QList<BleFailureMode::Value>& allBleFailureModes();
QString bleFailureModeName(BleFailureMode::Value mode);
// The mode of a name of bleFailureModeName; None for any other text.
BleFailureMode::Value bleFailureModeFromName(const QString& name);
// The kinds of operation the mode applies to.
QList<BleOperation> bleFailureModeOperations(BleFailureMode::Value mode);
// The peripheral families ("tallo", "wavlet", "orvbt") that can show the mode.
QStringList bleFailureModeFamilies(BleFailureMode::Value mode);
// Whether the mode is a peripheral's own (set on it) rather than a rule of the fault plan.
bool isPeripheralFault(BleFailureMode::Value mode);
QString bleOperationName(BleOperation operation);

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
