// Bluetooth benchmark: an over-the-air update of the simulated Orvik Bluetooth unit from its
// main program (restart into the update mode, reconnection, chunks, end, close, restart,
// reconnection), measured from the request to "success" against its lower bound.
//
// The lower bound is what the protocol and the link model mandate: one 20-byte chunk per
// completed write (200 ms each), the reconnections after 0 and 1000 ms, the unit's two
// restarts, and every other exchange at one packet per connection interval (the simulator's
// pacing: each event, write and notification of at most MTU - 3 bytes takes one interval).
#include "blebackend.h"
#include "bleframe.h"
#include "blequeuemanager.h"
#include "bleservice.h"
#include "blesiminprocess.h"
#include "blesimulator.h"
#include "devicemanager.h"
#include "orvbtqueuemanager.h"
#include "simorvbt.h"
#include "waitfor.h"

#include <QBluetoothAddress>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>

namespace {

constexpr int intervalMs = 15;
constexpr int restartMs = 300;
const QString address = QStringLiteral("C0:FF:EE:00:00:0B");

// Packets the link model charges for what the simulator logged, chunk writes left out (they
// lie inside their 200 ms).
int linkPackets(const QList<SimLogEntry>& entries, qint64 fromMs)
{
    int packets = 0;
    for (const SimLogEntry& entry : entries) {
        if (entry.ms < fromMs)
            continue;
        const QString& text = entry.text;
        if (text == QLatin1String("connected") || text.startsWith(QLatin1String("discover details"))
            || text.startsWith(QLatin1String("read ")) || text.startsWith(QLatin1String("notify "))
            || text.startsWith(QLatin1String("write communication"))
            || text.startsWith(QLatin1String("write ota_control"))
            || text == QLatin1String("peripheral restarts: link lost"))
            ++packets;
        else if (text == QLatin1String("discover services"))
            packets += 2; // at least one service found, and the end of the discovery
    }
    return packets;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int imageBytes = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 2000;

    BleSimulator simulator;
    simulator.setConnectionIntervalMs(intervalMs);
    auto made = std::make_unique<SimOrvBt>(address, QStringLiteral("4B1C2D"),
                                           QStringLiteral("0RV1K2"));
    made->setRestartMs(restartMs);
    SimOrvBt* unit = made.get();
    simulator.addPeripheral(std::move(made));
    DeviceManager devices;
    BleQueueManager ble(&devices, createInProcessBleBackend(simulator));

    QStringList statuses;
    QObject::connect(&ble, &BleQueueManager::updateFirmwareUploadStatus,
                     [&](const QString&, const QString& action) { statuses << action; });
    QBluetoothDeviceInfo info(QBluetoothAddress(address), unit->currentName(), 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    ble.onConnectionRequest(QStringLiteral("orvbt"), info, QStringLiteral("0RV1K2"));
    if (!waitFor([&] { return devices.orvBtBleDevice().connected; }, 10000)) {
        std::fprintf(stderr, "bench_bluetooth: the unit did not connect\n");
        return 1;
    }

    QTemporaryDir folder;
    QFile file(folder.path() + QStringLiteral("/image.gbl"));
    QByteArray image;
    for (int i = 0; i < imageBytes; ++i)
        image.append(char(i * 13 + 1));
    file.open(QIODevice::WriteOnly);
    file.write(image);
    file.close();

    pause(200);
    const qint64 logStart = simulator.log().entries().isEmpty()
        ? 0 : simulator.log().entries().last().ms + 1;
    QElapsedTimer timer;
    timer.start();
    ble.orvBtQueueManager()->onUpdateFirmwareFromFile(
        QUrl::fromLocalFile(file.fileName()).toString());
    const int chunks = (imageBytes + 19) / 20;
    if (!waitFor([&] { return statuses.contains(QStringLiteral("success"))
                              || statuses.contains(QStringLiteral("failure")); },
                 chunks * 400 + 30000)
        || !statuses.contains(QStringLiteral("success")) || unit->receivedImage() != image) {
        std::fprintf(stderr, "bench_bluetooth: the update failed: %s\n",
                     qPrintable(statuses.join(QLatin1Char(' '))));
        return 1;
    }
    const double measuredMs = double(timer.nsecsElapsed()) / 1e6;
    const int packets = linkPackets(simulator.log().entries(), logStart);
    // The first reconnection starts at once and waits for the restart; the last one's 1000 ms
    // cover the unit's second restart.
    const int waitsMs = qMax(OrvBtQueueManager::rebootReconnectMs, restartMs)
        + qMax(OrvBtQueueManager::reconnectMs, restartMs);
    const double boundMs = chunks * double(BleService::writeWithoutResponseMs) + waitsMs
        + double(packets) * intervalMs;
    std::printf("Orvik Bluetooth update of %d bytes (%d chunks), interval %d ms, restarts %d ms\n",
                imageBytes, chunks, intervalMs, restartMs);
    std::printf("  measured %.0f ms, lower bound %.0f ms (chunks %d ms, reconnections and "
                "restarts %d ms, %d packets %d ms), ratio %.3f\n",
                measuredMs, boundMs, chunks * BleService::writeWithoutResponseMs, waitsMs,
                packets, packets * intervalMs, measuredMs / boundMs);
    return measuredMs / boundMs < 1.10 ? 0 : 3;
}
