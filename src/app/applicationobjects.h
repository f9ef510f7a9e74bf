#pragma once

#include "applicationmanager.h"
#include "appdbpaireddevicestore.h"
#include "blequeuemanager.h"
#include "credentialstore.h"
#include "devicecontroller.h"
#include "devicemanager.h"
#include "devicenetworkmanager.h"
#include "networkcommunication.h"
#include "networkcommunicationmanager.h"
#include "onewirequeuemanager.h"
#include "serialportmanager.h"

#include <QPointer>
#include <QThread>
#include <QVariantMap>

#include <memory>

class Configuration;
class QQmlContext;
class Translation;

// The program's long-lived objects, built in dependency order: the credential store, the
// serial and network threads, the network transport and the serial port manager (on the heap,
// each moved to its thread and deleted when that thread finishes), then the device manager,
// the cloud request queue, the device network manager, the wired and Bluetooth queue managers,
// the application object and the device controller. Their constructors connect them to one another.
//
// Destruction first asks both threads to quit and waits for them, so that nothing queued on a
// worker thread reaches the objects below it once they are gone; the members then go in the
// reverse order.
class ApplicationObjects
{
public:
    // The longest wait for each worker thread at the end of the run.
    static constexpr int threadStopTimeoutMs = 2000;

    // credentials: the protected credential store of the run, which the transport reads its
    // stored bearer token from; none: the platform's keyring. Test harnesses pass an in-memory
    // store. The cloud configuration must be installed before (CloudConfiguration::install).
    // bluetooth: how the Bluetooth links and the scan reach devices; none: the one that
    // VELDA_BLE_SIMULATOR or the configuration names, else the host's radio.
    explicit ApplicationObjects(std::unique_ptr<CredentialStore> credentials = nullptr,
                                std::unique_ptr<BleBackend> bluetooth = nullptr);
    ~ApplicationObjects();
    ApplicationObjects(const ApplicationObjects&) = delete;
    ApplicationObjects& operator=(const ApplicationObjects&) = delete;

    // The network thread, then the serial thread; the serial port manager creates its timers
    // as its thread starts.
    void startThreads();
    // Asks both threads to quit and waits for each for at most timeoutMs; the threads and
    // their objects are deleted as they finish. False when a thread did not finish in time.
    bool stopThreads(int timeoutMs = threadStopTimeoutMs);
    // True once both threads have finished (or were never started) and are deleted.
    bool threadsFinished() const { return !serialThread && !networkThread; }

    // Each null once its thread has finished and it was deleted.
    QThread* serialWorkerThread() const { return serialThread; }
    QThread* networkWorkerThread() const { return networkThread; }
    SerialPortManager* serialPort() const { return serialPortManager; }
    NetworkCommunication* transport() const { return networkCommunication; }

    CredentialStore& credentials() { return *credentialStore; }
    DeviceManager& devices() { return deviceManager; }
    NetworkCommunicationManager& cloudQueue() { return networkCommunicationManager; }
    DeviceNetworkManager& deviceNetwork() { return deviceNetworkManager; }
    OneWireQueueManager& wired() { return oneWireQueueManager; }
    BleQueueManager& ble() { return bleQueueManager; }
    ApplicationManager& application() { return applicationManager; }
    DeviceController& controller() { return deviceController; }

private:
    // Deletes a worker and its thread that never started.
    void deleteUnstarted(QPointer<QThread>& thread, QObject* worker);

    // First in, last out: the transport's read of the stored token answers through it.
    std::unique_ptr<CredentialStore> credentialStore;
    QPointer<QThread> serialThread;
    QPointer<QThread> networkThread;
    QPointer<NetworkCommunication> networkCommunication;
    QPointer<SerialPortManager> serialPortManager;
    bool threadsStarted = false;
    // The remembered Bluetooth devices (app.db, their PINs in the credential store), which
    // the device list of the application object keeps.
    AppDbPairedDeviceStore pairedDeviceStore;

    DeviceManager deviceManager;
    NetworkCommunicationManager networkCommunicationManager;
    DeviceNetworkManager deviceNetworkManager;
    OneWireQueueManager oneWireQueueManager;
    BleQueueManager bleQueueManager;
    ApplicationManager applicationManager;
    DeviceController deviceController;
};

// The edition flags of this build (the client edition).
constexpr bool developerVersion = false;
constexpr bool warehouseVersion = false;
constexpr bool clientVersion = true;
constexpr bool vimbraVersion = false;

// Sets the root context's properties in the program's order: "translation", the four
// edition flags, "app", "cordex", "mosfet", "deviceController", "wavlet", "orvbt" and "ble";
// then "webLinks", the configured web addresses that the shell's notices link to.
void setContextProperties(QQmlContext* context, Translation* translation,
                          ApplicationObjects& objects);

// The web addresses of the configuration's [links] group that the QML links to, by key:
// translationProject (the language notice), triggerProgrammingHelp (the newer-generation
// offer for a Pelvar unit), messenger (the maker's messenger), serialDriverDownload and
// usbHelpCentre (the adapter's help page), helpCentre (the maker's help centre, from the
// diagnostics page), ruvellTrigger (the trigger calibration's Ruvell trigger link),
// privacyPolicy and licenseAgreement (the published legal texts the acceptance popup links
// to), manuals and makerWebsite (the maker's manuals page from the help page and its web site
// on the about page); a missing key gives an empty address.
QVariantMap webLinks(const Configuration& configuration);
