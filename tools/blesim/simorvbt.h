#pragma once

#include "simperipheral.h"

#include <QList>
#include <QStringList>

// The Orvik unit with built-in Bluetooth. Its main program ("ORV2B OT" and the serial number)
// offers the device information service with "system_id", the update service and the command
// service, on whose "communication" characteristic it takes the frames with header 0x69 and
// answers with header 0x96: the PIN (0xB0, "OK" or "NO"), 'S', 'P' and 'V'. Its update mode
// ("OTA ORV2BT " and the serial number) offers the update service only.
//
// The update as the unit speaks it: in the main program 0x00 on "ota_control" restarts it into
// the update mode; there 0x00 opens a transfer, "ota_data" appends to it, 0x03 ends it and
// 0x04 restarts it into its main program with the new version. Each restart drops the link
// and leaves the unit unreachable for restartMs. The image of the last ended transfer is
// compared with the expected one when one is set.
class SimOrvBt : public SimPeripheral
{
public:
    // Faults of the unit's own (the link's faults come from the simulator's plan: a drop at
    // chunk k is drop_error_first or drop_error_after on "ota_data" at occurrence k, a write
    // never confirmed is write_never_confirmed on "ota_control").
    enum class Fault {
        RejectsPin,      // every PIN is answered "NO"
        BackInOta,       // after 0x04 it comes back in its update mode
        NeverBack,       // after a restart it is never reachable again
    };
    static const QList<Fault>& allFaults();
    static QString faultName(Fault fault);
    // False when the name is none of faultName's.
    static bool faultFromName(const QString& name, Fault& fault);

    static const QBluetoothUuid deviceInformationUuid;
    static const QBluetoothUuid otaUuid;
    static const QBluetoothUuid nortakUuid;

    SimOrvBt(const QString& address, const QString& serial, const QString& pin,
             bool inUpdateMode = false);

    QString family() const override { return QStringLiteral("orvbt"); }
    QList<QBluetoothUuid> advertisedUuids() const override;
    QList<SimAdvert> adverts() const override;
    QList<SimService> gattTable() const override;
    SimWriteOutcome write(const QString& characteristic, const QByteArray& value) override;
    QByteArray read(const QString& characteristic) const override;
    void reset() override;
    bool setPin(const QString& pin) override;

    void addFault(Fault fault) { faults.append(fault); }
    void clearFaults() { faults.clear(); }
    void setRestartMs(int ms) { restartTime = ms; }
    int restartMs() const { return restartTime; }
    void setVersion(const QString& version) { currentVersion = version; }
    // The version the main program reports after an update that ended with 0x04.
    void setUpdateVersion(const QString& version) { nextVersion = version; }
    void setExpectedImage(const QByteArray& image) { expected = image; }

    bool inUpdateMode() const { return updateMode; }
    QString version() const { return currentVersion; }
    QString serial() const { return serialNumber; }
    QString currentName() const;
    // The image of the last transfer ended with 0x03 (empty before one).
    QByteArray receivedImage() const { return received; }
    int transfersOpened() const { return opened; }
    int chunksReceived() const { return chunks; }

private:
    SimWriteOutcome command(const QByteArray& value);
    SimWriteOutcome control(const QByteArray& value);
    void restart(SimWriteOutcome& outcome, bool intoUpdateMode);

    QString serialNumber;
    QString currentPin;
    QString currentVersion = QStringLiteral("2.5");
    QString nextVersion = QStringLiteral("2.6");
    bool startsInUpdateMode;
    bool updateMode;
    bool transferOpen = false;
    QByteArray transfer;
    QByteArray received;
    QByteArray expected;
    QList<Fault> faults;
    int restartTime = 300;
    int opened = 0;
    int chunks = 0;
};
