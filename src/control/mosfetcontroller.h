#pragma once

#include "eepromtypes.h"
#include "firmwarelist.h"
#include "post.h"
#include "temperaturewindow.h"

#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class DeviceManager;
class Mosfet;

// The control unit as the pages see it: the device manager's current unit (connected,
// detected or preview), read anew on every call. Without a current unit every query gives a
// neutral answer (false, 0, "n/a", "unknown", an empty list) and nothing is sent.
class MosfetController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant firmwareList READ firmwareList NOTIFY firmwareListChanged)
    Q_PROPERTY(
        QVariant talloReadyFirmwareList READ talloReadyFirmwareList NOTIFY firmwareListChanged)
public:
    explicit MosfetController(DeviceManager* deviceManager, QObject* parent = nullptr);
    ~MosfetController() override;

    QVariant firmwareList() const { return standardList.toVariant(); }
    QVariant talloReadyFirmwareList() const { return talloReadyList.toVariant(); }

    // Identity and version rules.
    Q_INVOKABLE QString firmwareEdition() const;
    Q_INVOKABLE QString firmwareType() const;
    Q_INVOKABLE QString firmwareVersion(QString beta) const;
    Q_INVOKABLE bool isConnected() const;
    Q_INVOKABLE bool isDetected() const;
    Q_INVOKABLE bool isInBootloader() const;
    Q_INVOKABLE bool hasProgram() const;
    Q_INVOKABLE bool isLocked() const;
    Q_INVOKABLE bool isVirtual() const;
    Q_INVOKABLE bool isSupported() const;
    Q_INVOKABLE bool hasExpertEepromStructure() const;
    Q_INVOKABLE bool isCustomTriggerSupported() const;
    Q_INVOKABLE bool isZEVv2() const;
    Q_INVOKABLE bool hasDedicatedTALLOReadyFirmware() const;
    Q_INVOKABLE QString serialNumber() const;
    Q_INVOKABLE QString version(QString beta) const;
    Q_INVOKABLE QString fullName() const;
    Q_INVOKABLE QString type() const;
    Q_INVOKABLE QString variant() const;

    // Firmware lists, availability and upload progress.
    Q_INVOKABLE QString getSelectedFirmwareVersion(QString list, int index,
                                                   QString betaHolder = QStringLiteral("-")) const;
    Q_INVOKABLE bool isFirmwareUpdateAvailable() const;
    Q_INVOKABLE bool isZEVv2FirmwareUpdateAvailable() const;
    Q_INVOKABLE bool hasFirmwareCustomTriggerSupport(QString version) const;
    Q_INVOKABLE bool hasFirmwareTALLOReadySupport(QString version) const;
    Q_INVOKABLE double getFirmwareUploadProgress() const;
    Q_INVOKABLE QString getFirmwareUploadEstimatedTime(QString minHolder,
                                                       QString lessThanMinHolder) const;

    // Settings access and commands.
    Q_INVOKABLE int getSetting(int name) const;
    Q_INVOKABLE int getProfilableSetting(int name, int profile = 0) const;
    Q_INVOKABLE QList<int> getProfileSetting(int name) const;
    Q_INVOKABLE bool isSettingProfiled(int name) const;
    Q_INVOKABLE void setSetting(int name, int value, int profile = 0);
    Q_INVOKABLE void setRestoreDefaultSettingsData(QList<int> data);
    Q_INVOKABLE void updateSettings(QString reason);
    Q_INVOKABLE qint16 getSensorData(QString key) const;
    Q_INVOKABLE double averageTemperature(QString action, double currentTemperature);
    Q_INVOKABLE void updateProfile(int profile);
    Q_INVOKABLE void sendUserReport(QString msg);
    Q_INVOKABLE void sendRegionalLockChangeRequest();

    // Called by the device controller.
    void updateAvailableFirmware(const QJsonArray& array);
    void clearFirmwareList();
    // The current unit changed: changes queued for the previous one are dropped.
    void clearPendingSettings();

    int pendingSettingCount() const { return pendingSettings.size(); }
    int temperatureReadingCount() const { return temperatureWindow.readingCount(); }

signals:
    void updateFirmware(QString device, QString version);
    void saveSettings();
    void updateFirmwareFromFile(QString filePath);
    void abortUpdate();
    void restoreSettings(QString type);
    void clearDtc();
    void sendNetworkCommunicationRequest(Post post);
    void firmwareListChanged();
    void availableFirmwareChanged();

private:
    Mosfet* unit() const;
    // The installed program version; invalid without a unit.
    FirmwareVersion installed() const;
    bool runsTalloReadyRange() const;
    void startSave(Mosfet* mosfet);

    DeviceManager* const deviceManager;
    QList<Setting> pendingSettings;
    const Mosfet* pendingFor = nullptr; // the unit the pending changes were made for
    FirmwareList standardList;
    FirmwareList talloReadyList;
    TemperatureWindow temperatureWindow;
};
