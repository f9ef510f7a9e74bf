/*
 * Turns two kinds of JSON answer bodies into plain structs. Both readers fill a local struct and
 * copy it to the caller's at the very end, so a rejected body leaves the caller's values as they
 * were. The producer-data reader rejects a body whose outer shape is wrong but merely drops
 * malformed elements inside it, while the device-values reader accepts any valid JSON and leaves
 * what is missing at -1.
 */
#include "oemanswer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

// A JSON number as a 64-bit integer (a double holds every integer the cloud sends exactly);
// anything else is 0.
qint64 integerOf(const QJsonValue& value)
{
    return value.isDouble() ? qint64(value.toDouble()) : 0;
}

QString textOf(const QJsonValue& value)
{
    // A name sent as a number is still taken: 12 becomes "12".
    return value.isString() ? value.toString() : value.toVariant().toString();
}

bool readProducent(const QJsonValue& element, OemProducent* producent)
{
    if (!element.isObject())
        return false;
    const QJsonObject object = element.toObject();
    if (!object.contains(QLatin1String("replicas")) || !object.contains(QLatin1String("id")) ||
        !object.contains(QLatin1String("image_data")))
        return false;
    const QJsonValue replicas = object.value(QLatin1String("replicas"));
    if (!replicas.isArray())
        return false;
    producent->id = integerOf(object.value(QLatin1String("id")));
    // The logo travels as Base64 text. A value that is not a string gives an empty logo and does
    // not reject the producer.
    producent->logoSvg =
        QByteArray::fromBase64(object.value(QLatin1String("image_data")).toString().toLatin1());
    for (const QJsonValue& entry : replicas.toArray()) {
        // An entry that is not an object becomes an empty object here, so the test below skips it
        // as well.
        const QJsonObject replica = entry.toObject();
        if (!replica.contains(QLatin1String("id")) || !replica.contains(QLatin1String("name")))
            continue;
        producent->replicas.append(
            {integerOf(replica.value(QLatin1String("id"))), textOf(replica.value(QLatin1String("name")))});
    }
    return true;
}

} // namespace

bool readOemAnswer(const QByteArray& body, OemAnswer* answer)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    if (object.isEmpty() || !object.contains(QLatin1String("oem")) ||
        !object.contains(QLatin1String("server_send_time")))
        return false;
    const QJsonValue producents = object.value(QLatin1String("oem"));
    if (!producents.isArray())
        return false;
    OemAnswer read;
    read.serverSendTime = integerOf(object.value(QLatin1String("server_send_time")));
    for (const QJsonValue& element : producents.toArray()) {
        // A fresh struct for each element, because readProducent() appends to its replica list. A
        // malformed element costs just itself: of three elements with one malformed, two are kept
        // and the answer still counts as read.
        OemProducent producent;
        if (readProducent(element, &producent))
            read.producents.append(producent);
    }
    *answer = read;
    return true;
}

bool readOemDeviceValues(const QByteArray& body, OemDeviceValues* values)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // Just the syntax is tested: a body such as [] gives an empty object below, so all three
    // values stay -1 and the result is true.
    if (error.error != QJsonParseError::NoError)
        return false;
    const QJsonObject object = document.object();
    OemDeviceValues read;
    const QJsonObject oem = object.value(QLatin1String("oem")).toObject();
    // A missing "oem", or one that is no object, reads as an empty object. With "customer_id" 7
    // but no "replica_id", both ids stay -1.
    if (object.contains(QLatin1String("oem")) && oem.contains(QLatin1String("customer_id")) &&
        oem.contains(QLatin1String("replica_id"))) {
        read.producentId = oem.value(QLatin1String("customer_id")).toInt();
        read.replicaId = oem.value(QLatin1String("replica_id")).toInt();
    }
    // The lock goes onto the unit as it is read: a value that is no number (a text, a truth
    // value) is no lock the cloud gave, not an unlocked one.
    const QJsonValue lock = object.value(QLatin1String("regional_lock"));
    if (lock.isDouble())
        read.regionalLock = lock.toInt();
    *values = read;
    return true;
}
