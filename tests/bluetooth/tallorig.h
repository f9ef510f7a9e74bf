#pragma once

#include "appdbpaireddevicestore.h"
#include "blebackendselection.h"
#include "blediscovery.h"
#include "blequeuemanager.h"
#include "blerig.h"
#include "blesiminprocess.h"
#include "blesimserver.h"
#include "blesimulator.h"
#include "devicemanager.h"
#include "discovereddeviceslistmanager.h"
#include "memorycredentialstore.h"
#include "simtallo.h"
#include "waitfor.h"

#include <QTemporaryDir>

// The station's Bluetooth side as the program wires it, over a simulated Tallo hosted in
// process: the device list (with the pairing store on a temporary app.db) asks the Bluetooth
// queue manager, whose Tallo family connects to the simulated accessory; in process, or
// through the local socket that velda-blesim serves.
struct TalloRig
{
    static constexpr const char* address = "C0:FF:EE:00:00:07";
    static constexpr const char* pin = "T4LL0P";

    explicit TalloRig(bool throughSocket = false)
    {
        if (throughSocket) {
            server = std::make_unique<BleSimServer>(simulator);
            listening = server->listen();
        }
        ble = std::make_unique<BleQueueManager>(
            &devices, throughSocket ? createBleBackend(server->socketPath())
                                    : createInProcessBleBackend(simulator));
        list = std::make_unique<DiscoveredDevicesListManager>(&ble->backend());
        simulator.setConnectionIntervalMs(2);
        simulator.addPeripheral(std::make_unique<SimTallo>(
            QString::fromLatin1(address), QStringLiteral("Tallo 7"), QString::fromLatin1(pin)));
        ble->talloQueueManager()->communicationManager().setRetryInterval(20);
        BleRig::wireList(*list, *ble, store, states);
        QObject::connect(list.get(), &DiscoveredDevicesListManager::eventOccurred,
                         [this](const QString& event) { events << event; });
    }

    // The list's search, until it ends; false when the Tallo was not found.
    bool scan()
    {
        return BleRig::search(*list) && list->newItems().size() == 1;
    }

    // Picks the found Tallo with the PIN, as the connect page does.
    void connectWith(const QString& typed)
    {
        BleRig::pick(*list, QString::fromLatin1(address), typed);
    }

    bool waitForStates(int count, int timeoutMs = 5000)
    {
        return waitFor([&] { return states.size() >= count; }, timeoutMs);
    }

    void inject(BleFailureMode::Value mode, const QString& target, int times = 1)
    {
        BleRig::addFault(simulator, mode, target, 1, times);
    }

    bool linkCloseRequested()
    {
        for (const SimLogEntry& entry : simulator.log().entries())
            if (entry.text == QLatin1String("disconnect requested"))
                return true;
        return false;
    }

    BleSimulator simulator;
    std::unique_ptr<BleSimServer> server;
    bool listening = true;
    DeviceManager devices;
    std::unique_ptr<BleQueueManager> ble;
    QTemporaryDir folder;
    MemoryCredentialStore credentials;
    AppDbPairedDeviceStore store{credentials, folder.path()};
    std::unique_ptr<DiscoveredDevicesListManager> list;
    QStringList states;
    QStringList events;
};
