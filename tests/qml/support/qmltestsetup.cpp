#include "qmltestsetup.h"

#include "applicationidentity.h"
#include "applicationobjects.h"
#include "cloudserver.h"
#include "cloudsimcontrol.h"
#include "configuration.h"
#include "devicenetworkmanager.h"
#include "memorycredentialstore.h"
#include "qmlblesim.h"
#include "qmlbluetoothdevices.h"
#include "qmlscanbackend.h"
#include "qmlbrowser.h"
#include "serialportmanager.h"
#include "qmlemulator.h"
#include "qmlutilitytypes.h"
#include "translation.h"
#include "valuetypes.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtDebug>

namespace {

// Stands in for the application window's own ids: an item of the window's size and the font
// loader of the regular weight.
const char shellSource[] = R"(
import QtQuick 2.15
Item {
    width: 1280
    height: 800
    property alias fontRegular: loader
    FontLoader { id: loader; source: "qrc:/fonts/Saira Regular.ttf" }
}
)";

} // namespace

QmlTestSetup::QmlTestSetup(bool withEmulator, bool withCloud, bool withBleSim)
    : withEmulator(withEmulator), withCloud(withCloud), withBleSim(withBleSim)
{
}
QmlTestSetup::~QmlTestSetup() = default;

void QmlTestSetup::applicationAvailable()
{
    QCoreApplication::setOrganizationName(organizationName());
    QCoreApplication::setApplicationName(applicationName());
}

void QmlTestSetup::qmlEngineAvailable(QQmlEngine* engine)
{
    // Each test file gets a fresh engine, and with it a fresh object graph.
    releaseObjects();
    registerValueTypes();
    registerQmlTypes();
    if (withEmulator) {
        emulator = std::make_unique<QmlEmulator>();
        if (!emulator->isReady())
            qWarning("the emulated adapter has no pseudo-terminal");
        qputenv(SerialPortManager::adapterPortsVariable, emulator->portName().toLocal8Bit());
        engine->rootContext()->setContextProperty(QStringLiteral("emulator"), emulator.get());
    }
    if (withCloud)
        startCloud(engine);
    auto credentials = std::make_unique<MemoryCredentialStore>();
    credentialStore = credentials.get();
    if (withBleSim) {
        // Made first: it gives the graph its application-data folder.
        bleSim = std::make_unique<QmlBleSim>();
        if (!bleSim->isReady())
            qWarning("the Bluetooth simulator has no data folder");
        objects = std::make_unique<ApplicationObjects>(std::move(credentials), bleSim->backend());
        engine->rootContext()->setContextProperty(QStringLiteral("blesim"), bleSim.get());
    } else {
        auto radio = std::make_unique<QmlScanBackend>();
        QmlScanBackend& scans = *radio;
        objects = std::make_unique<ApplicationObjects>(std::move(credentials), std::move(radio));
        bluetoothDevices = std::make_unique<QmlBluetoothDevices>(*objects, scans);
        engine->rootContext()->setContextProperty(QStringLiteral("bluetoothDevices"),
                                                  bluetoothDevices.get());
    }
    engine->rootContext()->setContextProperty(QStringLiteral("credentials"), credentialStore);
    browser = std::make_unique<QmlBrowser>();
    engine->rootContext()->setContextProperty(QStringLiteral("browser"), browser.get());
    translation = std::make_unique<Translation>(
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()), engine);
    setContextProperties(engine->rootContext(), translation.get(), *objects);
    // Tests answer the cloud's side of the regional-lock request on the real manager.
    engine->rootContext()->setContextProperty(QStringLiteral("deviceNetworkManager"),
                                              &objects->deviceNetwork());
    objects->startThreads();

    shellComponent = std::make_unique<QQmlComponent>(engine);
    shellComponent->setData(shellSource, QUrl(QStringLiteral("qrc:/TestShell.qml")));
    shell.reset(shellComponent->create());
    if (!shell) {
        qWarning() << shellComponent->errors();
        return;
    }
    QQmlContext* context = engine->rootContext();
    context->setContextProperty(QStringLiteral("applicationWindow"), shell.get());
    context->setContextProperty(QStringLiteral("fontRegular"),
                                shell->property("fontRegular").value<QObject*>());
}

void QmlTestSetup::startCloud(QQmlEngine* engine)
{
    // One CA for the binary: every test file's server, and the trust the station installs,
    // stay the same.
    static std::shared_ptr<TestCertificates> certificates;
    QString error;
    if (!certificates)
        certificates = TestCertificates::create({QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.2")},
                                                &error);
    if (!certificates) {
        qWarning("the cloud stand-in has no certificates: %s", qPrintable(error));
        return;
    }
    cloudServer = std::make_unique<CloudServer>(certificates);
    if (!cloudServer->start()) {
        qWarning("the cloud stand-in does not start: %s", qPrintable(cloudServer->errorText()));
        return;
    }
    cloudFolder = std::make_unique<QTemporaryDir>();
    const QString path = cloudFolder->filePath(QStringLiteral("velda.conf"));
    if (!cloudServer->writeStationConfig(path))
        qWarning("cannot write the cloud configuration %s", qPrintable(path));
    // Read as the program reads its own file.
    const CloudConfiguration cloud = Configuration(path).cloudConfiguration();
    if (!cloud.isValid())
        qWarning() << "the cloud configuration is not usable:" << cloud.problems();
    CloudConfiguration::install(cloud);
    // The stand-in plays Google's endpoints too; the account's sign-in reads them when built.
    GoogleConfiguration::install(Configuration(path).googleConfiguration());
    cloudControl = std::make_unique<CloudSimControl>(*cloudServer);
    engine->rootContext()->setContextProperty(QStringLiteral("cloud"), cloudControl.get());
}

void QmlTestSetup::cleanupTestCase()
{
    releaseObjects();
}

void QmlTestSetup::releaseObjects()
{
    shell.reset();
    shellComponent.reset();
    translation.reset();
    browser.reset();
    bluetoothDevices.reset();
    objects.reset();
    credentialStore = nullptr;
    // The graph has let go of its links and of app.db before the peripherals and the folder go.
    bleSim.reset();
    // The station has let go of its connections before the server goes.
    cloudControl.reset();
    cloudServer.reset();
    cloudFolder.reset();
    // The station has let go of the port before the adapter goes.
    emulator.reset();
}
