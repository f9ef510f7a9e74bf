/*
 * Sends the firmware and report requests for the unit, the Cordex and the Wavlet, and runs the
 * timers for the repeated catalogue request and the exit. Requests leave through a signal and
 * their replies come back to onNetworkCommunicationResponse(). sendUnitRequest() records the
 * serial number of a unit request and takeUnitRequest() removes the oldest record, so the matching
 * relies on unit replies arriving one per request and in sending order.
 */
#include "devicenetworkmanager.h"

#include "devicekinds.h"
#include "devicemanager.h"
#include "devicereport.h"
#include "networkcommunicationmanager.h"

DeviceNetworkManager::DeviceNetworkManager(DeviceManager* deviceManager,
                                           NetworkCommunicationManager* networkCommunicationManager,
                                           QObject* parent)
    : QObject(parent), deviceManager(deviceManager), firmwareInfoTimer(this), exitReportTimer(this)
{
    // Single shot, because unitCatalogueReply() starts it again: the five minutes count from a
    // reply, so a slow answer does not let requests pile up.
    firmwareInfoTimer.setSingleShot(true);
    firmwareInfoTimer.setInterval(firmwareInfoIntervalMs);
    exitReportTimer.setSingleShot(true);
    connect(&firmwareInfoTimer, &QTimer::timeout, this,
            &DeviceNetworkManager::onGetMosfetFirmwareInfoTimerTimeout);
    connect(&exitReportTimer, &QTimer::timeout, this, &DeviceNetworkManager::endExit);
    // Without a manager the timers still work, and whoever owns this object has to connect the
    // request signal and deliver the replies.
    if (!networkCommunicationManager)
        return;
    connect(networkCommunicationManager, &NetworkCommunicationManager::networkCommunicationResponse,
            this, &DeviceNetworkManager::onNetworkCommunicationResponse);
    connect(this, &DeviceNetworkManager::networkCommunicationRequest, networkCommunicationManager,
            &NetworkCommunicationManager::onNetworkCommunicationRequest);
    connect(networkCommunicationManager, &NetworkCommunicationManager::postHandedOver, this,
            &DeviceNetworkManager::onPostHandedOver);
    connect(networkCommunicationManager, &NetworkCommunicationManager::userLogout, this,
            &DeviceNetworkManager::onUserLogout);
}

// The timers are members as well as children of this object. Members are destroyed before the
// QObject base deletes its children, so they have left the child list by then and are not deleted
// twice.
DeviceNetworkManager::~DeviceNetworkManager()
{
    disconnect(&firmwareInfoTimer, &QTimer::timeout, this,
               &DeviceNetworkManager::onGetMosfetFirmwareInfoTimerTimeout);
    firmwareInfoTimer.stop();
    exitReportTimer.stop();
}

void DeviceNetworkManager::send(const Post& post)
{
    emit networkCommunicationRequest(post);
}

void DeviceNetworkManager::sendUnitRequest(const Post& post, const Mosfet& unit)
{
    // Recorded before sending: with a direct connection the reply can arrive inside send() and has
    // to find its record.
    unitRequests.append({post.request, unit.serialNumber()});
    send(post);
}

bool DeviceNetworkManager::takeUnitRequest()
{
    // Nothing is recorded, for example when a reply comes in after a logout has emptied the list;
    // the reply is then dropped.
    if (unitRequests.isEmpty())
        return false;
    // The record goes even if its unit is gone, which keeps the list in step. With requests for A
    // and then B, and B now current, the first reply takes A's record and gives false, the second
    // takes B's and gives true.
    const UnitRequest request = unitRequests.takeFirst();
    const Mosfet* current = deviceManager->currentMosfet();
    return current && current->serialNumber() == request.serialNumber;
}

Mosfet* DeviceNetworkManager::connectedUnit() const
{
    // Stricter than currentMosfet(), which takeUnitRequest() uses: a reply can belong to the
    // current unit while that unit is disconnected, so the reply handlers ask here as well.
    return deviceManager->isMosfetConnected() ? deviceManager->currentMosfet() : nullptr;
}

void DeviceNetworkManager::onUserLogout()
{
    // Records left behind would be matched with the replies to later requests and shift the
    // matching from then on.
    unitRequests.clear();
}

void DeviceNetworkManager::onGetMosfetFirmwareInfo()
{
    const Mosfet* unit = deviceManager->currentMosfet();
    if (!unit)
        return;
    // A Kestro has its own request kind and serial key, and its request carries no type items.
    if (unit->kind == MosfetKind::Kestro) {
        Post post(Post::KESTRO_FIRMWARE_INFO);
        post.networkOperation = NetworkOperation::MOSFET;
        post.addQueryItem(QStringLiteral("kestro_serial_number"), unit->serialNumber());
        sendUnitRequest(post, *unit);
        return;
    }
    Post post(Post::DEVICE_FIRMWARE_INFO);
    // The Wavlet uses the same request kind, so this mark is what leads the reply to the unit's
    // handler.
    post.networkOperation = NetworkOperation::MOSFET;
    post.addQueryItem(QStringLiteral("device_serial_number"), unit->serialNumber());
    post.addQueryItem(QStringLiteral("device_type"),
                      unit->reportValue(QStringLiteral("device_type")));
    post.addQueryItem(QStringLiteral("device_firmware_type"),
                      unit->reportValue(QStringLiteral("device_firmware_type")));
    sendUnitRequest(post, *unit);
}

void DeviceNetworkManager::onGetCordexFirmwareInfo()
{
    Post post(Post::CORDEX_FIRMWARE_INFO);
    post.addQueryItem(QStringLiteral("cordex_serial_number"),
                      deviceManager->cordex().serialNumber());
    send(post);
}

void DeviceNetworkManager::onGetWavletFirmwareInfo()
{
    Post post(Post::DEVICE_FIRMWARE_INFO);
    post.networkOperation = NetworkOperation::WAVLET;
    post.addQueryItem(QStringLiteral("device_serial_number"),
                      deviceManager->wavletBleDevice().serialNumber);
    // Sent without a record, since Wavlet replies do not pass through takeUnitRequest(); a record
    // here would be taken by a unit's reply.
    send(post);
}

void DeviceNetworkManager::onSendCordexReport()
{
    send(buildCordexReport(deviceManager->cordex()));
}

void DeviceNetworkManager::onExecuteDeviceUpdate(QString device, QString version)
{
    if (device == QLatin1String("cordex")) {
        const Cordex& cordex = deviceManager->cordex();
        // A command that cannot be carried out is dropped without a status signal, here and in the
        // branches below.
        if (!cordex.connected)
            return;
        Post post(Post::CORDEX_FIRMWARE_DOWNLOAD);
        post.addQueryItem(QStringLiteral("cordex_serial_number"), cordex.serialNumber());
        post.addQueryItem(QStringLiteral("cordex_firmware_version"), version);
        send(post);
    } else if (device == QLatin1String("mosfet")) {
        const Mosfet* unit = connectedUnit();
        // The kinds are compared by their order in the enumeration, both ends included, so
        // reordering it changes which units accept an update.
        if (!unit || unit->firmwareUpload.active || unit->kind < MosfetKind::Orvik ||
            unit->kind > MosfetKind::Wavlet)
            return;
        const bool kestro = unit->kind == MosfetKind::Kestro;
        Post post(kestro ? Post::KESTRO_FIRMWARE_DOWNLOAD : Post::DEVICE_FIRMWARE_DOWNLOAD);
        post.networkOperation = NetworkOperation::MOSFET;
        post.addQueryItem(kestro ? QStringLiteral("kestro_serial_number")
                                 : QStringLiteral("device_serial_number"),
                          unit->serialNumber());
        post.addQueryItem(kestro ? QStringLiteral("kestro_firmware_version") : QStringLiteral("fv"),
                          version);
        sendUnitRequest(post, *unit);
    } else if (device == QLatin1String("wavlet")) {
        const WavletBleDevice& wavlet = deviceManager->wavletBleDevice();
        // wavletDownloadReply() tests the same condition again, because the state can change while
        // the download is under way.
        if (!wavlet.connected || wavlet.upload.phase != WavletUploadPhase::Idle)
            return;
        Post post(Post::DEVICE_FIRMWARE_DOWNLOAD);
        post.networkOperation = NetworkOperation::WAVLET;
        post.addQueryItem(QStringLiteral("device_serial_number"), wavlet.serialNumber);
        post.addQueryItem(QStringLiteral("fv"), version);
        send(post);
    }
}

void DeviceNetworkManager::onGetMosfetFirmwareInfoTimerTimeout()
{
    // The unit may have gone or begun an upload since the timer started. In that case no request
    // is sent and the timer stays stopped until a later catalogue reply starts it.
    const Mosfet* unit = connectedUnit();
    if (unit && !unit->firmwareUpload.active)
        onGetMosfetFirmwareInfo();
}

void DeviceNetworkManager::scheduleFirmwareInfo()
{
    const Mosfet* unit = connectedUnit();
    // Starting a running timer begins its interval anew, so one repeat at most is pending.
    if (unit && !unit->virtualUnit && !unit->firmwareUpload.active)
        firmwareInfoTimer.start();
}

void DeviceNetworkManager::onPostHandedOver(Post post)
{
    // The signal reports other posts too; the closing report is the one that starts the exit.
    if (post.networkOperation != NetworkOperation::EXIT_REPORT)
        return;
    exitPending = true;
    exitReportTimer.start(post.timeout);
}

// The answer or the bound, whichever comes first, ends the exit; the other one comes to
// nothing.
void DeviceNetworkManager::endExit()
{
    // The flag lets a late answer or a report that was not handed over pass without ending
    // anything.
    if (!exitPending)
        return;
    // Cleared before the signal, so a slot that leads back here finds the exit already ended.
    exitPending = false;
    exitReportTimer.stop();
    emit finishExitApplicationRequest();
}
