#pragma once

#include "bleevents.h"
#include "event.h"
#include "post.h"

#include <QJsonArray>
#include <QObject>

class DeviceManager;
class NetworkCommunicationManager;

// The cloud client of the devices: firmware catalogues of the unit and the adapter, the
// adapter's usage report and the link identifier the cloud gives it, and the relay of the
// wired link's reports to the request queue.
class DeviceNetworkManager : public QObject
{
    Q_OBJECT
public:
    DeviceNetworkManager(DeviceManager* deviceManager,
                         NetworkCommunicationManager* networkCommunicationManager,
                         QObject* parent = nullptr);
    ~DeviceNetworkManager() override;

signals:
    void networkCommunicationRequest(Post post);
    void queueOneWireManagerEvent(Event event);
    void queueWavletManagerEvent(WavletEvent event);
    void updateAvailableFirmware(QString target, QJsonArray firmwareList);
    void updateFirmwareUploadStatus(QString device, QString action);
    void regionalLockChangeNotification(bool passed);
    void finishExitApplicationRequest();

public slots:
    void onExecuteDeviceUpdate(QString device, QString version);
    void onGetMosfetFirmwareInfo();
    void onGetCordexFirmwareInfo();
    void onGetWavletFirmwareInfo();
    void onSendCordexReport();

private:
    DeviceManager* const deviceManager;
};
