#pragma once

#include "devicemanager.h"
#include "devicenetworkmanager.h"
#include "discovereddeviceslistmanager.h"
#include "framecodec.h"
#include "onewirequeuemanager.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QThread>

#include <memory>

class SerialPortManager;

// The wired link as the program builds it: the device manager, the serial port manager on its
// own thread, the wired queue manager, the device network manager and the device list, with
// the adapter port pointing at a peer's pseudo-terminal. Whatever the peer receives (through
// logFrame) and whatever the link signals goes into one ordered, time-stamped log:
//   "> v", "> 3 00"           a request frame: letter (hex when not printable), payload hex
//   "cordex: connected"       updateDeviceStatus; a trailing "!" marks a forced status
//   "state cordex connected Cordex 123456"   deviceStateChanged
//   "cordex report", "cordex firmware", "mosfet firmware"   requests to the cloud side
//   "report 1 link 42"        a unit report (" exit" when tagged as the closing report)
//   "settings connection ", "sensors", "upload mosfet init", "exit finished"
// The cloud double answers the adapter report with linkIdAnswer as the adapter's link id.
class WiredLinkFixture
{
public:
    explicit WiredLinkFixture(const QString& peerPortName);
    ~WiredLinkFixture();
    WiredLinkFixture(const WiredLinkFixture&) = delete;
    WiredLinkFixture& operator=(const WiredLinkFixture&) = delete;

    // Connect the peer's request signal here.
    void logFrame(const Frame& frame);
    void add(const QString& entry);
    // Where the port scan looks for the adapter. An unplugged peer's port name is soon given
    // to another pseudo-terminal, perhaps another test's: point the scan elsewhere at once.
    void pointAdapterPortAt(const QString& portName);
    // Switches the port scan on, as the sign-in does.
    void startScan();
    // The cloud side ends the closing report.
    void endClosingReport();

    // Waits until the log holds at least n entries.
    bool waitForEntries(int n, int timeoutMs);
    // Waits until the entry appears at or after index from; its index, or -1.
    int waitForEntry(const QString& entry, int timeoutMs, int from = 0);
    int indexOf(const QString& entry, int from = 0) const { return log.indexOf(entry, from); }
    qint64 msBetween(int first, int second) const { return stamps.at(second) - stamps.at(first); }
    QString dump() const { return log.join(QStringLiteral(" | ")); }

    QStringList log;
    QList<qint64> stamps;
    int linkIdAnswer = 42;

    DeviceManager devices;
    DeviceNetworkManager network{&devices, nullptr};
    DiscoveredDevicesListManager deviceList;
    QThread serialThread;
    SerialPortManager* serialPort = nullptr;
    std::unique_ptr<OneWireQueueManager> wired;

private:
    QElapsedTimer clock;
};

// Where the log first departs from the expected entries, or an empty text when it starts
// with all of them.
QString logMismatch(const QStringList& log, const QStringList& expected);

// The log must start with the expected entries; later ones are not looked at.
#define EXPECT_LOG_PREFIX(fixture, expected, timeoutMs)                                            \
    do {                                                                                           \
        const QStringList expectedLog = (expected);                                                \
        (fixture).waitForEntries(expectedLog.size(), (timeoutMs));                                 \
        const QString mismatch = logMismatch((fixture).log, expectedLog);                          \
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));                                        \
    } while (false)
