#pragma once

#include "appdbpaireddevicestore.h"
#include "blequeuemanager.h"
#include "blesimulator.h"
#include "devicecontroller.h"
#include "discovereddeviceslistmanager.h"
#include "memorycredentialstore.h"
#include "wiredlinkfixture.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <memory>

class SimOrvBt;
class SimTallo;
class SimWavlet;

// The station as the program wires it (device list with its pairing store on a temporary
// app.db and the in-memory credential store, Bluetooth queue manager, device controller) over
// one simulated peripheral of a family, hosted in process on the peripherals' short timing
// (2 ms connection interval, 50 ms restarts). The station keeps its own timeouts and retry
// intervals. A Wavlet's updates come as the device network manager hands them over: a decoded
// package in the upload record, then the start event. Everything the station reports goes into
// one ordered timeline:
//   "state <family> <state> <data>"   the list's deviceStateChanged
//   "upload <action>"                 the family's upload statuses at the device controller
class BleMatrixRig
{
public:
    static constexpr int intervalMs = 2;
    static constexpr int restartMs = 50;

    // updateMode: the Orvik unit starts in its update mode, the Wavlet in its bootloader.
    BleMatrixRig(const QString& family, bool updateMode);
    ~BleMatrixRig();
    BleMatrixRig(const BleMatrixRig&) = delete;
    BleMatrixRig& operator=(const BleMatrixRig&) = delete;

    QString family() const { return familyName; }
    QString address() const;
    QString pin() const;
    BleDevice& record() const;

    // The list's search, until it ends; false when it did not end within 8 s.
    bool search();
    bool found() const;
    // Picks the found device with its PIN, as the connect page does.
    void pick();
    // A search, a pick, and "connected" within the bound.
    bool connect(int timeoutMs = 20000);
    // The user's disconnect, and "disconnected" within the bound.
    bool disconnect(int timeoutMs = 10000);
    // Asks for an update with an image of the size: bytes for the Orvik unit (0: 60), 128-byte
    // chunks for the Wavlet (0: 4); false when the family has none here or, for the Wavlet, when
    // the device network manager would not take a package now.
    bool startUpdate(int size = 0);
    QByteArray image() const { return imageBytes; }
    void abortUpdate();

    // The peripheral's link to the station is up, by the simulator's log.
    bool linkUp() const;
    // The family's keeper has a new connection attempt planned.
    bool attemptPlanned() const;
    // How many connections the simulator has made.
    int connectionsMade() const;
    // The Wavlet sends the readings of the unit behind it every periodMs while connected.
    void sendReadings(int periodMs);
    // The Wavlet's readings that reached the Bluetooth queue manager.
    int readingsReceived() const { return readings; }
    // The peripheral runs the image of the last update, in its main program / application.
    bool runsNewImage() const;
    bool peripheralInUpdateMode() const;

    // Sets one of the peripheral's own faults; false for a fault it does not have.
    bool setPeripheralFault(BleFailureMode::Value mode);
    // The peripheral is reachable again with none of its own faults (switched off and on).
    void healPeripheral();

    // Files under the test's folders (this rig's, the home's) that hold text in clear.
    QStringList filesHolding(const QString& text) const;

    // Adds a line of the test's own to the timeline.
    void mark(const QString& entry) { timeline << entry; }
    QStringList log(int from = 0) const { return timeline.mid(from); }
    int logSize() const { return timeline.size(); }
    int indexOf(const QString& entry, int from = 0) const { return timeline.indexOf(entry, from); }
    int lastIndexOf(const QString& entry) const { return timeline.lastIndexOf(entry); }
    // The simulator's log, for failure messages.
    QString simulatorLog(int lastLines = 40) const;

    // Each "connected" with the number of simulator connections made at that moment, and
    // whether the PIN the user typed went to the peripheral in that connection (or the unit
    // was in its update mode, which asks for none).
    struct ConnectedReport
    {
        int connections = 0;
        bool pinProved = false;
        bool updateMode = false;
    };
    QList<ConnectedReport> connectedReports;

    WiredLinkFixture fixture;
    BleSimulator simulator;
    SimPeripheral* peripheral = nullptr;
    SimTallo* tallo = nullptr;
    SimOrvBt* orvbt = nullptr;
    SimWavlet* wavlet = nullptr;
    std::unique_ptr<BleQueueManager> ble;
    std::unique_ptr<DeviceController> controller;
    QTemporaryDir folder;
    MemoryCredentialStore credentials;
    std::unique_ptr<AppDbPairedDeviceStore> store;
    std::unique_ptr<DiscoveredDevicesListManager> list;
    QElapsedTimer clock;

private:
    void onState(const QString& type, const QString& state, const QString& data);
    bool pinWrittenSinceConnected() const;
    QList<SimLogEntry> simEntries() const
    {
        return const_cast<BleSimulator&>(simulator).log().entries();
    }

    QString familyName;
    QStringList timeline;
    QStringList listStates;
    QTemporaryFile imageFile;
    QByteArray imageBytes;
    QString imageVersion;
    int wavletUpdates = 0;
    int readings = 0;
};
