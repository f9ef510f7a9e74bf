#pragma once

#include "event.h"
#include "post.h"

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
    void finishExitApplicationRequest();

public slots:
    void onGetMosfetFirmwareInfo();
    void onGetCordexFirmwareInfo();
    void onSendCordexReport();

private:
    DeviceManager* const deviceManager;
};
