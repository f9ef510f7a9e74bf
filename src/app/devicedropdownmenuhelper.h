#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class DeviceDropdownMenuItem;

// The list behind the device drop-down menu (QML "DeviceDropdownMenuHelper"): one entry per
// connected device type, in the order of first addition, at most one of them selected.
class DeviceDropdownMenuHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant devices READ devices NOTIFY devicesChanged)
public:
    explicit DeviceDropdownMenuHelper(QObject* parent = nullptr);
    ~DeviceDropdownMenuHelper() override;

    QVariant devices() const;

    Q_INVOKABLE void addDevice(const QString& deviceType, const QString& connectionType,
                               const QString& name, const QString& firmwareEdition);
    Q_INVOKABLE void selectDevice(const QString& deviceType);
    Q_INVOKABLE QString removeDevice(const QString& deviceType);

signals:
    void devicesChanged();
    void currentDeviceChanged(const QString& deviceType, const QString& connectionType,
                              const QString& name, const QString& firmwareEdition);

private:
    int indexOf(const QString& deviceType) const;
    DeviceDropdownMenuItem* entryAt(int index) const;

    QList<QObject*> entries;
};
