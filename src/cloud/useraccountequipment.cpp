// The user's equipment register: the refresh and its answer as records and rows, the lookups
// the pages ask, and the registration, purchase-date change and removal chains.
#include "useraccount.h"

#include "devicereport.h"
#include "ecosystemlistitem.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

namespace {

using Fields = QList<QPair<QString, QString>>;

// Used for both purchase dates sent to the server; 3 March 2024 becomes "2024-03-03" and the time
// of day is dropped.
const QString dateFormat = QStringLiteral("yyyy-MM-dd");

// Takes seconds since the epoch in UTC and shows the local day, so a time near midnight can fall
// on a different date in another time zone. A value of 0 shows as 01 January 1970 in UTC.
QString displayDate(quint32 time)
{
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(time).toLocalTime(),
                              QStringLiteral("dd MMMM yyyy"));
}

} // namespace

// A type not listed, including 5 to 7, gives an empty name, and the row built from it then has no
// model text.
QString UserAccount::modelName(const EcosystemEquipment& record)
{
    switch (record.deviceType) {
    case 1:
        return QStringLiteral("ORVIK V2");
    case 2:
        return QStringLiteral("ORVIK V3");
    case 3:
        return QStringLiteral("ORVIK V2 DREVO");
    case 4:
        return QStringLiteral("ORVIK II");
    case 8:
        return QStringLiteral("PELVAR V2");
    case 9:
        return QStringLiteral("PELVAR V3");
    default:
        return QString();
    }
}

// The tag travels with the request, and the answer handlers take it as networkOperation to choose
// the follow-up and the signal. A request with the wrong tag would finish the wrong chain.
void UserAccount::sendTagged(Post::Request request, const Fields& fields,
                             NetworkOperation::Type networkOperation)
{
    Post post(request);
    post.networkOperation = networkOperation;
    for (const auto& field : fields)
        post.addQueryItem(field.first, field.second);
    emit networkCommunicationRequest(post);
}

void UserAccount::requestEcosystemData(NetworkOperation::Type networkOperation)
{
    sendTagged(Post::ECOSYSTEM_DATA, {}, networkOperation);
}

void UserAccount::requestEcosystemData()
{
    requestEcosystemData(NetworkOperation::NONE);
}

// Hands out the row pointers, not copies. The rows stay owned by this object and are replaced by
// rebuildEcosystemItems, so the list must be fetched again after ecosystemItemsListChanged.
QList<QObject*> UserAccount::ecosystemItemsList() const
{
    QList<QObject*> list;
    list.reserve(ecosystemItems.size());
    for (EcosystemListItem* item : ecosystemItems)
        list.append(item);
    return list;
}

// Shared by the first registration and the purchase-date change, so both describe a device in the
// same way. An invalid date is sent as an empty text.
Fields UserAccount::registrationFields(const QString& serialNumber, int deviceType,
                                       const QDateTime& purchaseDate) const
{
    return {{QStringLiteral("velda_uuid"), machineIdentifier()},
            {QStringLiteral("velda_country"), countryCode()},
            {QStringLiteral("replica_dsn"), serialNumber},
            {QStringLiteral("replica_date_of_purchase"), purchaseDate.toString(dateFormat)},
            {QStringLiteral("replica_dt"), QString::number(deviceType)}};
}

void UserAccount::requestEtuRegistration(QString serialNumber, int deviceType,
                                         QDateTime purchaseDate)
{
    sendTagged(Post::REPLICA_REGISTRATION, registrationFields(serialNumber, deviceType, purchaseDate),
               NetworkOperation::NONE);
}

// A date change is a repeated registration of the same serial number and type with the new date;
// only the tag differs. An unknown serial number, or a record whose type is -1, sends nothing and
// emits nothing.
void UserAccount::requestEtuPurchaseDateUpdate(QString serialNumber, QDateTime purchaseDate)
{
    for (const EcosystemEquipment& record : qAsConst(equipmentRecords)) {
        if (record.serialNumber != serialNumber)
            continue;
        if (record.deviceType != -1)
            sendTagged(Post::REPLICA_REGISTRATION,
                       registrationFields(serialNumber, record.deviceType, purchaseDate),
                       NetworkOperation::PURCHASE_DATE_UPDATE);
        return;
    }
}

void UserAccount::requestGearboxRegistration(QString etuSerialNumber, QString gearboxSerialNumber,
                                             QDateTime purchaseDate)
{
    sendTagged(Post::GEARBOX_REGISTRATION,
               {{QStringLiteral("replica_dsn"), etuSerialNumber},
                {QStringLiteral("gearbox_dsn"), gearboxSerialNumber},
                {QStringLiteral("gearbox_date_of_purchase"), purchaseDate.toString(dateFormat)}},
               NetworkOperation::NONE);
}

// The serial number may belong to a device or to its gearbox. Removing a device with a gearbox
// takes two requests, the gearbox first.
void UserAccount::requestItemRemove(QString serialNumber)
{
    const QString gearboxKey = QStringLiteral("remove_gearbox");
    for (const EcosystemEquipment& record : qAsConst(equipmentRecords)) {
        if (record.serialNumber == serialNumber) {
            // Tagged NONE so that its answer starts no refresh; the device removal that follows
            // carries ITEM_REMOVAL and brings the single refresh.
            if (record.gearboxPresent)
                sendTagged(Post::ECOSYSTEM_ITEM_REMOVE,
                           {{gearboxKey, QString::number(record.gearboxId)}},
                           NetworkOperation::NONE);
            sendTagged(Post::ECOSYSTEM_ITEM_REMOVE,
                       {{QStringLiteral("remove_replica"), QString::number(record.deviceId)}},
                       NetworkOperation::ITEM_REMOVAL);
            return;
        }
        // gearboxPresent is required as well, so a record without a gearbox never leads to a
        // request with its gearboxId.
        if (record.gearboxPresent && record.gearboxSerialNumber == serialNumber) {
            sendTagged(Post::ECOSYSTEM_ITEM_REMOVE, {{gearboxKey, QString::number(record.gearboxId)}},
                       NetworkOperation::ITEM_REMOVAL);
            return;
        }
    }
}

// All device serial numbers are searched before any gearbox one, so a device wins even if an
// earlier record has a gearbox with the same number.
QString UserAccount::getEcosystemItemType(QString serialNumber) const
{
    for (const EcosystemEquipment& record : qAsConst(equipmentRecords))
        if (record.serialNumber == serialNumber)
            return QStringLiteral("etu");
    for (const EcosystemEquipment& record : qAsConst(equipmentRecords))
        if (record.gearboxSerialNumber == serialNumber)
            return QStringLiteral("gearbox");
    return QStringLiteral("unknown");
}

// The two dates are found by the device's serial number, "assigned_to" by the gearbox's. For a
// gearbox on a type 2 device numbered 123 the latter gives "ORVIK V3 123". Any other pairing ends
// as an empty string.
QString UserAccount::getEcosystemItemPropertyString(QString serialNumber, QString property) const
{
    for (const EcosystemEquipment& record : qAsConst(equipmentRecords)) {
        if (record.serialNumber == serialNumber) {
            if (property == QLatin1String("device_warranty"))
                return displayDate(record.warrantyTime);
            if (property == QLatin1String("device_theoretical_purchase"))
                return displayDate(record.purchaseTime);
        } else if (record.gearboxSerialNumber == serialNumber
                   && property == QLatin1String("assigned_to")) {
            return modelName(record) + QLatin1Char(' ') + record.serialNumber;
        }
    }
    return QString();
}

// Only 201 counts as success, and it passes the same tag on to a refresh. A new registration is
// announced at once, while a date change is announced by onEcosystemDataAnswer after the refreshed
// records are in.
void UserAccount::onRegistrationOfEquipmentAnswer(NetworkOperation::Type networkOperation,
                                                  int httpCode)
{
    if (httpCode == 201) {
        requestEcosystemData(networkOperation);
        if (networkOperation == NetworkOperation::NONE)
            emit registerEcosystemItemSuccess();
    } else if (networkOperation == NetworkOperation::NONE) {
        emit registerEcosystemItemFailure(static_cast<short>(httpCode));
    } else {
        emit ecosystemUnexpectedError();
    }
}

// A tagged removal asks for a refresh even after a failure, so the list follows what the server
// still holds.
void UserAccount::onItemRemoveAnswer(NetworkOperation::Type networkOperation, int httpCode)
{
    if (httpCode != 201)
        emit ecosystemUnexpectedError();
    if (networkOperation == NetworkOperation::ITEM_REMOVAL)
        requestEcosystemData(NetworkOperation::ITEM_REMOVAL);
}

// Replaces the records as a whole, then lets the tag choose the signal that closes the chain begun
// by the request.
void UserAccount::onEcosystemDataAnswer(NetworkOperation::Type networkOperation,
                                        const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // A body that is not JSON, an empty one included, empties the register. A waiting date change
    // then ends in an error and a removal as finished.
    if (error.error != QJsonParseError::NoError) {
        equipmentRecords.clear();
        rebuildEcosystemItems();
        if (networkOperation == NetworkOperation::PURCHASE_DATE_UPDATE)
            emit ecosystemUnexpectedError();
        else if (networkOperation == NetworkOperation::ITEM_REMOVAL)
            emit unregisterEcosystemEquipmentFinished();
        return;
    }
    const QJsonObject object = document.object();
    const QJsonValue equipment = object.value(QStringLiteral("equipment"));
    // Valid JSON without an equipment array leaves the present records and rows as they are and
    // emits nothing.
    if (object.isEmpty() || !equipment.isArray())
        return;
    equipmentRecords.clear();
    const QJsonArray elements = equipment.toArray();
    for (const QJsonValue& element : elements)
        equipmentRecords.append(EcosystemEquipment::fromJson(element.toObject()));
    switch (networkOperation) {
    case NetworkOperation::NONE:
        rebuildEcosystemItems();
        break;
    // The rows hold names and serial numbers but no dates, so they are not rebuilt; the new dates
    // are read through getEcosystemItemPropertyString.
    case NetworkOperation::PURCHASE_DATE_UPDATE:
        emit updateEcosystemItemWarrantyDate();
        break;
    case NetworkOperation::ITEM_REMOVAL:
        // Rebuilt before the signal, so whoever hears that the removal finished already finds the
        // new list.
        rebuildEcosystemItems();
        emit unregisterEcosystemEquipmentFinished();
        break;
    default:
        break;
    }
}

// Makes one row per record, in record order. Call it after every change of equipmentRecords that
// alters names, serial numbers or the number of records.
void UserAccount::rebuildEcosystemItems()
{
    // QML still holds the old rows until it hears the change: they go once control returns to
    // the event loop, after the new list has been announced.
    for (EcosystemListItem* item : qAsConst(ecosystemItems))
        item->deleteLater();
    ecosystemItems.clear();
    for (const EcosystemEquipment& record : qAsConst(equipmentRecords)) {
        const bool gearbox = record.gearboxPresent;
        ecosystemItems.append(new EcosystemListItem(
            modelName(record), record.serialNumber,
            gearbox ? QStringLiteral("ILMO Gearbox") : QString(),
            gearbox ? record.gearboxSerialNumber : QString(), this));
    }
    emit ecosystemItemsListChanged();
}

// Does nothing when records and rows are already empty, which spares the pages a change signal
// without a change.
void UserAccount::onEquipmentSessionEnded()
{
    if (equipmentRecords.isEmpty() && ecosystemItems.isEmpty())
        return;
    equipmentRecords.clear();
    rebuildEcosystemItems();
}
