// Feeds arbitrary bytes to the readers of what comes back from the cloud: once as a reply body
// to the bearer-token reader, once as the URL of a reply to the endpoint lookup (tolerant
// and strict parsing, and the bytes as a last path segment under a configured prefix), and
// once as the body of every device reply (catalogues, downloads, reports, each tag) that the
// device network manager takes for a fixed connected unit, adapter and Wavlet: no body starts
// an update, since none carries a package whose digest holds. Last, as an answer to each of the
// account's e-mail check, nick check, password reset and profile edit (accountreplies.h).
#include "accountreplies.h"
#include "cloudconfiguration.h"
#include "devicekinds.h"
#include "devicemanager.h"
#include "devicenetworkmanager.h"
#include "post.h"

#include <QCoreApplication>
#include <QUrl>

#include <cstddef>
#include <cstdint>

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void installConfiguration()
{
    CloudConfiguration configuration;
    configuration.setBaseAddress(QStringLiteral("https://cloud.example:8443/api"));
    configuration.setPrefixes(QStringLiteral("/account/"), QStringLiteral("/device/"));
    configuration.setSignature(QStringLiteral("X-Signature"), QStringLiteral("fuzz"));
    for (int kind = Post::RESERVED_1; kind <= Post::ECOSYSTEM_ITEM_REMOVE; ++kind) {
        const auto request = static_cast<Post::Request>(kind);
        configuration.setEndpointName(request, CloudConfiguration::endpointKey(request).toLower());
    }
    // A name outside ASCII, so that decoded segments are compared too.
    configuration.setEndpointName(Post::FEEDBACK, QStringLiteral("rückmeldung"));
    check(configuration.check());
    CloudConfiguration::install(configuration);
}

void lookUp(const QUrl& url)
{
    const Post::Request request = requestFromUrl(url);
    check(request >= Post::NONE && request <= Post::ECOSYSTEM_ITEM_REMOVE);
    // A match is the endpoint of the URL's last segment.
    if (request != Post::NONE)
        check(endpointName(request) ==
              QUrl::fromPercentEncoding(url.fileName(QUrl::FullyEncoded).toLatin1()));
}

// The devices the replies are for, set back before every reply.
void setUpDevices(DeviceManager& devices)
{
    devices.selectMosfet(MosfetKind::Orvik);
    Mosfet& unit = *devices.currentMosfet();
    unit.setSerialNumber(QStringLiteral("OV3000000001"));
    unit.variant = MosfetVariant::V3;
    unit.firmwareType = FirmwareType::Bae;
    unit.firmwareInfo.edition = FirmwareEdition::Expert;
    unit.firmwareInfo.program = FirmwareVersion("2.4");
    unit.inBootloader = false;
    unit.locked = false;
    unit.connected = true;
    unit.firmwareUpload.active = false;
    devices.cordex().connected = true;
    devices.cordex().firmwareUpload.active = false;
    WavletBleDevice& wavlet = devices.wavletBleDevice();
    wavlet.connected = true;
    wavlet.serialNumber = QStringLiteral("WV0000000001");
    wavlet.upload.reset();
}

void deviceReplies(const QByteArray& body)
{
    static DeviceManager devices;
    static DeviceNetworkManager network(&devices, nullptr);
    static int updatesStarted = 0;
    static const bool connected = [] {
        QObject::connect(&network, &DeviceNetworkManager::queueOneWireManagerEvent,
                         [](const Event&) { ++updatesStarted; });
        QObject::connect(&network, &DeviceNetworkManager::queueWavletManagerEvent,
                         [](const WavletEvent&) { ++updatesStarted; });
        return true;
    }();
    Q_UNUSED(connected)
    const Post::Request kinds[] = {Post::DEVICE_FIRMWARE_INFO,     Post::KESTRO_FIRMWARE_INFO,
                                   Post::CORDEX_FIRMWARE_INFO,     Post::CORDEX_FIRMWARE_DOWNLOAD,
                                   Post::DEVICE_FIRMWARE_DOWNLOAD, Post::KESTRO_FIRMWARE_DOWNLOAD,
                                   Post::CORDEX_REPORT,            Post::DEVICE_REPORT};
    const NetworkOperation::Type tags[] = {NetworkOperation::MOSFET, NetworkOperation::WAVLET,
                                           NetworkOperation::NONE,
                                           NetworkOperation::REGIONAL_LOCK_CHANGE};
    for (const Post::Request kind : kinds) {
        const QUrl url(QStringLiteral("https://cloud.example:8443/api/device/") +
                       endpointName(kind));
        for (const NetworkOperation::Type tag : tags) {
            setUpDevices(devices);
            // The reply answers a request of the current unit.
            network.onGetMosfetFirmwareInfo();
            network.onNetworkCommunicationResponse(tag, url, 200, body);
            check(updatesStarted == 0);
            network.onUserLogout();
        }
    }
    // What the replies posted (timer restarts) is handled, not left queued.
    QCoreApplication::sendPostedEvents();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    installConfiguration();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    // Any body: a token text or none, never a crash.
    tokenFromReply(bytes);

    const QString text = QString::fromUtf8(bytes);
    lookUp(QUrl(text, QUrl::TolerantMode));
    lookUp(QUrl(text, QUrl::StrictMode));
    lookUp(QUrl::fromEncoded(bytes));
    lookUp(QUrl(QStringLiteral("https://cloud.example/api/account/") + text, QUrl::TolerantMode));
    deviceReplies(bytes);
    accountReplies(bytes);
    return 0;
}
