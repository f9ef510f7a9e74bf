/*
 * Holds the service UUIDs of the simulated link families and builds the adverts a scan reports.
 * The builders put addresses in upper case and differ in which of name and service list they leave
 * empty.
 */
#include "simadverts.h"

namespace SimAdverts {

const QBluetoothUuid wavletService(QStringLiteral("{ff6f13be-a69d-4a1f-a1b6-896dc451680f}"));
const QBluetoothUuid talloService(QStringLiteral("{426f0666-f2ae-bb9e-5947-3972490ef624}"));
const QBluetoothUuid talloSecondService(QStringLiteral("{426f0666-f2ae-bb9e-5947-3972490ef623}"));
const QBluetoothUuid orvBtService(QStringLiteral("{3597e709-96a6-4f2d-8d58-5c2fd2238687}"));

QBluetoothUuid serviceOf(const QString& family)
{
    if (family == QLatin1String("wavlet"))
        return wavletService;
    if (family == QLatin1String("tallo"))
        return talloService;
    if (family == QLatin1String("orvbt"))
        return orvBtService;
    // With an unknown family, named and nameless still produce an advert, whose UUID list then
    // holds one null UUID rather than being empty.
    return QBluetoothUuid();
}

SimAdvert named(const QString& family, const QString& address, const QString& name)
{
    return SimAdvert{address.toUpper(), name, {serviceOf(family)}};
}

SimAdvert nameless(const QString& family, const QString& address)
{
    return SimAdvert{address.toUpper(), QString(), {serviceOf(family)}};
}

SimAdvert nameOnly(const QString& address, const QString& name)
{
    return SimAdvert{address.toUpper(), name, {}};
}

SimAdvert orvBtOta(const QString& address, const QString& serial)
{
    return SimAdvert{address.toUpper(), QStringLiteral("OTA ORV2BT ") + serial, {}};
}

} // namespace SimAdverts
