// The equipment register of the stand-in as a QML test or a script sees it.
#include "cloudsimcontrol.h"

#include "cloudserver.h"

namespace {

// An id above every unit and gearbox id in the register (the service's own start at 100).
int freeId(const QList<CloudReplica>& entries)
{
    // Starting at 5000 covers an empty register. A unit 5000 with gearbox 5001 moves the result to
    // max(5000, 5001 + 1) = 5002, so both ids are skipped.
    int id = 5000;
    for (const CloudReplica& entry : entries)
        id = qMax(id, qMax(entry.id, entry.gearboxId) + 1);
    return id;
}

} // namespace

int CloudSimControl::addEquipment(const QVariantMap& fields)
{
    CloudReplica entry;
    entry.id = freeId(server.service().equipment());
    entry.serialNumber = fields.value(QStringLiteral("serialNumber")).toString();
    // The defaults here and below stand in for absent keys; a key that is present with an empty
    // string stays empty.
    entry.deviceType = fields.value(QStringLiteral("deviceType"), 1).toInt();
    entry.purchase = fields.value(QStringLiteral("purchase"), QStringLiteral("2024-01-10 00:00:00")).toString();
    entry.warranty = fields.value(QStringLiteral("warranty"), QStringLiteral("2026-01-10 00:00:00")).toString();
    entry.gearboxSerialNumber = fields.value(QStringLiteral("gearboxSerialNumber")).toString();
    // A gearbox serial number is what gives the entry a gearbox: it gets the next id, such as 5001
    // for unit 5000, and the unit's purchase date. That id is free because freeId looks above both
    // kinds of id.
    if (!entry.gearboxSerialNumber.isEmpty()) {
        entry.gearboxId = entry.id + 1;
        entry.gearboxPurchase = entry.purchase;
    }
    server.service().equipment().append(entry);
    return entry.id;
}

QVariantList CloudSimControl::equipment() const
{
    QVariantList list;
    for (const CloudReplica& entry : server.service().equipment())
        list.append(QVariantMap{{QStringLiteral("id"), entry.id},
                                {QStringLiteral("serialNumber"), entry.serialNumber},
                                {QStringLiteral("deviceType"), entry.deviceType},
                                {QStringLiteral("purchase"), entry.purchase},
                                {QStringLiteral("warranty"), entry.warranty},
                                {QStringLiteral("gearboxId"), entry.gearboxId},
                                {QStringLiteral("gearboxSerialNumber"), entry.gearboxSerialNumber}});
    return list;
}

// Ids start again at 5000 afterwards, so an id that addEquipment returned earlier can come back
// for another entry.
void CloudSimControl::clearEquipment()
{
    server.service().equipment().clear();
}
