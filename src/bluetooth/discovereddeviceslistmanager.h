#pragma once

#include "blediscovery.h"

#include <QBluetoothDeviceInfo>
#include <QList>
#include <QObject>
#include <QString>

class BleBackend;
class NewDeviceListItem;
class PairedDeviceStore;

// The list of devices the user can connect: the Bluetooth devices remembered from earlier
// pairings, those found by the current scan, and the wired Cordex adapter once the wired link
// offers it. It keeps one connection flag per device family, counts what can be connected now,
// and turns the user's choice of device and PIN into a connect or disconnect request for the
// Bluetooth link, or into the adapter's activation for the wired link; both links report their
// devices' states back. A successful pairing is remembered in the paired-device store, unless
// the user chose not to remember the PIN of that connection.
class DiscoveredDevicesListManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(BleDiscovery* discovery READ discovery CONSTANT)
    Q_PROPERTY(QList<QObject*> pairedDevices READ pairedDevices NOTIFY pairedDevicesChanged)
    Q_PROPERTY(QList<QObject*> newDevices READ newDevices NOTIFY newDevicesChanged)
    Q_PROPERTY(unsigned int foundDevicesCount READ foundDevicesCount WRITE setFoundDevicesCount
                   NOTIFY foundDevicesCountChanged)
    Q_PROPERTY(bool connectingState READ connectingState WRITE setConnectingState
                   NOTIFY connectingStateChanged)
    Q_PROPERTY(bool discoveringState READ discoveringState WRITE setDiscoveringState
                   NOTIFY discoveringStateChanged)
    Q_PROPERTY(bool cordexConnection READ cordexConnection NOTIFY cordexConnectionChanged)
    Q_PROPERTY(bool cordexActivationState READ cordexActivationState
                   NOTIFY cordexActivationStateChanged)
    Q_PROPERTY(bool wavletConnection READ wavletConnection NOTIFY wavletConnectionChanged)
    Q_PROPERTY(bool talloConnection READ talloConnection NOTIFY talloConnectionChanged)
    Q_PROPERTY(bool orv2BtConnection READ orv2BtConnection NOTIFY orv2BtConnectionChanged)
    Q_PROPERTY(unsigned int btConnectionsCount READ btConnectionsCount
                   NOTIFY btConnectionsCountChanged)
public:
    // backend: where the scan looks (its discovery agent is made at once); none: the one
    // that VELDA_BLE_SIMULATOR names, else the host's radio.
    explicit DiscoveredDevicesListManager(BleBackend* backend = nullptr,
                                          QObject* parent = nullptr);
    ~DiscoveredDevicesListManager() override;

    BleDiscovery* discovery() { return &m_discovery; }

    // Where remembered devices are kept (not owned; it must outlive the list or be replaced
    // first). None, or one that is not open: nothing is loaded, kept or forgotten. The
    // remembered devices are loaded from it at once.
    void setPairedDeviceStore(PairedDeviceStore* store);

    // The rows, as QML sees them (NewDeviceListItem objects, owned by the list).
    QList<QObject*> pairedDevices() const;
    QList<QObject*> newDevices() const;
    const QList<NewDeviceListItem*>& pairedItems() const { return m_pairedDevices; }
    const QList<NewDeviceListItem*>& newItems() const { return m_newDevices; }

    unsigned int foundDevicesCount() const { return m_foundDevicesCount; }
    void setFoundDevicesCount(unsigned int count);
    bool connectingState() const { return m_connectingState; }
    void setConnectingState(bool state);
    bool discoveringState() const { return m_discoveringState; }
    void setDiscoveringState(bool state);

    QString cordexName() const { return m_cordexName; }
    bool cordexConnection() const { return m_cordexConnection; }
    bool cordexActivationState() const { return m_cordexActivationState; }
    // True while that Bluetooth family is connected.
    bool wavletConnection() const { return m_wavletConnection; }
    bool talloConnection() const { return m_talloConnection; }
    bool orv2BtConnection() const { return m_orv2BtConnection; }
    unsigned int btConnectionsCount() const { return m_btConnectionsCount; }

    // The user's choice for the next connection.
    QString selectedAddress() const { return m_selectedAddress; }
    QString selectedPin() const { return m_selectedPin; }
    bool rememberPin() const { return m_rememberPin; }

    // Starts (true) or stops (false) the search for devices; stopping counts what was found.
    Q_INVOKABLE void discover(bool state);
    // The device the user picked; picking a device starts with its PIN to be remembered.
    Q_INVOKABLE void connectToAddress(QString address);
    // The PIN for the next connection: the typed PIN, "not_set" (still to be typed) or "set"
    // (the remembered PIN is used).
    Q_INVOKABLE void connectToPin(QString pin);
    // Whether the pairing of the picked device may remember its PIN (and the device with it).
    Q_INVOKABLE void setRememberPin(bool remember);
    // False only while the picked new device's PIN is still to be typed.
    Q_INVOKABLE bool isConnectToPinSet() const;
    // Asks the Bluetooth link to connect the picked device, found or remembered, with the
    // chosen or the remembered PIN (read from the store first); a device in neither list is
    // not connected. A PIN that is not six characters long is never sent: the connect is
    // refused with eventOccurred("wrong_pin").
    Q_INVOKABLE void connectDevice();
    // The user activates (true) or drops (false) the Cordex adapter.
    Q_INVOKABLE void connectCordex(bool state);
    // Empties the found devices (keeping the adapter's row while it can be picked) and loads
    // the remembered devices again.
    Q_INVOKABLE void resetList();
    // deviceType "wavlet", "tallo" or "orvbt": clears that family's connection flag, resets
    // the list and asks the Bluetooth link to disconnect it.
    Q_INVOKABLE void disconnectDevice(QString deviceType);
    // Forgets a remembered device and its PIN.
    Q_INVOKABLE void removePairedDevice(QString address);
    // How many remembered devices of that type the list holds.
    Q_INVOKABLE int pairedDevicesCount(QString deviceType) const;

    // The family code kept with a remembered device, and the type it stands for ("" for an
    // unknown code).
    static QString typeOfCode(int typeId);

signals:
    void pairedDevicesChanged();
    void newDevicesChanged();
    void foundDevicesCountChanged();
    void connectingStateChanged();
    void discoveringStateChanged();
    void cordexConnectionChanged();
    void cordexActivationStateChanged();
    void wavletConnectionChanged();
    void talloConnectionChanged();
    void orv2BtConnectionChanged();
    void btConnectionsCountChanged();
    // "connected" or "wrong_pin".
    void eventOccurred(QString event);
    void connectRequest(QString deviceType, QBluetoothDeviceInfo device, QString pin);
    void disconnectRequest(QString deviceType);
    void updateCordexConnectionState(bool state);

public slots:
    void onDeviceDiscovered(QString deviceType, QBluetoothDeviceInfo device);
    void onDevicesDiscoveryFinished();
    void onDeviceStateChanged(QString deviceType, QString state, QString data);
    void onPairDeviceRequest(QString address, QString deviceName, QString serialNumber,
                             QString pin, unsigned int id);
    void onBtDeviceConnectionStateChanged();

private:
    bool storeOpen() const;
    bool isFamilyConnected(const QString& deviceType) const;
    // Sets the connection flag of a Bluetooth family; false for any other type.
    bool setFamilyConnection(const QString& deviceType, bool connected);
    void setWavletConnection(bool state);
    void setTalloConnection(bool state);
    void setOrv2BtConnection(bool state);
    void setCordexConnection(bool state);
    void setCordexActivationState(bool state);
    void onCordexStateChanged(const QString& state, const QString& data);
    void onFamilyStateChanged(const QString& deviceType, const QString& state,
                              const QString& data);
    void loadPairedDevices();
    void appendCordexItem();
    void updateFoundDevicesCount();
    static void release(QList<NewDeviceListItem*>& items);
    void requestConnection(const NewDeviceListItem& item, const QString& pin);

    BleDiscovery m_discovery;
    // Numbers the connect requests, so that a PIN read for an earlier one is dropped.
    int connectRequestNumber = 0;

    PairedDeviceStore* store = nullptr;
    QList<NewDeviceListItem*> m_pairedDevices;
    QList<NewDeviceListItem*> m_newDevices;
    QString m_selectedAddress;
    QString m_selectedPin;
    bool m_rememberPin = true;
    bool m_connectingState = false;
    bool m_discoveringState = false;
    unsigned int m_foundDevicesCount = 0;
    QString m_cordexName;
    bool m_cordexConnection = false;
    bool m_cordexActivationState = false;
    bool m_wavletConnection = false;
    bool m_talloConnection = false;
    bool m_orv2BtConnection = false;
    unsigned int m_btConnectionsCount = 0;
};
