/*
 * Builds and tears down the program's long-lived objects and publishes them to QML. The
 * constructor creates everything on the calling thread, connects it and then moves the two workers
 * to their threads; calls queued to the workers wait until startThreads has run. Destruction stops
 * the threads, or deletes threads and workers directly if they were never started.
 * setContextProperties hands QML pointers into the same set of objects, plus web addresses from
 * the configuration.
 */
#include "applicationobjects.h"

#include "blebackendselection.h"
#include "configuration.h"
#include "keychaincredentialstore.h"

#include "networkcommunication.h"
#include "serialportmanager.h"
#include "translation.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QtDebug>

namespace {

// A store passed in wins and is moved on to the caller; null selects the keyring, so the result is
// never null.
std::unique_ptr<CredentialStore> storeOrKeyring(std::unique_ptr<CredentialStore> credentials)
{
    if (credentials)
        return credentials;
    return std::make_unique<KeychainCredentialStore>();
}

} // namespace

// Members are initialised in the order the header declares them, so a member must be declared
// after those it uses while being built. The configuration is loaded here only when no Bluetooth
// backend is passed in.
ApplicationObjects::ApplicationObjects(std::unique_ptr<CredentialStore> credentials,
                                       std::unique_ptr<BleBackend> bluetooth)
    : credentialStore(storeOrKeyring(std::move(credentials))), serialThread(new QThread),
      networkThread(new QThread),
      networkCommunication(new NetworkCommunication(credentialStore.get())),
      serialPortManager(new SerialPortManager),
      pairedDeviceStore(*credentialStore, AppDbPairedDeviceStore::defaultFolder()),
      networkCommunicationManager(networkCommunication),
      deviceNetworkManager(&deviceManager, &networkCommunicationManager),
      oneWireQueueManager(&deviceManager, serialPortManager, &deviceNetworkManager),
      bleQueueManager(&deviceManager,
                      bluetooth ? std::move(bluetooth)
                                : createBleBackend(bleSimulatorSocket(
                                      Configuration::load().bluetoothSimulator()))),
      applicationManager(&oneWireQueueManager, &bleQueueManager, &networkCommunicationManager,
                         credentialStore.get()),
      deviceController(&deviceManager, &oneWireQueueManager, &bleQueueManager,
                       &deviceNetworkManager)
{
    // The producer data of a unit's catalogue is taken only from the answers that the device
    // network manager took for the connected unit.
    QObject::connect(&deviceNetworkManager, &DeviceNetworkManager::firmwareInfoAccepted,
                     applicationManager.oemData(), &OemData::onFirmwareInfoAccepted);
    applicationManager.discoveredDevicesListManager()->setPairedDeviceStore(&pairedDeviceStore);

    // The workers move only now, so that every constructor above connected to objects of the
    // GUI thread; the connections to them become queued once their threads run.
    serialPortManager->moveToThread(serialThread);
    // createTimers runs on the serial thread, where its object now lives: Qt timers must be
    // started and stopped in the thread that owns them.
    QObject::connect(serialThread, &QThread::started, serialPortManager,
                     &SerialPortManager::createTimers);
    // The QThread object still belongs to the constructing thread while the worker belongs to the
    // new one, so this deletion is queued back and the worker's runs as the serial thread ends.
    QObject::connect(serialThread, &QThread::finished, serialThread, &QObject::deleteLater);
    QObject::connect(serialThread, &QThread::finished, serialPortManager, &QObject::deleteLater);

    networkCommunication->moveToThread(networkThread);
    QObject::connect(networkThread, &QThread::finished, networkThread, &QObject::deleteLater);
    QObject::connect(networkThread, &QThread::finished, networkCommunication,
                     &QObject::deleteLater);
}

ApplicationObjects::~ApplicationObjects()
{
    if (threadsStarted) {
        if (!stopThreads())
            qWarning("velda: a worker thread did not finish within %d ms", threadStopTimeoutMs);
    } else {
        // A thread that never ran never emits finished, so the deleteLater connections would not
        // fire and both objects are deleted by hand.
        deleteUnstarted(serialThread, serialPortManager);
        deleteUnstarted(networkThread, networkCommunication);
    }
}

void ApplicationObjects::startThreads()
{
    // The flag is never cleared, so a start after stopThreads returns here instead of calling
    // start through null pointers.
    if (threadsStarted)
        return;
    threadsStarted = true;
    networkThread->start();
    serialThread->start();
}

// Call this on the thread that built the objects, since it delivers their pending events. The
// threads are waited for one after the other, so the default 2000 ms can add up to 4000 ms.
bool ApplicationObjects::stopThreads(int timeoutMs)
{
    bool finished = true;
    for (QPointer<QThread>* thread : {&serialThread, &networkThread}) {
        // Null after an earlier stop, which lets the destructor run this again after an explicit
        // call.
        if (!*thread)
            continue;
        (*thread)->quit();
        if (!(*thread)->wait(static_cast<unsigned long>(timeoutMs))) {
            finished = false;
            continue;
        }
        // The worker went with its thread's end, on its own thread. The thread's own deferred
        // deletion was queued to this thread: run it now, since the event loop may be over.
        QCoreApplication::sendPostedEvents(*thread, QEvent::MetaCall);
        // The order matters: the call above runs the queued deleteLater, which posts the deferred
        // deletion that this one carries out, setting the QPointer to null.
        QCoreApplication::sendPostedEvents(*thread, QEvent::DeferredDelete);
    }
    return finished;
}

void ApplicationObjects::deleteUnstarted(QPointer<QThread>& thread, QObject* worker)
{
    // Neither ran: nothing can be queued on them.
    delete worker;
    delete thread.data();
}

void setContextProperties(QQmlContext* context, Translation* translation,
                          ApplicationObjects& objects)
{
    // The context takes no ownership of these objects, so they must outlive the QML that uses
    // them.
    DeviceController& controller = objects.controller();
    context->setContextProperty(QStringLiteral("translation"), translation);
    context->setContextProperty(QStringLiteral("DEVELOPER_VERSION"), developerVersion);
    context->setContextProperty(QStringLiteral("WAREHOUSE_VERSION"), warehouseVersion);
    context->setContextProperty(QStringLiteral("CLIENT_VERSION"), clientVersion);
    context->setContextProperty(QStringLiteral("VIMBRA_VERSION"), vimbraVersion);
    context->setContextProperty(QStringLiteral("app"), &objects.application());
    context->setContextProperty(QStringLiteral("cordex"), controller.cordexController());
    context->setContextProperty(QStringLiteral("mosfet"), controller.mosfetController());
    context->setContextProperty(QStringLiteral("deviceController"), &controller);
    context->setContextProperty(QStringLiteral("wavlet"), controller.wavletController());
    context->setContextProperty(QStringLiteral("orvbt"), controller.orvBtController());
    context->setContextProperty(QStringLiteral("ble"), &objects.ble());
    // The configuration is read from disk again here and the context keeps the resulting map, so
    // later edits of the file do not reach QML.
    context->setContextProperty(QStringLiteral("webLinks"), webLinks(Configuration::load()));
}

QVariantMap webLinks(const Configuration& configuration)
{
    QVariantMap links;
    // Only the keys listed here reach QML; manuals, for example, is looked up as links/manuals.
    for (const char* key : {"translationProject", "triggerProgrammingHelp", "messenger",
                            "serialDriverDownload", "usbHelpCentre", "helpCentre",
                            "ruvellTrigger", "editionUpgrade", "privacyPolicy",
                            "licenseAgreement", "manuals", "makerWebsite"}) {
        const QString name = QString::fromLatin1(key);
        links.insert(name, configuration.text(QStringLiteral("links"), name));
    }
    return links;
}
