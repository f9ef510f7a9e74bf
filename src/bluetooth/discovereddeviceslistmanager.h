#pragma once

#include <QBluetoothDeviceInfo>
#include <QObject>
#include <QString>

// The list of devices the user can connect: Bluetooth devices found or remembered, and the
// wired Cordex adapter once the wired link offers it. The user's choice becomes a connect or
// disconnect request for the Bluetooth link, or the adapter's activation for the wired link;
// both links report their devices' states back.
class DiscoveredDevicesListManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool wavletConnection READ wavletConnection NOTIFY wavletConnectionChanged)
    Q_PROPERTY(bool talloConnection READ talloConnection NOTIFY talloConnectionChanged)
    Q_PROPERTY(bool orv2BtConnection READ orv2BtConnection NOTIFY orv2BtConnectionChanged)
public:
    explicit DiscoveredDevicesListManager(QObject* parent = nullptr);
    ~DiscoveredDevicesListManager() override;

    // True while that Bluetooth family is connected.
    bool wavletConnection() const { return m_wavletConnection; }
    bool talloConnection() const { return m_talloConnection; }
    bool orv2BtConnection() const { return m_orv2BtConnection; }

    // The user activates (true) or drops (false) the Cordex adapter.
    Q_INVOKABLE void connectCordex(bool state);
    // deviceType "wavlet", "tallo" or "orvbt": clears that family's connection flag and asks
    // the Bluetooth link to disconnect it.
    Q_INVOKABLE void disconnectDevice(QString deviceType);

signals:
    void connectRequest(QString deviceType, QBluetoothDeviceInfo device, QString pin);
    void disconnectRequest(QString deviceType);
    void updateCordexConnectionState(bool state);
    void wavletConnectionChanged();
    void talloConnectionChanged();
    void orv2BtConnectionChanged();

public slots:
    void onPairDeviceRequest(QString address, QString deviceName, QString serialNumber,
                             QString pin, unsigned int id);
    void onDeviceStateChanged(QString deviceType, QString state, QString data);

private:
    // Sets the connection flag of a Bluetooth family; false for any other type.
    bool setFamilyConnection(const QString& deviceType, bool connected);
    void setWavletConnection(bool state);
    void setTalloConnection(bool state);
    void setOrv2BtConnection(bool state);

    bool m_wavletConnection = false;
    bool m_talloConnection = false;
    bool m_orv2BtConnection = false;
};
