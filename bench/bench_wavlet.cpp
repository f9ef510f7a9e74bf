// Wavlet benchmark: a firmware upload to the simulated Wavlet from its application (0xB1
// restart, reconnection, 'c', the chunks with their echoes, 'N', restart, reconnection),
// measured from the start of the upload to "success" against its lower bound, for a small image
// and for the largest one (816 chunks).
//
// The lower bound is what the link model and the protocol mandate: every exchange at one packet
// per connection interval (the simulator's pacing: a write takes one packet per MTU - 3 bytes,
// every notification, read and event one; a descriptor write takes none), and each reconnection's wait
// after a restart, the longer of its 1000 ms and the adapter's restart time.
#include "blequeuemanager.h"
#include "blesiminprocess.h"
#include "blesimulator.h"
#include "devicemanager.h"
#include "simwavlet.h"
#include "waitfor.h"
#include "wavletcommunicationmanager.h"

#include <QBluetoothAddress>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr int intervalMs = 15;
constexpr int restartMs = 300;
const QString address = QStringLiteral("C0:FF:EE:00:00:57");
const QString pin = QStringLiteral("W4VL3T");

int packetsOf(const QString& hexText, int perPacket)
{
    const int bytes = (hexText.size() + 1) / 3;
    return qMax(1, (bytes + perPacket - 1) / perPacket);
}

// Packets the link model charges for what the simulator logged from fromMs on.
int linkPackets(const QList<SimLogEntry>& entries, qint64 fromMs, int perPacket)
{
    int packets = 0;
    for (const SimLogEntry& entry : entries) {
        if (entry.ms < fromMs)
            continue;
        const QString& text = entry.text;
        if (text.startsWith(QLatin1String("write "))) {
            packets += packetsOf(text.section(QStringLiteral(": "), 1), perPacket);
        } else if (text == QLatin1String("connected")
                   || text.startsWith(QLatin1String("discover details"))
                   || text.startsWith(QLatin1String("read ")) || text.startsWith(QLatin1String("notify "))
                   || text == QLatin1String("peripheral restarts: link lost")) {
            ++packets;
        } else if (text == QLatin1String("discover services")) {
            packets += 2; // at least one service found, and the end of the discovery
        }
    }
    return packets;
}

// One upload of `chunks` chunks; false when it did not succeed.
bool run(int chunks, double& ratio)
{
    BleSimulator simulator;
    simulator.setConnectionIntervalMs(intervalMs);
    auto made = std::make_unique<SimWavlet>(address, QStringLiteral("WAVLET A1B2C3"),
                                            QStringLiteral("A1B2C3"), pin);
    made->setRestartMs(restartMs);
    made->setUpdateVersion(QStringLiteral("3.13"));
    SimWavlet* adapter = made.get();
    simulator.addPeripheral(std::move(made));
    DeviceManager devices;
    BleQueueManager ble(&devices, createInProcessBleBackend(simulator));
    QStringList statuses;
    QObject::connect(&ble, &BleQueueManager::updateFirmwareUploadStatus,
                     [&](const QString&, const QString& action) { statuses << action; });
    QBluetoothDeviceInfo info(QBluetoothAddress(address), adapter->name(), 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    ble.onConnectionRequest(QStringLiteral("wavlet"), info, pin);
    WavletBleDevice& record = devices.wavletBleDevice();
    if (!waitFor([&] { return record.connected; }, 10000)) {
        std::fprintf(stderr, "bench_wavlet: the adapter did not connect\n");
        return false;
    }
    QByteArray image;
    for (int i = 0; i < chunks * 128; ++i)
        image.append(char(i * 13 + 1));
    adapter->setExpectedImage(image);
    const QList<QByteArray> parts{QByteArray(1, 0x02), QByteArray("C3.13A"), image};
    if (!record.upload.loadFirmwareFile(parts))
        return false;

    pause(200);
    const qint64 logStart =
        simulator.log().entries().isEmpty() ? 0 : simulator.log().entries().last().ms + 1;
    QElapsedTimer timer;
    timer.start();
    record.upload.phase = WavletUploadPhase::Transfer;
    ble.wavletQueueManager()->onQueueEvent(
        WavletEvent(int(WavletEventType::StartFirmwareUpload), true));
    if (!waitFor([&] { return statuses.contains(QStringLiteral("success"))
                              || statuses.contains(QStringLiteral("failure")); },
                 chunks * 400 + 30000)
        || !statuses.contains(QStringLiteral("success")) || !adapter->imageMatched()) {
        std::fprintf(stderr, "bench_wavlet: the upload failed: %s\n",
                     qPrintable(statuses.mid(qMax(0, statuses.size() - 3)).join(QLatin1Char(' '))));
        return false;
    }
    const double measuredMs = double(timer.nsecsElapsed()) / 1e6;
    const int packets = linkPackets(simulator.log().entries(), logStart, simulator.mtu() - 3);
    const int waitsMs = adapter->restarts()
        * qMax(WavletCommunicationManager::reconnectDelayMs, restartMs);
    const double boundMs = waitsMs + double(packets) * intervalMs;
    ratio = measuredMs / boundMs;
    std::printf("Wavlet upload of %d chunks, interval %d ms, restarts %d ms\n", chunks, intervalMs,
                restartMs);
    std::printf("  measured %.0f ms, lower bound %.0f ms (reconnections %d ms, %d packets %d ms), "
                "ratio %.3f\n",
                measuredMs, boundMs, waitsMs, packets, packets * intervalMs, ratio);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int small = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 16;
    const int large = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 816;
    double worst = 0;
    for (int chunks : {small, large}) {
        double ratio = 0;
        if (!run(chunks, ratio))
            return 1;
        worst = qMax(worst, ratio);
    }
    return worst < 1.10 ? 0 : 3;
}
