#pragma once

#include "blefamilyrig.h"
#include "firmwarekeyrecipe.h"
#include "firmwarepackage.h"
#include "packagebuilder.h"
#include "simwavlet.h"
#include "testkeyrecipe.h"
#include "wavletcontroller.h"

// The station over a simulated Wavlet (see BleFamilyRig), in process or through velda-blesim's
// local socket; the keeper retries a failed attempt after 20 ms. It also records the
// disconnections' times, the firmware-information requests and the readings.
struct WavletRig : BleFamilyRig
{
    static constexpr const char* address = "C0:FF:EE:00:00:57";
    static constexpr const char* serial = "A1B2C3";
    static constexpr const char* pin = "W4VL3T";

    explicit WavletRig(bool inBootloader = false, bool throughSocket = false)
        : BleFamilyRig("wavlet", address, pin, throughSocket)
    {
        FirmwareKeyRecipe::install(FirmwareKeyRecipe::parse(testKeyRecipe()));
        auto made = std::make_unique<SimWavlet>(QString::fromLatin1(address),
                                                QStringLiteral("WAVLET A1B2C3"),
                                                QString::fromLatin1(serial),
                                                QString::fromLatin1(pin), inBootloader);
        made->setRestartMs(restartMs);
        adapter = made.get();
        simulator.addPeripheral(std::move(made));
        family().communicationManager().setRetryInterval(20);
        QObject::connect(ble.get(), &BleQueueManager::deviceStateChanged,
                         [this](const QString&, const QString& state, const QString&) {
                             if (state == QLatin1String("disconnected"))
                                 dropTimes << clock.elapsed();
                         });
        QObject::connect(ble.get(), &BleQueueManager::getWavletFirmwareInfo,
                         [this] { ++firmwareInfoRequests; });
        QObject::connect(ble.get(), &BleQueueManager::updateSensorsData,
                         [this](const QVariantMap& map) { readings << map; });
    }

    ~WavletRig() { FirmwareKeyRecipe::install(FirmwareKeyRecipe()); }

    WavletBleDevice& record() { return fixture.devices.wavletBleDevice(); }
    WavletQueueManager& family() { return *ble->wavletQueueManager(); }
    WavletController& wavlet() { return *controller->wavletController(); }

    bool connectAdapter() { return connectDevice(); }
    QStringList adapterLog(const QString& prefix) { return peripheralLog(prefix); }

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

    SimWavlet* adapter = nullptr;
    QList<qint64> dropTimes;
    QList<QVariantMap> readings;
    int firmwareInfoRequests = 0;
};
