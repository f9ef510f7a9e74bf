/*
 * Turns one JSON element of the equipment register into a record. fromJson begins with the default
 * values and fills field by field, while integerOf and readTime replace wrong input with fixed
 * values, so one bad field never rejects the whole record. The gearbox fields are filled together
 * or not at all.
 */
#include "ecosystemequipment.h"

#include <QDateTime>
#include <QJsonValue>

#include <climits>
#include <cmath>

namespace {

int integerOf(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // The range must be checked before the cast, because converting a double that does not fit an
    // int is undefined. 7.0 gives 7, while 2.5 and 3000000000 give 0.
    if (!std::isfinite(number) || std::trunc(number) != number || number < INT_MIN
        || number > INT_MAX)
        return 0;
    return static_cast<int>(number);
}

// A local "yyyy-MM-dd HH:mm:ss" text as seconds since the epoch; null keeps the reset value.
void readTime(const QJsonObject& element, const QString& key, quint32* time)
{
    const QJsonValue value = element.value(key);
    // An absent key is undefined rather than null, so it goes on as an empty text and ends as
    // unreadableTime.
    if (value.isNull())
        return;
    const QDateTime dateTime =
        QDateTime::fromString(value.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dateTime.isValid()) {
        *time = EcosystemEquipment::unreadableTime;
        return;
    }
    *time = static_cast<quint32>(dateTime.toSecsSinceEpoch());
}

} // namespace

EcosystemEquipment EcosystemEquipment::fromJson(const QJsonObject& element)
{
    EcosystemEquipment record;
    record.deviceId = integerOf(element.value(QStringLiteral("device_id")));
    record.deviceType = integerOf(element.value(QStringLiteral("device_type")));
    record.serialNumber = element.value(QStringLiteral("device_serial_number")).toString();
    readTime(element, QStringLiteral("device_theoretical_purchase"), &record.purchaseTime);
    readTime(element, QStringLiteral("device_warranty"), &record.warrantyTime);
    const QJsonValue gearboxValue = element.value(QStringLiteral("gearbox"));
    // An absent or non-object gearbox passes this test but becomes an empty object, which fails
    // the key check below.
    if (gearboxValue.isNull())
        return record;
    const QJsonObject gearbox = gearboxValue.toObject();
    const QString idKey = QStringLiteral("gearbox_id");
    const QString purchaseKey = QStringLiteral("gearbox_theoretical_purchase");
    const QString serialKey = QStringLiteral("gearbox_serial_number");
    // Only the presence of the keys counts: a null identifier still marks the gearbox present,
    // with identifier 0.
    if (gearbox.contains(idKey) && gearbox.contains(purchaseKey) && gearbox.contains(serialKey)) {
        record.gearboxPresent = true;
        record.gearboxId = integerOf(gearbox.value(idKey));
        record.gearboxPurchase = integerOf(gearbox.value(purchaseKey));
        record.gearboxSerialNumber = gearbox.value(serialKey).toString();
    }
    return record;
}
