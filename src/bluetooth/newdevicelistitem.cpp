/*
 * Holds what one row of the device list shows and tells QML about changes through the single
 * deviceChanged signal. The constructor chosen decides whether the row starts as remembered, and a
 * later scan result can make a remembered row connectable through setDeviceInfo().
 */
#include "newdevicelistitem.h"

#include <QBluetoothAddress>

namespace {
const QString cordexType = QStringLiteral("cordex");
const QString notConnected = QStringLiteral("not_connected");
} // namespace

NewDeviceListItem::NewDeviceListItem(const QString& deviceType, const QString& name,
                                     const QString& address, QObject* parent)
    : QObject(parent),
      m_paired(deviceType != cordexType),
      m_deviceType(deviceType),
      m_name(name),
      m_address(address),
      m_connectionState(deviceType == cordexType ? notConnected
                                                 : QStringLiteral("not_available"))
{
}

// m_paired keeps its default of false: a scan result is not a remembered device.
NewDeviceListItem::NewDeviceListItem(const QString& deviceType, const QBluetoothDeviceInfo& device,
                                     QObject* parent)
    : QObject(parent),
      m_deviceType(deviceType),
      m_name(displayName(deviceType, device.name())),
      m_address(device.address().toString()),
      m_connectionState(notConnected),
      m_deviceInfo(device)
{
}

NewDeviceListItem::~NewDeviceListItem() = default;

QString NewDeviceListItem::displayName(const QString& deviceType, const QString& advertisedName)
{
    // An advertised name of "unit-123456" becomes "ORVIK II 123456"; one shorter than six
    // characters is used whole.
    if (deviceType == QLatin1String("orvbt"))
        return QStringLiteral("ORVIK II ") + advertisedName.right(6);
    return advertisedName;
}

void NewDeviceListItem::setConnectionState(const QString& state)
{
    m_connectionState = state;
    emit deviceChanged();
}

void NewDeviceListItem::setDeviceInfo(const QBluetoothDeviceInfo& device)
{
    // The name and the paired flag stay as they are, so a remembered row remains remembered once a
    // scan sees it.
    if (device.isValid()) {
        m_deviceInfo = device;
        m_address = device.address().toString();
        m_connectionState = notConnected;
    }
    emit deviceChanged();
}
