#pragma once

#include <QObject>
#include <QString>

// The list of devices the user can connect: Bluetooth devices found or remembered, and the
// wired Cordex adapter once the wired link offers it. The user's pick of the adapter goes to
// the wired link, which reports the adapter's state back.
class DiscoveredDevicesListManager : public QObject
{
    Q_OBJECT
public:
    explicit DiscoveredDevicesListManager(QObject* parent = nullptr);

    // The user activates (true) or drops (false) the Cordex adapter.
    Q_INVOKABLE void connectCordex(bool state);

signals:
    void updateCordexConnectionState(bool state);

public slots:
    void onDeviceStateChanged(QString deviceType, QString state, QString data);
};
