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
#include "orvbtcontroller.h"
#include "simorvbt.h"
#include "waitfor.h"
#include "wiredlinkfixture.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTemporaryFile>

// The station as the program wires it (device list with its pairing store on a temporary
// app.db, Bluetooth queue manager, device controller), over a simulated Orvik Bluetooth unit
// hosted in process or reached through velda-blesim's local socket. It records the list's
// states and the upload statuses that reach the device controller, with their times.
struct OrvBtRig
{
    static constexpr const char* address = "C0:FF:EE:00:00:0B";
    static constexpr const char* serial = "4B1C2D";
    static constexpr const char* pin = "0RV1K2";

    explicit OrvBtRig(bool inUpdateMode = false, bool throughSocket = false)
        : fixture(QString())
    {
        if (throughSocket) {
            server = std::make_unique<BleSimServer>(simulator);
            listening = server->listen();
        }
        simulator.setConnectionIntervalMs(2);
        auto made = std::make_unique<SimOrvBt>(QString::fromLatin1(address),
                                               QString::fromLatin1(serial),
                                               QString::fromLatin1(pin), inUpdateMode);
        made->setRestartMs(50);
        unit = made.get();
        simulator.addPeripheral(std::move(made));
        ble = std::make_unique<BleQueueManager>(
            &fixture.devices, throughSocket ? createBleBackend(server->socketPath())
                                            : createInProcessBleBackend(simulator));
        ble->orvBtQueueManager()->communicationManager().setRetryInterval(20);
        controller = std::make_unique<DeviceController>(&fixture.devices, fixture.wired.get(),
                                                        ble.get(), &fixture.network);
        list = std::make_unique<DiscoveredDevicesListManager>(&ble->backend());
        BleRig::wireList(*list, *ble, store, states);
        QObject::connect(controller.get(), &DeviceController::firmwareUploadStatusChanged,
                         [this](const QString& device, const QString& action) {
                             if (device != QLatin1String("orvbt"))
                                 return;
                             statuses << action;
                             statusTimes << clock.elapsed();
                         });
        clock.start();
    }

    OrvBtBleDevice& record() { return fixture.devices.orvBtBleDevice(); }
    OrvBtQueueManager& family() { return *ble->orvBtQueueManager(); }
    OrvBtController& orvbt() { return *controller->orvBtController(); }

    // The list's search, then the found unit picked with the PIN, as the connect page does.
    bool connectWith(const QString& typed)
    {
        if (!BleRig::search(*list))
            return false;
        BleRig::pick(*list, QString::fromLatin1(address), typed);
        return true;
    }

    // A new unit with the PIN typed, a remembered one with its stored PIN.
    bool connectUnit()
    {
        const int before = states.size();
        return connectWith(QString::fromLatin1(pin)) && waitForStates(before + 1)
            && states.last() == QLatin1String("orvbt connected");
    }

    bool waitForStates(int count, int timeoutMs = 5000)
    {
        return waitFor([&] { return states.size() >= count; }, timeoutMs);
    }

    bool waitForStatus(const QString& action, int timeoutMs = 10000)
    {
        return waitFor([&] { return statuses.contains(action); }, timeoutMs);
    }

    // An image file of n bytes (a counting pattern), for the update request.
    QString imageFile(int size)
    {
        image.clear();
        for (int i = 0; i < size; ++i)
            image.append(char(i * 7 + 3));
        imageOnDisk.setFileTemplate(folder.path() + QStringLiteral("/imageXXXXXX.gbl"));
        imageOnDisk.open();
        imageOnDisk.resize(0);
        imageOnDisk.write(image);
        imageOnDisk.flush();
        return QUrl::fromLocalFile(imageOnDisk.fileName()).toString();
    }

    void inject(BleFailureMode::Value mode, const QString& target, int occurrence = 1,
                int times = 1)
    {
        BleRig::addFault(simulator, mode, target, occurrence, times);
    }

    // The unit's log texts that start with the prefix.
    QStringList unitLog(const QString& prefix)
    {
        return BleRig::logTexts(simulator, prefix);
    }

    QString unitLogWithTimes()
    {
        return BleRig::timedLog(simulator, statuses, statusTimes).join(QLatin1Char('\n'));
    }

    // What the unit received on the update service, in order: "c 00" for a command byte,
    // "d <hex>" for an image chunk.
    QStringList updateWrites()
    {
        QStringList writes;
        for (const QString& text : unitLog(QStringLiteral("write ota_"))) {
            const QString bytes = text.section(QStringLiteral(": "), 1).remove(QLatin1Char(' '));
            writes << (text.startsWith(QLatin1String("write ota_control")) ? QStringLiteral("c ")
                                                                            : QStringLiteral("d "))
                    + bytes;
        }
        return writes;
    }

    // The writes a transfer of the image makes: 0x00, the 20-byte chunks, 0x03, 0x04.
    QStringList transferWrites() const
    {
        QStringList writes{QStringLiteral("c 00")};
        for (int at = 0; at < image.size(); at += 20)
            writes << QStringLiteral("d ") + QString::fromLatin1(image.mid(at, 20).toHex());
        writes << QStringLiteral("c 03") << QStringLiteral("c 04");
        return writes;
    }

    bool linkCloseRequested()
    {
        return !unitLog(QStringLiteral("disconnect requested")).isEmpty();
    }

    WiredLinkFixture fixture;
    BleSimulator simulator;
    SimOrvBt* unit = nullptr;
    std::unique_ptr<BleSimServer> server;
    bool listening = true;
    std::unique_ptr<BleQueueManager> ble;
    std::unique_ptr<DeviceController> controller;
    QTemporaryDir folder;
    MemoryCredentialStore credentials;
    AppDbPairedDeviceStore store{credentials, folder.path()};
    std::unique_ptr<DiscoveredDevicesListManager> list;
    QTemporaryFile imageOnDisk;
    QByteArray image;
    QStringList states;
    QStringList statuses;
    QList<qint64> statusTimes;
    QElapsedTimer clock;
};
