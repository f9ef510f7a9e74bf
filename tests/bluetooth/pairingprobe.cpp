// The device list over the program's pairing store and the keyring, in a process of its own,
// for the keyring test:
//     velda-pairingprobe FOLDER pair ADDRESS PIN   prints "paired" (exit 0) or "failed" (2)
//     velda-pairingprobe FOLDER connect ADDRESS    prints "connect PIN" (0) or "refused" (1)
//     velda-pairingprobe FOLDER forget ADDRESS     prints "forgotten" (0)
// FOLDER holds app.db.
#include "appdbpaireddevicestore.h"
#include "blebackend.h"
#include "blesiminprocess.h"
#include "blesimulator.h"
#include "discovereddeviceslistmanager.h"
#include "keychaincredentialstore.h"

#include <QBluetoothAddress>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {

// Prints the outcome once; later answers are dropped.
int finish(const QString& text, int code)
{
    static bool finished = false;
    if (finished)
        return code;
    finished = true;
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
    QCoreApplication::exit(code);
    return code;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velda-pairing-test"));
    qRegisterMetaType<QBluetoothDeviceInfo>();
    const QStringList arguments = app.arguments().mid(1);
    const QString verb = arguments.value(1);
    const QString address = arguments.value(2);
    if (arguments.size() < 3 || (verb == QLatin1String("pair") && arguments.size() < 4)) {
        std::fprintf(stderr, "usage: velda-pairingprobe FOLDER pair ADDRESS PIN | connect "
                             "ADDRESS | forget ADDRESS\n");
        return 3;
    }
    KeychainCredentialStore credentials;
    AppDbPairedDeviceStore store(credentials, arguments.value(0));
    BleSimulator simulator;
    std::unique_ptr<BleBackend> backend = createInProcessBleBackend(simulator);
    DiscoveredDevicesListManager list(backend.get());
    list.setPairedDeviceStore(&store);

    // Until the keyring holds what it should (the PIN, or nothing).
    QTimer poll;
    const auto waitForPin = [&](const QString& expected, const QString& done) {
        QObject::connect(&poll, &QTimer::timeout, &app, [&, expected, done] {
            store.readPin(address, &app, [expected, done](const QString& pin) {
                if (pin == expected)
                    finish(done, 0);
            });
        });
        poll.start(50);
    };
    QTimer::singleShot(20000, &app, [] {
        std::printf("timeout\n");
        QCoreApplication::exit(4);
    });

    // The request runs once the event loop does, so that an answer inside the call ends it too.
    QTimer::singleShot(0, &app, [&] {
        if (verb == QLatin1String("pair")) {
            QObject::connect(&store, &AppDbPairedDeviceStore::pinNotStored, &app,
                             [] { finish(QStringLiteral("failed"), 2); });
            list.connectToAddress(address);
            list.onPairDeviceRequest(address, QStringLiteral("Wavlet P"), QStringLiteral("WVP001"),
                                     arguments.value(3), 7u);
            waitForPin(arguments.value(3), QStringLiteral("paired"));
        } else if (verb == QLatin1String("connect")) {
            QObject::connect(&list, &DiscoveredDevicesListManager::connectRequest, &app,
                             [](const QString&, const QBluetoothDeviceInfo&, const QString& pin) {
                                 finish(QStringLiteral("connect ") + pin, 0);
                             });
            QObject::connect(&list, &DiscoveredDevicesListManager::eventOccurred, &app,
                             [](const QString&) { finish(QStringLiteral("refused"), 1); });
            QBluetoothDeviceInfo device(QBluetoothAddress(address), QStringLiteral("Wavlet P"), 0);
            device.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
            list.onDeviceDiscovered(QStringLiteral("wavlet"), device);
            list.connectToAddress(address);
            list.connectToPin(QStringLiteral("set"));
            list.connectDevice();
        } else if (verb == QLatin1String("forget")) {
            list.removePairedDevice(address);
            waitForPin(QString(), QStringLiteral("forgotten"));
        } else {
            finish(QStringLiteral("unknown request"), 3);
        }
    });
    return app.exec();
}
