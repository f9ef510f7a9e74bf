#pragma once

#include <QBluetoothDeviceInfo>
#include <QObject>
#include <QString>

// One row of the device list: a remembered Bluetooth device, a Bluetooth device found by the
// current scan, or the wired Cordex adapter. The list that holds an item owns it.
class NewDeviceListItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool paired READ paired NOTIFY deviceChanged)
    Q_PROPERTY(QString deviceType READ deviceType NOTIFY deviceChanged)
    Q_PROPERTY(QString name READ name NOTIFY deviceChanged)
    Q_PROPERTY(QString address READ address NOTIFY deviceChanged)
    Q_PROPERTY(QString connectionState READ connectionState NOTIFY deviceChanged)
public:
    // A remembered device ("not_available" until a scan sees it), or, for the type "cordex",
    // the adapter's row (not remembered, "not_connected").
    // Its PIN stays in the store until a connection needs it.
    NewDeviceListItem(const QString& deviceType, const QString& name, const QString& address,
                      QObject* parent = nullptr);
    // A device found by a scan: "not_connected", named as the list shows that family.
    NewDeviceListItem(const QString& deviceType, const QBluetoothDeviceInfo& device,
                      QObject* parent = nullptr);
    ~NewDeviceListItem() override;

    // The name the list shows for an advertised name: the Orvik Bluetooth unit is "ORVIK II "
    // and the last six characters of its advertised name, any other device its name.
    static QString displayName(const QString& deviceType, const QString& advertisedName);

    bool paired() const { return m_paired; }
    QString deviceType() const { return m_deviceType; }
    QString name() const { return m_name; }
    QString address() const { return m_address; }
    QString connectionState() const { return m_connectionState; }
    QBluetoothDeviceInfo deviceInfo() const { return m_deviceInfo; }

    // Changes the name without telling QML; the change that follows tells it.
    void setName(const QString& name) { m_name = name; }
    void setConnectionState(const QString& state);
    // A valid device becomes the row's device, with its address, and makes the row
    // connectable ("not_connected"); an invalid one changes nothing. Both tell QML.
    void setDeviceInfo(const QBluetoothDeviceInfo& device);

signals:
    void deviceChanged();

private:
    bool m_paired = false;
    QString m_deviceType;
    QString m_name;
    QString m_address;
    QString m_connectionState;
    QBluetoothDeviceInfo m_deviceInfo;
};
