#pragma once

#include "bleevents.h"
#include "event.h"
#include "firmwareversion.h"
#include "networkoperation.h"
#include "post.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

class DeviceManager;
class Mosfet;
class NetworkCommunicationManager;

// The cloud client of the devices: the firmware catalogues of the unit, the adapter and the
// Wavlet, the unit's update decision on every catalogue (lock firmware, ordered firmware type,
// forced version), the downloads with their block-checksum check and its log, the hand-over
// of a good package to the wired link or the Wavlet family, the unit's periodic catalogue
// request, the adapter's usage report and link identifier, and the relay of the other
// clients' reports with the answers to the lock request and the closing report.
//
// Every decision reads the device objects when the reply arrives. A reply carries no serial
// number, so each unit request handed on is remembered (kind and the unit's serial, in queue
// order); a reply whose unit has since been swapped for another is dropped, since the new
// unit asks for its own.
class DeviceNetworkManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int firmwareInfoIntervalMs = 300000;

    // networkCommunicationManager may be null (a harness that answers the requests itself).
    DeviceNetworkManager(DeviceManager* deviceManager,
                         NetworkCommunicationManager* networkCommunicationManager,
                         QObject* parent = nullptr);
    ~DeviceNetworkManager() override;

    // Tests shorten the time between two catalogue requests of the unit.
    void setFirmwareInfoInterval(int ms) { firmwareInfoTimer.setInterval(ms); }
    bool isFirmwareInfoScheduled() const { return firmwareInfoTimer.isActive(); }
    // The unit requests handed on whose reply has not come.
    int pendingUnitRequests() const { return unitRequests.size(); }

signals:
    void networkCommunicationRequest(Post post);
    void queueOneWireManagerEvent(Event event);
    void queueWavletManagerEvent(WavletEvent event);
    void updateAvailableFirmware(QString target, QJsonArray firmwareList);
    void updateFirmwareUploadStatus(QString device, QString action);
    void regionalLockChangeNotification(bool passed);
    void finishExitApplicationRequest();
    // A catalogue reply of the current unit that was taken (not one of a unit since swapped):
    // the producer data in it is this unit's.
    void firmwareInfoAccepted(NetworkOperation::Type networkOperation, QUrl url, int httpCode,
                              QByteArray data);

public slots:
    void onNetworkCommunicationResponse(NetworkOperation::Type networkOperation, QUrl url,
                                        int httpCode, QByteArray data);
    void onExecuteDeviceUpdate(QString device, QString version);
    void onGetMosfetFirmwareInfo();
    void onGetCordexFirmwareInfo();
    void onGetWavletFirmwareInfo();
    void onSendCordexReport();
    void onGetMosfetFirmwareInfoTimerTimeout();
    // The queue hands a request to the transport: the closing report's time bound starts.
    void onPostHandedOver(Post post);
    // The queue was emptied at a logout: the unit requests in it get no reply.
    void onUserLogout();

private:
    struct UnitRequest
    {
        Post::Request request;
        QString serialNumber;
    };

    void send(const Post& post);
    void sendUnitRequest(const Post& post, const Mosfet& unit);
    // Takes the oldest remembered unit request; true when its unit is still the current one.
    bool takeUnitRequest();
    Mosfet* connectedUnit() const;

    // Reply handling (devicenetworkreplies.cpp).
    void unitCatalogueReply(const QUrl& url, int httpCode, const QByteArray& data);
    void wavletCatalogueReply(int httpCode, const QByteArray& data);
    void cordexCatalogueReply(int httpCode, const QByteArray& data);
    void cordexDownloadReply(int httpCode, const QByteArray& data);
    void unitDownloadReply(int httpCode, const QByteArray& data);
    void wavletDownloadReply(int httpCode, const QByteArray& data);
    void cordexReportReply(int httpCode, const QByteArray& data);
    void deviceReportReply(NetworkOperation::Type networkOperation, int httpCode);
    void scheduleFirmwareInfo();
    // The package of a download reply decoded, or no parts; with "fw_file_lrc" and "log_id"
    // its block checksums are logged to the cloud, and a mismatch gives no parts either.
    // checked is false when the package could not be used.
    QList<QByteArray> checkedPackage(const QJsonObject& reply, bool withChecksums, bool* checked);
    void endExit();

    // The update decision on a unit catalogue (firmwareupdatedecision.cpp).
    void decideUpdate(const QJsonObject& catalogue, const QJsonArray& firmware, Mosfet& unit);
    void applyForcedRule(const QJsonArray& firmware, QList<FirmwareVersion> versions, Mosfet& unit);
    void downloadUnitFirmware(const QString& mode, QList<FirmwareVersion> versions);
    void sendUpgradeAcknowledgement(const Mosfet& unit);

    DeviceManager* const deviceManager;
    QTimer firmwareInfoTimer;
    // The closing report's time bound, from its hand-over to the transport.
    QTimer exitReportTimer;
    // The closing report is on its way and the exit not yet ended.
    bool exitPending = false;
    QList<UnitRequest> unitRequests;
};
