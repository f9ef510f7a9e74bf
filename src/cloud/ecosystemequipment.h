#pragma once

#include <QJsonObject>
#include <QString>
#include <QtGlobal>

// One unit of the user's equipment register as the cloud lists it, with the gearbox attached to
// it. Times are seconds since 1970-01-01 UTC; a date text that does not read is kept as the
// largest 32-bit value, a null date as 0.
struct EcosystemEquipment
{
    static constexpr quint32 unreadableTime = 4294967295U;

    int deviceId = 0;
    quint32 purchaseTime = 0;
    quint32 warrantyTime = 0;
    QString serialNumber;
    int deviceType = 0;
    bool gearboxPresent = false;
    int gearboxId = 0;
    int gearboxPurchase = 0;
    QString gearboxSerialNumber;

    // Reads one element of the register's "equipment" array (an empty object for an element
    // that is no object).
    static EcosystemEquipment fromJson(const QJsonObject& element);
};
