#pragma once

#include "devicecommandset.h"
#include "event.h"
#include "onewirecommand.h"
#include "post.h"
#include "queuecontroller.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

class Cordex;
class DeviceManager;
class DeviceNetworkManager;
class Mosfet;
class SerialPortManager;

// The state machine of the wired link. Port events, requests of the pages and the cloud side,
// and finished commands all become events; running an event builds its commands through the
// command classes, each with the follow-up event of every result, and hands them to the queue
// controller. Everything the rest of the system learns of the wired link leaves as a signal.
class OneWireQueueManager : public QObject
{
    Q_OBJECT
public:
    OneWireQueueManager(DeviceManager* deviceManager, SerialPortManager* serialPortManager,
                        DeviceNetworkManager* deviceNetworkManager, QObject* parent = nullptr);
    ~OneWireQueueManager() override;

    // Pre-send delays of the detection loop: which 0 alternates 40 and 150 ms, which 1
    // alternates 80 and 200 ms, each starting with the shorter one in a run.
    static int nextDetectionDelay(int which);
    // 'V' to whatever unit is on the line (target 6).
    static OneWireCommand makeIdentifyCommand();
    // The part bytes of the default restore's 'd' commands for a restore list; 0: no byte.
    static QList<quint8> restoreParts(const QList<int>& restoreList);

signals:
    void serialPortManagerState(bool state);
    void sendOneWireCommand(OneWireCommand command);
    void getCordexFirmwareInfo();
    void getMosfetFirmwareInfo();
    void sendCordexReport();
    void sendNetworkCommunicationRequest(Post post);
    void registerDeviceRequest(QString serialNumber, QString deviceType,
                               QString deviceFirmwareType);
    void updateDeviceStatus(QString event, QString action, bool force = false);
    void updateSensorsData(QVariantMap data);
    void updateSettingsData(QString reason, QString error);
    void updateFirmwareUploadStatus(QString device, QString action);
    void finishExitApplicationRequest();
    void deviceStateChanged(QString deviceType, QString state, QString data = QString());

public slots:
    void onPortConnected();
    void onPortAvailable();
    void onPortNotAvailable();
    void onPortDisconnected();
    void onResolveOneWireCommand(OneWireCommand command);
    void onExecuteEvent(Event event);
    void onAbortMosfetUpdate();
    void onExecuteMosfetUpdateFromFile(QUrl filePath);
    void onSaveSettings();
    void onRestoreSettings(QString type);
    void onClearDtc();
    void onUpdateSerialPortManagerState(bool state);
    void onExitApplicationRequest();
    void onShowPreview(QString device, QString deviceVariant, QString firmwareEdition);
    void onDisconnectMosfetEvent();
    void onPinAuthorizationRequest(QString pin);
    void onPinAuthorizationAborted();
    void onUpdateCordexConnectionState(bool state);
    void onQueueEvent(Event event);

private:
    void queue(int type, bool clearQueue = false, const QVariant& data = QVariant());
    bool mayRun(int type) const;
    void runStep(const Event& event, QList<OneWireCommand>& commands);
    int resultOf(const OneWireCommand& command);
    int resolveIdentification(const OneWireCommand& command);
    void runResultAction(int sub);
    Mosfet* unit() const;
    // Without a current unit (dropped while its steps were under way) a unit step does none of
    // its work and the detection loop goes on; answers whether that happened.
    bool unitGone();
    void sendUnitReport(int reportType);
    QString cordexName() const;

    // Adapter start (adapterstart.cpp).
    void portLost();
    void portOpened(QList<OneWireCommand>& commands);
    void checkActivation();
    void deactivateCordex();
    void activateCordex();
    // Detection loop (unitdetection.cpp).
    void detectUnit(QList<OneWireCommand>& commands);
    void unitNotFound(QList<OneWireCommand>& commands);
    // Identification (unitidentification.cpp, unitconnection.cpp).
    void readUnitVersion(QList<OneWireCommand>& commands);
    void retryUnitVersion();
    void checkUnitMode(QList<OneWireCommand>& commands);
    void checkBootloaderReply();
    void connectDegraded(QList<OneWireCommand>& commands);
    void readUnitInfo(QList<OneWireCommand>& commands);
    void readUnitSettings(QList<OneWireCommand>& commands);
    void unitConnected();
    void authorizePin(QList<OneWireCommand>& commands, const QString& pin);
    // Polling, keep-alive and link recovery (polling.cpp).
    bool loopUnitGone();
    void keepAlive(QList<OneWireCommand>& commands);
    void pollSensors(QList<OneWireCommand>& commands);
    void recoverLink(QList<OneWireCommand>& commands);
    void restoreFastMode(QList<OneWireCommand>& commands);
    void interruptConnection();
    void disconnectCurrentUnit();
    // Settings save, restores and trouble codes (settingssave.cpp, restores.cpp).
    bool openForWriting(QList<OneWireCommand>& commands, int failureAction);
    void closeForWriting(QList<OneWireCommand>& commands, int successAction);
    void saveSettings(QList<OneWireCommand>& commands);
    void settingsWritten();
    void settingWriteFailed();
    // Reports the running settings operation as failed when it ends without its own result
    // (report false: its result is on the way), and marks it ended.
    void endSettingsOperation(bool report);
    void readBackImage(QList<OneWireCommand>& commands, int failureAction);
    void restoreFactorySettings(QList<OneWireCommand>& commands);
    void restoreDefaultSettings(QList<OneWireCommand>& commands);
    void clearDtc(QList<OneWireCommand>& commands);
    // Closing and exit (closing.cpp).
    void closeLink(QList<OneWireCommand>& commands);
    void stopPortScan();
    void finishExit();
    // Lets the program end, once.
    void endExit();

    // Firmware updates (cordexupdate.cpp, unitupdate.cpp, unitrestart.cpp, unitreconnect.cpp,
    // unitrestore.cpp, updatefromfile.cpp).
    void startCordexUpdate();
    void enterCordexBootloader(QList<OneWireCommand>& commands);
    void retryCordexBootloader();
    void beginCordexUpload(QList<OneWireCommand>& commands);
    void sendCordexBlock(QList<OneWireCommand>& commands);
    void retryCordexBlocks();
    void restartCordex(QList<OneWireCommand>& commands);
    void retryCordexRestart();
    void checkCordexRestart();
    void cordexUpdateSucceeded();
    void cordexUpdateFailed(QList<OneWireCommand>& commands);
    void startUnitUpdate();
    void enterUnitBootloader(QList<OneWireCommand>& commands);
    void retryUnitBootloader();
    void beginUnitUpload(QList<OneWireCommand>& commands);
    void sendUnitBlock(QList<OneWireCommand>& commands);
    void retryUnitBlocks();
    void restartUnit(QList<OneWireCommand>& commands);
    void retryUnitRestart();
    void checkUnitRestart(QList<OneWireCommand>& commands);
    void restoreUnitSettings(QList<OneWireCommand>& commands);
    void unitUpdateSucceeded(QList<OneWireCommand>& commands);
    void unitUpdateFailed();
    void reconnectUnit(QList<OneWireCommand>& commands);
    void reidentifyUnit(QList<OneWireCommand>& commands);
    void resumeUnitUpload();
    void putInterruptedBlocksBack(Mosfet& current);
    void stepOrFail(RetryCounter& counter, int retryType, int failType, bool clearOnRetry);
    // The unit's version command with the pre-send delay of the bootloader entry and the
    // reconnection: 60 ms for a Kestro, the detection loop's otherwise.
    OneWireCommand unitProbeCommand(const Mosfet& current);

    bool exitRequested = false;
    // The port scan that sign-in and sign-out last asked for; a sign-in that arrives while a
    // sign-out still closes the link switches the scan back on once the link is closed.
    bool scanWanted = false;
    bool exitEnded = false;
    QueueController queueController;
    Cordex* const cordex;
    DeviceManager* const deviceManager;
    DeviceCommandSet commandSet;
    // The serial port manager last reported the port open.
    bool portOpen = false;
    // The result action that reports the running settings operation's failure; 0 when none
    // runs.
    int unfinishedSettingsAction = 0;
};
