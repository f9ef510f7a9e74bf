/*
 * Supplies the defaults for peripherals that override nothing, and keeps the time away as a
 * deadline, so that it runs out by itself.
 */
#include "simperipheral.h"

SimPeripheral::SimPeripheral(const QString& address, const QString& name)
    : addressText(address.toUpper()), nameText(name)
{
}

SimPeripheral::~SimPeripheral() = default;

QList<SimAdvert> SimPeripheral::adverts() const
{
    return {SimAdvert{address(), name(), advertisedUuids()}};
}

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

void SimPeripheral::setAwayFor(int ms)
{
    // neverBack is -1, so it has to be caught before qMax, which would turn it into 0, reachable
    // at once.
    if (ms == SimWriteOutcome::neverBack)
        away = QDeadlineTimer(QDeadlineTimer::Forever);
    else
        away = QDeadlineTimer(qMax(0, ms), Qt::PreciseTimer);
}

int SimPeripheral::awayFor() const
{
    if (away.isForever())
        return SimWriteOutcome::neverBack;
    return int(away.remainingTime());
}
