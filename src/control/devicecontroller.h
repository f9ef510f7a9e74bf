#pragma once

#include "cordexcontroller.h"
#include "mosfetcontroller.h"
#include "orvbtcontroller.h"
#include "post.h"
#include "wavletcontroller.h"

#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QVariantMap>

class BleQueueManager;
class DeviceManager;
class DeviceNetworkManager;
class OneWireQueueManager;

// What the pages learn of the devices: it owns the unit and adapter controllers, connects them
// with the wired and Bluetooth links and the cloud's device client, routes the links' reports
// to the pages (dropping repeated statuses) and keeps the controllers' firmware lists in step
// with the links.
class DeviceController : public QObject
{
    Q_OBJECT
public:
    DeviceController(DeviceManager* deviceManager, OneWireQueueManager* oneWireQueueManager,
                     BleQueueManager* bleQueueManager, DeviceNetworkManager* deviceNetworkManager,
                     QObject* parent = nullptr);
    ~DeviceController() override;

    CordexController* cordexController() { return &cordex; }
    MosfetController* mosfetController() { return &mosfet; }
    WavletController* wavletController() { return &wavlet; }
    OrvBtController* orvBtController() { return &orvBt; }

    Q_INVOKABLE bool isLinkConnected() const;
    Q_INVOKABLE QString linkType() const;
    Q_INVOKABLE bool isMosfetDetected() const;
    Q_INVOKABLE bool isMosfetConnected() const;
    Q_INVOKABLE bool isMosfetVirtual() const;
    Q_INVOKABLE bool isBleDeviceConnected() const;
    // The last sensor map reported for the current unit (empty before the first one): a view
    // that listens only while it is shown starts from it.
    Q_INVOKABLE QVariantMap sensorsData() const;

signals:
    void deviceStatusChanged(QString device, QString action);
    void sensorsDataChanged(QVariantMap data);
    void settingsDataChanged(QString reason, QString error);
    void firmwareUploadStatusChanged(QString device, QString action);
    void regionalLockChangeNotification(bool passed);
    void disconnectMosfet();
    void showPreview(QString device, QString deviceVariant, QString firmwareEdition);
    void sendNetworkCommunicationRequest(Post post);

public slots:
    void onUpdateDeviceStatus(QString device, QString action, bool force = false);
    void onUpdateSensorsData(QVariantMap data);
    void onUpdateSettingsData(QString reason, QString error);
    void onUpdateAvailableFirmware(QString target, QJsonArray firmwareList);
    void onUpdateFirmwareUploadStatus(QString device, QString action);

private:
    void connectLinks(OneWireQueueManager* oneWire, BleQueueManager* ble,
                      DeviceNetworkManager* network);
    void clearFirmwareList(const QString& device);

    DeviceManager* const deviceManager;
    CordexController cordex;
    MosfetController mosfet;
    WavletController wavlet;
    OrvBtController orvBt;
    // The last status passed on for each of these devices; one set for the whole run.
    QString lastCordexAction = QStringLiteral("disconnected");
    QString lastMosfetAction = QStringLiteral("disconnected");
    QString lastWavletAction = QStringLiteral("disconnected");
    QVariantMap lastSensorsData;
};
