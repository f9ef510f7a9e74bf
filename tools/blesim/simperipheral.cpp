#include "simperipheral.h"

SimPeripheral::SimPeripheral(const QString& address, const QString& name)
    : addressText(address.toUpper()), nameText(name)
{
}

SimPeripheral::~SimPeripheral() = default;

QByteArray SimPeripheral::read(const QString& characteristic) const
{
    Q_UNUSED(characteristic)
    return QByteArray();
}

void SimPeripheral::reset() {}

bool SimPeripheral::setPin(const QString& pin)
{
    Q_UNUSED(pin)
    return false;
}
