#pragma once

#include "blelinkcommunication.h"
#include "bleservice.h"

// The GATT client of the Wavlet adapter: the device information service and the Wavlet
// service. Details of the first, then of the second, then the "communication" notification
// and the PIN request; after the state read the notifications of both services are turned on
// and the procedure ends with whether the application offers every characteristic.
class WavletCommunication : public BleLinkCommunication
{
    Q_OBJECT
public:
    explicit WavletCommunication(BleBackend& backend, QObject* parent = nullptr);

    BleService DeviceInformationService;
    BleService WavletService;

    // The characteristics a supported application offers besides "communication".
    static const QStringList checkedCharacteristics;

    bool checkCharacteristics() const;
    void finishStateRead(bool applicationRunning);

public slots:
    void onDeviceInformationServiceControllerDiscovered();
    void onWavletServiceControllerDiscovered();

protected:
    QList<BleService*> familyServices() const override;
    void onFamilyDiscoveryFinished() override;
    QString errorText(const QString& text) const override;
    void afterControllerError() override;
};
