#pragma once

#include "simlink.h"
#include "simperipheral.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QTimer>

// The Wavlet adapter. It offers the device information service ("serial_number",
// "pcb_data") and the Wavlet service with its ten characteristics (any may be left out), and
// answers the frames with header 0x67 with header 0x76: on "communication" the PIN (0xB0,
// "OK" or "NO"), 'G', 'P', 0xB3 (and its "etu_info2" notification), 0xB5, 0xB7, 0xB8 (and
// the settings image on "data" in fragments), 'c'; on "data" (after a 0x00) 0xBF and the
// chunks 'D', each stored by its index and echoed with the CRC-8 of its 128 bytes. 0xB1
// restarts it into its bootloader; 'N' into its application, running the version of the
// image, which it compares with the expected one when one is set. Each restart drops the link
// and keeps the adapter away for restartMs. Its state text ("wavlet_state") reads c3.12A in
// its application and C1.4A in its bootloader, after two state bytes. While connected and
// running its application it sends the readings of the unit behind it as "etu_sensors"
// notifications on its own timer, every sensorsPeriodMs (off by default); in its bootloader it
// sends none.
class SimWavlet : public SimPeripheral, public SimOwnNotifications
{
public:
    // Faults of the adapter's own.
    enum class Fault {
        RejectsPin,        // every PIN is answered "NO"
        WrongEchoOnce,     // the first chunk's echo carries a wrong CRC-8, once
        WrongEchoAlways,   // every chunk's echo carries a wrong CRC-8
        BackInBootloader,  // after 'N' it comes back in its bootloader
        NeverBack,         // after a restart it is never reachable again
        SensorsBeforeReply, // an "etu_sensors" notification comes before every reply
        StaysUp,            // 0xB1 and 'N' are ignored: no restart
    };
    static const QList<Fault>& allFaults();
    static QString faultName(Fault fault);
    static bool faultFromName(const QString& name, Fault& fault);

    static const QBluetoothUuid deviceInformationUuid;
    static const QBluetoothUuid wavletUuid;
    // Characteristic names to UUIDs, of both services.
    static const QMap<QString, QBluetoothUuid>& characteristicUuids();

    SimWavlet(const QString& address, const QString& name, const QString& serial,
              const QString& pin, bool inBootloader = false);

    QString family() const override { return QStringLiteral("wavlet"); }
    QList<QBluetoothUuid> advertisedUuids() const override;
    QList<SimService> gattTable() const override;
    SimWriteOutcome write(const QString& characteristic, const QByteArray& value) override;
    QByteArray read(const QString& characteristic) const override;
    void reset() override;
    bool setPin(const QString& pin) override;
    void linkConnected(const void* owner, Sink sink) override;
    void linkEnded(const void* owner) override;

    void addFault(Fault fault) { faults.append(fault); }
    // The adapter without any of its own faults from now on.
    void clearFaults()
    {
        faults.clear();
        wrongEchoSent = false;
    }
    // Leaves a characteristic out of the GATT table.
    void omit(const QString& characteristic) { omitted.insert(characteristic); }
    void setRestartMs(int ms) { restartTime = ms; }
    void setVersion(const QString& version) { applicationVersion = version; }
    // The version its application runs after 'N'.
    void setUpdateVersion(const QString& version) { nextVersion = version; }
    void setExpectedImage(const QByteArray& image) { expected = image; }
    // The readings it sends (an "etu_sensors" value, 11 bytes), from the next one on.
    void setSensorValue(const QByteArray& value) { sensors = value; }
    QByteArray sensorValue() const { return sensors; }
    // How often it sends its readings while connected, in ms; 0 (the default): never. A new
    // period takes effect at once.
    void setSensorsPeriodMs(int ms);
    int sensorsPeriodMs() const { return sensorsPeriod; }
    // Its readings timer runs (connected, in its application, with a period).
    bool sendsSensors() const { return sensorTimer.isActive(); }

    bool inBootloader() const { return bootloader; }
    QString version() const { return applicationVersion; }
    // The image assembled from the chunks of the last transfer, in index order.
    QByteArray assembledImage() const;
    // The assembled image equals the expected one (set, and compared at 'N').
    bool imageMatched() const { return matched; }
    int chunksReceived() const { return chunkWrites; }
    int outOfOrderChunks() const { return outOfOrder; }
    int restarts() const { return restartCount; }
    QList<int> commandsSeen() const { return commands; }

private:
    SimWriteOutcome onCommunication(const QByteArray& value);
    SimWriteOutcome onData(const QByteArray& value);
    void reply(SimWriteOutcome& outcome, quint8 command, const QByteArray& payload);
    void restart(SimWriteOutcome& outcome, bool intoBootloader);
    bool has(Fault fault) const { return faults.contains(fault); }
    // Runs the readings timer when there is a link, a period and the application.
    void updateSensorTimer();
    void onSensorTimer();

    QString serialNumber;
    QString currentPin;
    QString applicationVersion = QStringLiteral("3.12");
    QString bootloaderVersion = QStringLiteral("1.4");
    QString nextVersion = QStringLiteral("3.13");
    bool startsInBootloader;
    bool bootloader;
    QMap<int, QByteArray> chunks;
    int lastIndex = -1;
    QByteArray expected;
    QByteArray sensors = QByteArray::fromHex("01f48064000a011c000507");
    QList<Fault> faults;
    QSet<QString> omitted;
    int restartTime = 300;
    int chunkWrites = 0;
    int outOfOrder = 0;
    int restartCount = 0;
    bool wrongEchoSent = false;
    bool matched = false;
    QList<int> commands;
    int sensorsPeriod = 0;
    QTimer sensorTimer;
    const void* linkOwner = nullptr;
    Sink linkSink;
};
