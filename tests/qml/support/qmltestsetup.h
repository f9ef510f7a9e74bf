#pragma once

#include <QObject>

#include <memory>

class ApplicationObjects;
class CloudServer;
class CloudSimControl;
class MemoryCredentialStore;
class QmlBleSim;
class QmlBluetoothDevices;
class QmlBrowser;
class QmlEmulator;
class QTemporaryDir;
class QQmlEngine;
class QQmlComponent;
class Translation;

// The set-up of every Qt Quick Test binary: the program's value and QML types, the program's
// own object graph with the context properties the program sets, and the ids the shell files
// look up (the window and its font loader).
//
// With an emulator (a binary's option), each test file also gets an emulated Cordex adapter on
// a pseudo-terminal, on a thread of its own, made before the object graph and named in the
// adapter-port variable, so that the station's port scan finds it, and ended after the graph
// has let go of the port; QML reaches it as the context object "emulator".
//
// With the cloud (a binary's option), each test file also gets the cloud stand-in on
// 127.0.0.1 (one test CA per binary), the station's cloud configuration pointing at it and
// installed before the object graph, and the context object "cloud" (CloudSimControl).
// With the Bluetooth simulator (a binary's option), each test file's graph reaches simulated
// Wavlet, Tallo and Orvik Bluetooth peripherals through its real Bluetooth layers and keeps
// its remembered devices in an app.db of a fresh application-data folder; QML reaches the
// peripherals as the context object "blesim" (qmlblesim.h). Without it, every binary gets the
// Bluetooth stand-in "bluetoothDevices" (qmlbluetoothdevices.h), which plays the families.
// Every binary's graph keeps its secrets in an in-memory credential store, never in the
// keyring; QML reaches it as the context object "credentials". Every binary also gets the
// browser stand-in "browser" (qmlbrowser.h), which records the web addresses the program
// opens.
class QmlTestSetup : public QObject
{
    Q_OBJECT
public:
    explicit QmlTestSetup(bool withEmulator = false, bool withCloud = false,
                          bool withBleSim = false);
    ~QmlTestSetup() override;

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine* engine);
    void cleanupTestCase();

private:
    void releaseObjects();
    void startCloud(QQmlEngine* engine);

    const bool withEmulator;
    const bool withCloud;
    const bool withBleSim;
    std::unique_ptr<QmlEmulator> emulator;
    std::unique_ptr<QmlBleSim> bleSim;
    std::unique_ptr<QTemporaryDir> cloudFolder;
    std::unique_ptr<CloudServer> cloudServer;
    std::unique_ptr<CloudSimControl> cloudControl;
    MemoryCredentialStore* credentialStore = nullptr; // owned by the object graph
    std::unique_ptr<ApplicationObjects> objects;
    std::unique_ptr<QmlBluetoothDevices> bluetoothDevices;
    std::unique_ptr<QmlBrowser> browser;
    std::unique_ptr<Translation> translation;
    std::unique_ptr<QQmlComponent> shellComponent;
    std::unique_ptr<QObject> shell;
};
