// The device network manager's handling of the cloud's replies: catalogues, downloads with
// their block-checksum check, the adapter's link identifier and the report answers.

#include "devicekinds.h"
#include "devicemanager.h"
#include "devicenetworkmanager.h"
#include "firmwarecatalogue.h"
#include "firmwarepackage.h"

namespace {

// The same device texts that onExecuteDeviceUpdate() compares with, so a target received from a
// signal here can be passed back in a command.
const QString mosfetTarget = QStringLiteral("mosfet");
const QString cordexTarget = QStringLiteral("cordex");
const QString wavletTarget = QStringLiteral("wavlet");
// The status sent when a download fails before its upload has been started.
const QString initFailed = QStringLiteral("init_failed");

// A catalogue body's "FW" array; false when the body is no object, lacks "FW" or it is no
// array.
bool catalogueList(const QJsonObject& catalogue, QJsonArray* list)
{
    // A missing key gives an undefined value, which is no array either, so one test covers both
    // cases. On false the caller's list is left as it was.
    const QJsonValue value = catalogue.value(QStringLiteral("FW"));
    if (catalogue.isEmpty() || !value.isArray())
        return false;
    *list = value.toArray();
    return true;
}

QByteArray packageBytes(const QJsonObject& reply)
{
    // A missing or non-text "fw_file" gives empty bytes. The decoder skips characters outside
    // Base64 and reports no error, so damage has to show up in the steps that follow.
    return QByteArray::fromBase64(reply.value(QStringLiteral("fw_file")).toString().toLocal8Bit());
}

} // namespace

void DeviceNetworkManager::onNetworkCommunicationResponse(NetworkOperation::Type networkOperation,
                                                          QUrl url, int httpCode, QByteArray data)
{
    // The request kind comes from the URL alone; where the unit and the Wavlet share a kind, the
    // network operation tells them apart.
    const Post::Request request = requestFromUrl(url);
    switch (request) {
    case Post::DEVICE_FIRMWARE_INFO:
    case Post::KESTRO_FIRMWARE_INFO:
        if (networkOperation == NetworkOperation::MOSFET) {
            // Called before the HTTP code is looked at: a failed request has a record as well, and
            // leaving it would put the following replies out of step.
            if (takeUnitRequest())
                unitCatalogueReply(url, httpCode, data);
        } else if (networkOperation == NetworkOperation::WAVLET) {
            wavletCatalogueReply(httpCode, data);
        }
        return;
    case Post::CORDEX_FIRMWARE_INFO:
        return cordexCatalogueReply(httpCode, data);
    case Post::CORDEX_FIRMWARE_DOWNLOAD:
        return cordexDownloadReply(httpCode, data);
    case Post::DEVICE_FIRMWARE_DOWNLOAD:
    case Post::KESTRO_FIRMWARE_DOWNLOAD:
        if (networkOperation == NetworkOperation::MOSFET) {
            if (takeUnitRequest())
                unitDownloadReply(httpCode, data);
        } else if (networkOperation == NetworkOperation::WAVLET) {
            wavletDownloadReply(httpCode, data);
        }
        return;
    case Post::CORDEX_REPORT:
        return cordexReportReply(httpCode, data);
    case Post::DEVICE_REPORT:
        return deviceReportReply(networkOperation, httpCode);
    // Replies that need no handling here end up at this point, such as the one to the checksum log
    // that checkedPackage() sends.
    default:
        return;
    }
}

void DeviceNetworkManager::unitCatalogueReply(const QUrl& url, int httpCode, const QByteArray& data)
{
    // Sent whatever the HTTP code and even if the unit is disconnected, so receivers have to look
    // at the code themselves.
    emit firmwareInfoAccepted(NetworkOperation::MOSFET, url, httpCode, data);
    Mosfet* unit = connectedUnit();
    if (httpCode != 200) {
        // A failed request publishes an empty list, whereas a 200 whose body has no usable list
        // publishes nothing.
        emit updateAvailableFirmware(mosfetTarget, QJsonArray());
    } else if (unit) {
        const QJsonObject catalogue = parseJsonObject(data);
        QJsonArray firmware;
        if (catalogueList(catalogue, &firmware))
            decideUpdate(catalogue, firmware, *unit);
    }
    // Runs after failures too, so one bad answer does not end the periodic requests. If an upload
    // has become active in the meantime, the timer is not started.
    scheduleFirmwareInfo();
}

void DeviceNetworkManager::wavletCatalogueReply(int httpCode, const QByteArray& data)
{
    QJsonArray firmware;
    // Unlike the unit's handler, a failure sends nothing here, so receivers keep the list they
    // had.
    if (httpCode == 200 && catalogueList(parseJsonObject(data), &firmware))
        emit updateAvailableFirmware(wavletTarget, firmware);
}

void DeviceNetworkManager::cordexCatalogueReply(int httpCode, const QByteArray& data)
{
    QJsonArray firmware;
    if (httpCode == 200 && catalogueList(parseJsonObject(data), &firmware))
        emit updateAvailableFirmware(cordexTarget, firmware);
}

void DeviceNetworkManager::cordexDownloadReply(int httpCode, const QByteArray& data)
{
    // A failed download is reported even when the adapter has gone; the silent return below
    // applies to successful replies.
    if (httpCode != 200) {
        emit updateFirmwareUploadStatus(cordexTarget, initFailed);
        return;
    }
    Cordex& cordex = deviceManager->cordex();
    if (!cordex.connected || cordex.firmwareUpload.active)
        return;
    const QJsonObject reply = firmwareFileReply(data);
    // The adapter's package comes without block checksums.
    if (reply.isEmpty() || !cordex.prepareFirmware(decodeFirmwarePackage(packageBytes(reply)))) {
        emit updateFirmwareUploadStatus(cordexTarget, initFailed);
        return;
    }
    // Set once the package has been accepted, so a failed attempt does not block the next one.
    // While it is set, a further download reply is ignored.
    cordex.firmwareUpload.active = true;
    emit queueOneWireManagerEvent(Event(24, true));
}

// The caller has to test checked and not merely the list. It stays false on each early return and
// becomes true at the end, when the parts may be used.
QList<QByteArray> DeviceNetworkManager::checkedPackage(const QJsonObject& reply, bool withChecksums,
                                                       bool* checked)
{
    *checked = false;
    const QList<QByteArray> parts = decodeFirmwarePackage(packageBytes(reply));
    // Nothing decoded, nothing to check: no log either.
    if (parts.size() < 3)
        return {};
    const QString lrcKey = QStringLiteral("fw_file_lrc");
    const QString logKey = QStringLiteral("log_id");
    if (withChecksums && reply.contains(lrcKey) && reply.contains(logKey)) {
        // The checksums cover the third part, which is why fewer than three parts were turned away
        // above.
        const QByteArray computed = blockChecksums(parts.at(2));
        // The checksums arrive as hexadecimal text wrapped in Base64, so two steps are needed:
        // "MEExRg==" becomes the text "0A1F" and then the two bytes 0x0A and 0x1F.
        const QByteArray received = QByteArray::fromHex(
            QByteArray::fromBase64(reply.value(lrcKey).toString().toLocal8Bit()));
        const QString status = compareChecksums(computed, received);
        Post log(Post::FIRMWARE_DOWNLOAD_LOG);
        log.addQueryItem(QStringLiteral("id"), reply.value(logKey).toString());
        log.addQueryItem(QStringLiteral("lrc"), QString::fromLatin1(computed.toHex()));
        log.addQueryItem(QStringLiteral("status"), status);
        // Sent before the status is judged, so a mismatch reaches the log as well.
        send(log);
        // "1" is the one status that lets the package through; with another one the caller gets no
        // parts and reports the failure.
        if (status != QLatin1String("1"))
            return {};
    }
    *checked = true;
    return parts;
}

void DeviceNetworkManager::unitDownloadReply(int httpCode, const QByteArray& data)
{
    if (httpCode != 200) {
        emit updateFirmwareUploadStatus(mosfetTarget, initFailed);
        return;
    }
    // Asked for again because takeUnitRequest() compared the serial number alone: the unit may
    // have been disconnected, or have begun another upload, during the download.
    Mosfet* unit = connectedUnit();
    if (!unit || unit->firmwareUpload.active)
        return;
    const QJsonObject reply = firmwareFileReply(data);
    // Stays false for an empty reply, since checkedPackage() is not called then; both cases meet
    // in the failure branch below.
    bool checked = false;
    const QList<QByteArray> parts =
        reply.isEmpty() ? QList<QByteArray>() : checkedPackage(reply, true, &checked);
    // The order matters: prepareFirmware() is not reached with parts that failed the check.
    if (!checked || !unit->prepareFirmware(parts)) {
        emit updateFirmwareUploadStatus(mosfetTarget, initFailed);
        return;
    }
    // From here on a second download reply, a new update command and the periodic catalogue
    // request all hold back. It is set before the event goes out, so receivers already see the
    // upload as active.
    unit->firmwareUpload.active = true;
    emit queueOneWireManagerEvent(Event(35, true));
}

void DeviceNetworkManager::wavletDownloadReply(int httpCode, const QByteArray& data)
{
    if (httpCode != 200) {
        emit updateFirmwareUploadStatus(wavletTarget, initFailed);
        return;
    }
    WavletBleDevice& wavlet = deviceManager->wavletBleDevice();
    // A second reply (a second click) while an upload runs would reload the chunks under it.
    if (!wavlet.connected || wavlet.upload.phase != WavletUploadPhase::Idle)
        return;
    const QJsonObject reply = firmwareFileReply(data);
    bool checked = false;
    const QList<QByteArray> parts =
        reply.isEmpty() ? QList<QByteArray>() : checkedPackage(reply, true, &checked);
    if (!checked || !wavlet.upload.loadFirmwareFile(parts)) {
        emit updateFirmwareUploadStatus(wavletTarget, initFailed);
        return;
    }
    // Leaving Idle before the event is sent makes a further reply or update command return early
    // while the chunks are in use.
    wavlet.upload.phase = WavletUploadPhase::Transfer;
    emit queueWavletManagerEvent(WavletEvent(10, true));
}

void DeviceNetworkManager::cordexReportReply(int httpCode, const QByteArray& data)
{
    Cordex& cordex = deviceManager->cordex();
    const QJsonObject reply = linkIdReply(data);
    // An unusable reply leaves the earlier link identifier in place and is not reported.
    if (httpCode != 200 || !cordex.connected || reply.isEmpty())
        return;
    // A text of digits; anything else (a JSON number included) reads as 0.
    cordex.linkId = reply.value(QStringLiteral("link_id")).toString().toInt();
}

void DeviceNetworkManager::deviceReportReply(NetworkOperation::Type networkOperation, int httpCode)
{
    // Both 200 and 201 count as accepted; another code is passed on as a refusal, so the receiver
    // gets an answer either way.
    if (networkOperation == NetworkOperation::REGIONAL_LOCK_CHANGE)
        emit regionalLockChangeNotification(httpCode == 200 || httpCode == 201);
    else if (networkOperation == NetworkOperation::EXIT_REPORT)
        endExit();
}
