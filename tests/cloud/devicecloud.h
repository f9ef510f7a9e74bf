#pragma once

#include "cloudfirmwarerelease.h"
#include "cloudlink.h"
#include "devicemanager.h"
#include "devicenetworkmanager.h"
#include "firmwarekeyrecipe.h"
#include "firmwarepackage.h"
#include "packagebuilder.h"
#include "testkeyrecipe.h"
#include "waitfor.h"

#include <QJsonDocument>
#include <QStringList>

// The device network manager on the real request queue and transport against the cloud
// stand-in, with the device objects set up by the test. What the manager emits goes into one
// ordered log:
//   "list mosfet 3"        updateAvailableFirmware with the list's length
//   "status mosfet init_failed", "wired 35", "wavlet 10", "lock true", "exit", "accepted"
// and everything it asks of the queue into `sent` (kind names, "DEVICE_FIRMWARE_DOWNLOAD").
class DeviceCloud
{
public:
    explicit DeviceCloud(CloudStandIn& standIn) : standIn(standIn), network(&devices, &link.queue())
    {
        FirmwareKeyRecipe::install(FirmwareKeyRecipe::parse(testKeyRecipe()));
        QObject::connect(&network, &DeviceNetworkManager::updateAvailableFirmware, &network,
                         [this](const QString& target, const QJsonArray& list) {
                             log << QStringLiteral("list %1 %2").arg(target).arg(list.size());
                             lists.append(list);
                         });
        QObject::connect(&network, &DeviceNetworkManager::updateFirmwareUploadStatus, &network,
                         [this](const QString& device, const QString& action) {
                             log << QStringLiteral("status %1 %2").arg(device, action);
                         });
        QObject::connect(
            &network, &DeviceNetworkManager::queueOneWireManagerEvent, &network,
            [this](const Event& event) { log << QStringLiteral("wired %1").arg(event.type); });
        QObject::connect(&network, &DeviceNetworkManager::queueWavletManagerEvent, &network,
                         [this](const WavletEvent& event) {
                             log << QStringLiteral("wavlet %1").arg(event.type);
                         });
        QObject::connect(&network, &DeviceNetworkManager::regionalLockChangeNotification, &network,
                         [this](bool passed) {
                             log << (passed ? QStringLiteral("lock true")
                                            : QStringLiteral("lock false"));
                         });
        QObject::connect(&network, &DeviceNetworkManager::finishExitApplicationRequest, &network,
                         [this] {
                             log << QStringLiteral("exit");
                             exitAtMs = link.clock.elapsed();
                         });
        QObject::connect(&network, &DeviceNetworkManager::firmwareInfoAccepted, &network,
                         [this] { log << QStringLiteral("accepted"); });
        QObject::connect(&network, &DeviceNetworkManager::networkCommunicationRequest, &network,
                         [this](const Post& post) {
                             sent << kindName(post.request);
                             posts << post;
                         });
    }
    ~DeviceCloud() { FirmwareKeyRecipe::install(FirmwareKeyRecipe()); }

    CloudServer& server() { return standIn.server(); }
    CloudService& service() { return standIn.server().service(); }

    // Makes the unit of kind current and connected, running program (empty: only its
    // bootloader, whose version is 1.0).
    Mosfet& plugUnit(int kind, const QString& serial, int variant = 0, int edition = 2,
                     int firmwareType = 0, const QString& program = QStringLiteral("2.4"))
    {
        devices.selectMosfet(kind);
        Mosfet& unit = *devices.currentMosfet();
        unit.reset();
        unit.setSerialNumber(serial);
        unit.variant = variant;
        unit.firmwareInfo.edition = edition;
        unit.firmwareType = firmwareType;
        unit.firmwareInfo.bootloader = FirmwareVersion("1.0");
        unit.firmwareInfo.program =
            program.isEmpty() ? FirmwareVersion() : FirmwareVersion(program);
        unit.inBootloader = program.isEmpty();
        unit.supported = true;
        unit.connected = true;
        unit.firmwareUpload.reset();
        return unit;
    }

    // The number of requests of kind the stand-in has seen, after waiting for count of them.
    bool waitForRequests(const QString& kind, int count, int timeoutMs = 10000)
    {
        return waitFor([&] { return server().log().count(kind) >= count; }, timeoutMs);
    }
    bool waitForReplies(int count, int timeoutMs = 15000)
    {
        return link.waitForReplies(count, timeoutMs);
    }

    // An image of whole 128-byte blocks whose bytes are never zero.
    static QByteArray image(int blocks, int seed = 1)
    {
        QByteArray bytes;
        for (int i = 0; i < blocks * 128; ++i)
            bytes.append(char((i * 7 + seed) % 251 + 1));
        return bytes;
    }
    static QByteArray package(const QByteArray& header, const QByteArray& image)
    {
        return buildFirmwarePackage(2, header, image, FirmwareKeyRecipe::parse(testKeyRecipe()));
    }
    // A release the stand-in serves: the package made by the package builder, and the block
    // checksums of its image as "fw_file_lrc".
    static CloudFirmwareRelease release(const QString& version, const QByteArray& header,
                                        const QByteArray& image, bool force = false)
    {
        return packagedRelease(version, package(header, image), image, force);
    }
    // A catalogue-only release (no package).
    static CloudFirmwareRelease listed(const QString& version, bool force = false)
    {
        CloudFirmwareRelease made;
        made.version = version;
        made.force = force;
        return made;
    }

    CloudStandIn& standIn;
    DeviceManager devices;
    CloudLink link;
    DeviceNetworkManager network;
    QStringList log;
    QList<QJsonArray> lists;
    QStringList sent;
    QList<Post> posts;
    qint64 exitAtMs = -1;
};

// A connected basic-edition adapter, CX0000654321 with program 1.2 on board PCB7, out of its
// boot loader.
inline void connectBasicCordex(Cordex& cordex)
{
    cordex.connected = true;
    cordex.setSerialNumber(QStringLiteral("CX0000654321"));
    cordex.inBootloader = false;
    cordex.firmwareInfo.program = FirmwareVersion("1.2");
    cordex.firmwareInfo.edition = FirmwareEdition::Basic;
    cordex.pcbData = QStringLiteral("PCB7");
}
