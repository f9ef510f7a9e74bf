#pragma once

#include "memorypaireddevicestore.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

class ApplicationObjects;
class QmlScanBackend;
class BleDevice;

// The Bluetooth side of the station as QML tests play it: the context object
// "bluetoothDevices". It hands devices to the program's device list as the discovery does,
// keeps the list's remembered devices in memory, reports the families' states through the
// program's Bluetooth queue manager as a family link does, and logs, in order, what the
// station asks of the Bluetooth and wired links and of the unit:
//   "connect wavlet 00:11:22:33:44:01 123456"   a connect request: type, address, PIN
//   "disconnect tallo"                          a disconnect request
//   "cordex true", "cordex false"               the adapter picked or dropped
//   "disconnectMosfet", "showPreview none"      the unit dropped, a preview chosen or ended
//
//     bluetoothDevices.remember("wavlet", "Wavlet 1", "00:11:22:33:44:01", "123456")
//     bluetoothDevices.find("orvbt", "ORV2B OTE000003", "00:11:22:33:44:03")
//     bluetoothDevices.report("orvbt", "connected", "")
class QmlBluetoothDevices : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList log READ log NOTIFY logChanged)
public:
    // radio: the backend the object graph was built with, whose scans the test plays.
    QmlBluetoothDevices(ApplicationObjects& objects, QmlScanBackend& radio,
                        QObject* parent = nullptr);
    // Takes the store back from the device list.
    ~QmlBluetoothDevices() override;

    QStringList log() const { return entries; }
    Q_INVOKABLE void clearLog();

    // A Bluetooth LE advert with that family's service ("wavlet", "tallo", "orvbt") and the
    // name, seen by the scan and classified by the program's discovery.
    Q_INVOKABLE void find(const QString& deviceType, const QString& name, const QString& address);
    // The scan ends by itself.
    Q_INVOKABLE void finishScan();

    // A remembered device, listed from the list's next reset on; false for an address that
    // is remembered already.
    Q_INVOKABLE bool remember(const QString& deviceType, const QString& name,
                              const QString& address, const QString& pin);
    Q_INVOKABLE bool isRemembered(const QString& address) const;
    Q_INVOKABLE QString rememberedPin(const QString& address) const;
    Q_INVOKABLE void forgetAll();

    // The family's link reports a state ("connected", "error", "disconnected") with its data
    // ("wrong_pin"); the family's record is connected from "connected" until another state.
    Q_INVOKABLE void report(const QString& deviceType, const QString& state,
                            const QString& data = QString());
    // Fills the family's device record as its link would before reporting "connected"; the
    // keys given are set, the others kept: serialNumber, address (texts), version (a version
    // text, "" for none), inBootloader (bool), edition (0 to 3). False for another type.
    //     bluetoothDevices.setRecord("orvbt", {serialNumber: "OTE000003", version: "2.4"})
    Q_INVOKABLE bool setRecord(const QString& deviceType, const QVariantMap& fields);

signals:
    void logChanged();

private:
    void add(const QString& entry);
    BleDevice* record(const QString& deviceType) const;

    ApplicationObjects& objects;
    QmlScanBackend& radio;
    MemoryPairedDeviceStore store;
    QStringList entries;
};
