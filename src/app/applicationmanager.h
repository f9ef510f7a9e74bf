#pragma once

#include "bluetoothdetails.h"
#include "discovereddeviceslistmanager.h"
#include "feedback.h"
#include "inbox.h"
#include "language.h"
#include "license.h"
#include "maintenancetool.h"
#include "manualreport.h"
#include "oemdata.h"
#include "useraccount.h"

#include <QObject>
#include <QString>

class BleQueueManager;
class CredentialStore;
class NetworkCommunicationManager;
class OneWireQueueManager;

// The QML context object "app": the application-wide services without a device behind them,
// each a constant property, and the application-wide requests of the QML as signals, wired to
// the wired link, the Bluetooth link and the cloud request queue.
class ApplicationManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(UserAccount* userAccount READ userAccount CONSTANT)
    Q_PROPERTY(OemData* oemData READ oemData CONSTANT)
    Q_PROPERTY(MaintenanceTool* maintenanceTool READ maintenanceTool CONSTANT)
    Q_PROPERTY(Inbox* inbox READ inbox CONSTANT)
    Q_PROPERTY(ManualReport* manualReport READ manualReport CONSTANT)
    Q_PROPERTY(Feedback* feedback READ feedback CONSTANT)
    Q_PROPERTY(License* license READ license CONSTANT)
    Q_PROPERTY(Language* language READ language CONSTANT)
    Q_PROPERTY(DiscoveredDevicesListManager* discoveredDevicesListManager READ
                   discoveredDevicesListManager CONSTANT)
    Q_PROPERTY(BluetoothDetails* bluetoothDetails READ bluetoothDetails CONSTANT)
public:
    ApplicationManager(OneWireQueueManager* oneWireQueueManager, BleQueueManager* bleQueueManager,
                       NetworkCommunicationManager* networkCommunicationManager,
                       CredentialStore* credentials = nullptr);
    ~ApplicationManager() override;

    UserAccount* userAccount() { return &m_userAccount; }
    OemData* oemData() { return &m_oemData; }
    MaintenanceTool* maintenanceTool() { return &m_maintenanceTool; }
    Inbox* inbox() { return &m_inbox; }
    ManualReport* manualReport() { return &m_manualReport; }
    Feedback* feedback() { return &m_feedback; }
    License* license() { return &m_license; }
    Language* language() { return &m_language; }
    DiscoveredDevicesListManager* discoveredDevicesListManager()
    {
        return &m_discoveredDevicesListManager;
    }
    BluetoothDetails* bluetoothDetails() { return &m_bluetoothDetails; }

    Q_INVOKABLE QString getSystemPrettyName() const;
    Q_INVOKABLE QString getSystemType() const;
    Q_INVOKABLE QString getApplicationVersionString() const;
    Q_INVOKABLE QString getBluetoothAvailabilityState() const;
    // Starts the platform's Bluetooth settings panel, detached; a failed start is not
    // reported.
    Q_INVOKABLE void runBluetoothControlPanel();

signals:
    // Emitted by QML (as functions) unless noted.
    void finishExitApplicationRequest(); // relayed from the wired link
    void exitApplicationRequest();
    void showNotificationBar(QString messageType, QString messageText, QString buttonLabel,
                             QString task);
    void hideNotificationBar(QString messageType);
    void showMessageBox(QString messageType, QString messageTitle, QString messageText,
                        QString buttonLabel);
    void hideMessageBox(QString messageType);
    void pinAuthorizationRequest(QString pin);
    void pinAuthorizationAborted();
    void getOemData();
    void getApplicationInfo();

private:
    // Constructed in this order, destroyed in the reverse one.
    UserAccount m_userAccount;
    OemData m_oemData;
    Inbox m_inbox;
    MaintenanceTool m_maintenanceTool;
    ManualReport m_manualReport;
    Feedback m_feedback;
    License m_license;
    Language m_language;
    DiscoveredDevicesListManager m_discoveredDevicesListManager;
    BluetoothDetails m_bluetoothDetails;
};
