#pragma once

#include <QObject>
#include <QString>

// One entry of the device drop-down menu: a connected device type with the texts the menu shows
// and whether it is the device shown as the current one.
class DeviceDropdownMenuItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString deviceType READ deviceType NOTIFY deviceChanged)
    Q_PROPERTY(QString connectionType READ connectionType NOTIFY deviceChanged)
    Q_PROPERTY(QString name READ name NOTIFY deviceChanged)
    Q_PROPERTY(QString firmwareEdition READ firmwareEdition NOTIFY deviceChanged)
    Q_PROPERTY(bool selectionState READ selectionState NOTIFY deviceChanged)
public:
    DeviceDropdownMenuItem(const QString& deviceType, const QString& connectionType,
                           const QString& name, const QString& firmwareEdition);

    bool selectionState() const { return m_selectionState; }
    QString deviceType() const { return m_deviceType; }
    QString connectionType() const { return m_connectionType; }
    QString name() const { return m_name; }
    QString firmwareEdition() const { return m_firmwareEdition; }

    void setSelectionState(bool selected);
    void setConnectionType(const QString& connectionType);
    void setName(const QString& name);
    void setFirmwareEdition(const QString& firmwareEdition);

signals:
    void deviceChanged();

private:
    bool m_selectionState = false;
    const QString m_deviceType;
    QString m_connectionType;
    QString m_name;
    QString m_firmwareEdition;
};
