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
#include "firmwarekeyrecipe.h"
#include "firmwarepackage.h"
#include "memorycredentialstore.h"
#include "packagebuilder.h"
#include "simwavlet.h"
#include "testkeyrecipe.h"
#include "waitfor.h"
#include "wavletcontroller.h"
#include "wiredlinkfixture.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

// The station as the program wires it (device list with its pairing store, Bluetooth queue
// manager, device controller) over a simulated Wavlet, in process or through velda-blesim's
// local socket. It records the list's states, the upload statuses that reach the device
// controller (with their times), the firmware-information requests and the readings.
struct WavletRig
{
    static constexpr const char* address = "C0:FF:EE:00:00:57";
    static constexpr const char* serial = "A1B2C3";
    static constexpr const char* pin = "W4VL3T";

    explicit WavletRig(bool inBootloader = false, bool throughSocket = false)
        : fixture(QString())
    {
        FirmwareKeyRecipe::install(FirmwareKeyRecipe::parse(testKeyRecipe()));
        if (throughSocket) {
            server = std::make_unique<BleSimServer>(simulator);
            listening = server->listen();
        }
        simulator.setConnectionIntervalMs(2);
        auto made = std::make_unique<SimWavlet>(QString::fromLatin1(address),
                                                QStringLiteral("WAVLET A1B2C3"),
                                                QString::fromLatin1(serial),
                                                QString::fromLatin1(pin), inBootloader);
        made->setRestartMs(50);
        adapter = made.get();
        simulator.addPeripheral(std::move(made));
        ble = std::make_unique<BleQueueManager>(
            &fixture.devices, throughSocket ? createBleBackend(server->socketPath())
                                            : createInProcessBleBackend(simulator));
        family().communicationManager().setRetryInterval(20);
        controller = std::make_unique<DeviceController>(&fixture.devices, fixture.wired.get(),
                                                        ble.get(), &fixture.network);
        list = std::make_unique<DiscoveredDevicesListManager>(&ble->backend());
        BleRig::wireList(*list, *ble, store, states);
        QObject::connect(ble.get(), &BleQueueManager::deviceStateChanged,
                         [this](const QString&, const QString& state, const QString&) {
                             if (state == QLatin1String("disconnected"))
                                 dropTimes << clock.elapsed();
                         });
        QObject::connect(ble.get(), &BleQueueManager::getWavletFirmwareInfo,
                         [this] { ++firmwareInfoRequests; });
        QObject::connect(ble.get(), &BleQueueManager::updateSensorsData,
                         [this](const QVariantMap& map) { readings << map; });
        QObject::connect(controller.get(), &DeviceController::firmwareUploadStatusChanged,
                         [this](const QString& device, const QString& action) {
                             if (device != QLatin1String("wavlet"))
                                 return;
                             statuses << action;
                             statusTimes << clock.elapsed();
                         });
        clock.start();
    }

    ~WavletRig() { FirmwareKeyRecipe::install(FirmwareKeyRecipe()); }

    WavletBleDevice& record() { return fixture.devices.wavletBleDevice(); }
    WavletQueueManager& family() { return *ble->wavletQueueManager(); }
    WavletController& wavlet() { return *controller->wavletController(); }

    // The list's search, then the found adapter picked with the PIN, as the connect page does.
    bool connectWith(const QString& typed)
    {
        if (!BleRig::search(*list))
            return false;
        BleRig::pick(*list, QString::fromLatin1(address), typed);
        return true;
    }

    bool connectAdapter()
    {
        const int before = states.size();
        return connectWith(QString::fromLatin1(pin)) && waitForStates(before + 1)
            && states.last() == QLatin1String("wavlet connected");
    }

    bool waitForStates(int count, int timeoutMs = 5000)
    {
        return waitFor([&] { return states.size() >= count; }, timeoutMs);
    }

    bool waitForStatus(const QString& action, int timeoutMs = 15000)
    {
        return waitFor([&] { return statuses.contains(action); }, timeoutMs);
    }

    // A package of the package builder for the version, with an image of `chunks` whole
    // chunks (a pattern without an all-zero chunk), decoded as the cloud side decodes it.
    QList<QByteArray> package(const QString& version, int chunks)
    {
        image.clear();
        for (int i = 0; i < chunks * 128; ++i)
            image.append(char((i * 7 + i / 128 + 1) | 1));
        const QByteArray file = buildFirmwarePackage(
            2, ("C" + version + "A").toLatin1(), image, FirmwareKeyRecipe::parse(testKeyRecipe()));
        return decodeFirmwarePackage(file);
    }

    // The cloud side's start of an upload: the package loaded, phase Transfer, event 10.
    bool startUpload(const QString& version, int chunks)
    {
        adapter->setUpdateVersion(version);
        const QList<QByteArray> parts = package(version, chunks);
        adapter->setExpectedImage(image);
        if (!record().upload.loadFirmwareFile(parts))
            return false;
        record().upload.phase = WavletUploadPhase::Transfer;
        family().onQueueEvent(WavletEvent(int(WavletEventType::StartFirmwareUpload), true));
        return true;
    }

    void inject(BleFailureMode::Value mode, const QString& target, int occurrence = 1,
                int times = 1)
    {
        BleRig::addFault(simulator, mode, target, occurrence, times);
    }

    QStringList adapterLog(const QString& prefix)
    {
        return BleRig::logTexts(simulator, prefix);
    }

    QString logWithTimes()
    {
        QStringList lines = BleRig::timedLog(simulator, statuses, statusTimes);
        lines << states;
        return lines.join(QLatin1Char('\n'));
    }

    bool linkCloseRequested()
    {
        return !adapterLog(QStringLiteral("disconnect requested")).isEmpty();
    }

    WiredLinkFixture fixture;
    BleSimulator simulator;
    SimWavlet* adapter = nullptr;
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
    QList<qint64> dropTimes;
    QList<QVariantMap> readings;
    int firmwareInfoRequests = 0;
    QElapsedTimer clock;
};
