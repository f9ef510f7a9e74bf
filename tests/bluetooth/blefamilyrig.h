#pragma once

#include "appdbpaireddevicestore.h"
#include "blebackendselection.h"
#include "blediscovery.h"
#include "blequeuemanager.h"
#include "blerig.h"
#include "blesiminprocess.h"
#include "blesimserver.h"
#include "blesimulator.h"
#include "devicecontroller.h"
#include "discovereddeviceslistmanager.h"
#include "memorycredentialstore.h"
#include "waitfor.h"
#include "wiredlinkfixture.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

// The station as the program wires it (device list with its pairing store on a temporary
// app.db, Bluetooth queue manager, device controller) for one simulated peripheral of a
// family, hosted in process or reached through velda-blesim's local socket, on the
// peripherals' short timing. It records the list's states and the family's upload statuses
// at the device controller, with their times. A family's rig adds its peripheral.
struct BleFamilyRig
{
    static constexpr int intervalMs = 2;
    static constexpr int restartMs = 50;

    BleFamilyRig(const char* family, const char* address, const char* pin, bool throughSocket)
        : fixture(QString()), familyName(QString::fromLatin1(family)),
          deviceAddress(QString::fromLatin1(address)), devicePin(QString::fromLatin1(pin))
    {
        if (throughSocket) {
            server = std::make_unique<BleSimServer>(simulator);
            listening = server->listen();
        }
        simulator.setConnectionIntervalMs(intervalMs);
        ble = std::make_unique<BleQueueManager>(
            &fixture.devices, throughSocket ? createBleBackend(server->socketPath())
                                            : createInProcessBleBackend(simulator));
        controller = std::make_unique<DeviceController>(&fixture.devices, fixture.wired.get(),
                                                        ble.get(), &fixture.network);
        list = std::make_unique<DiscoveredDevicesListManager>(&ble->backend());
        BleRig::wireList(*list, *ble, store, states);
        QObject::connect(controller.get(), &DeviceController::firmwareUploadStatusChanged,
                         [this](const QString& device, const QString& action) {
                             if (device != familyName)
                                 return;
                             statuses << action;
                             statusTimes << clock.elapsed();
                         });
        clock.start();
    }
    BleFamilyRig(const BleFamilyRig&) = delete;
    BleFamilyRig& operator=(const BleFamilyRig&) = delete;

    // The list's search, then the found device picked with the PIN, as the connect page does.
    bool connectWith(const QString& typed)
    {
        if (!BleRig::search(*list))
            return false;
        BleRig::pick(*list, deviceAddress, typed);
        return true;
    }

    // A new device with its PIN typed (a remembered one connects with its stored PIN), and
    // the family's "connected" as the next state.
    bool connectDevice()
    {
        const int before = states.size();
        return connectWith(devicePin) && waitForStates(before + 1)
            && states.last() == familyName + QStringLiteral(" connected");
    }

    bool waitForStates(int count, int timeoutMs = 5000)
    {
        return waitFor([&] { return states.size() >= count; }, timeoutMs);
    }

    bool waitForStatus(const QString& action, int timeoutMs = 15000)
    {
        return waitFor([&] { return statuses.contains(action); }, timeoutMs);
    }

    void inject(BleFailureMode::Value mode, const QString& target, int occurrence = 1,
                int times = 1)
    {
        BleRig::addFault(simulator, mode, target, occurrence, times);
    }

    // The peripheral's log texts that start with the prefix.
    QStringList peripheralLog(const QString& prefix)
    {
        return BleRig::logTexts(simulator, prefix);
    }

    // The simulator's log with its times, each upload status after its time, then the
    // list's states.
    QString logWithTimes()
    {
        return (BleRig::timedLog(simulator, statuses, statusTimes) + states)
            .join(QLatin1Char('\n'));
    }

    bool linkCloseRequested()
    {
        return !peripheralLog(QStringLiteral("disconnect requested")).isEmpty();
    }

    WiredLinkFixture fixture;
    const QString familyName;
    const QString deviceAddress;
    const QString devicePin;
    BleSimulator simulator;
    std::unique_ptr<BleSimServer> server;
    bool listening = true;
    std::unique_ptr<BleQueueManager> ble;
    std::unique_ptr<DeviceController> controller;
    QTemporaryDir folder;
    MemoryCredentialStore credentials;
    AppDbPairedDeviceStore store{credentials, folder.path()};
    std::unique_ptr<DiscoveredDevicesListManager> list;
    QByteArray image;
    QStringList states;
    QStringList statuses;
    QList<qint64> statusTimes;
    QElapsedTimer clock;
};
