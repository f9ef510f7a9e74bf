/*
 * Frames, checks and unpacks the messages exchanged with the simulator. Two tables, one for each
 * direction, list the fields of every op, and checkBleSimMessage() runs checkField() over the
 * fields of the op it finds. The decoder buffers the incoming stream, cuts it at the length
 * prefixes and queues only messages that pass this check. Its first failure is final, and later
 * bytes are refused.
 */
#include "blesimmessage.h"

#include <QBluetoothUuid>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>

namespace {

// The kinds of field a message can have. A new kind needs its own case in checkField(), or every
// message using it is rejected.
enum class Field { Text, Number, Flag, Data, Uuid, UuidList, CharacteristicList };

struct FieldSpec
{
    const char* name;
    Field type;
};

using Schema = QHash<QString, QList<FieldSpec>>;

// Every field listed for an op is required: a missing one reads as an undefined value, which fails
// each type test. Fields that are not listed are not looked at.
const Schema& requests()
{
    static const Schema schema{
        {"scan", {}},
        {"stop_scan", {}},
        {"connect", {{"address", Field::Text}}},
        {"disconnect", {}},
        {"discover_services", {}},
        {"discover_details", {{"service", Field::Uuid}}},
        {"read", {{"service", Field::Uuid}, {"index", Field::Number}}},
        {"write",
         {{"service", Field::Uuid}, {"index", Field::Number}, {"data", Field::Data},
          {"response", Field::Flag}}},
        {"write_cccd", {{"service", Field::Uuid}, {"index", Field::Number}, {"data", Field::Data}}},
    };
    return schema;
}

// A "service" field marks an event for one service object, and the controller routes by it. The
// "service" event itself therefore carries its UUID under "uuid".
const Schema& events()
{
    static const Schema schema{
        {"device", {{"address", Field::Text}, {"name", Field::Text}, {"uuids", Field::UuidList}}},
        {"scan_finished", {}},
        {"scan_error", {{"code", Field::Number}}},
        {"connected", {}},
        {"disconnected", {}},
        {"error", {{"code", Field::Number}, {"text", Field::Text}}},
        {"service", {{"uuid", Field::Uuid}, {"null", Field::Flag}}},
        {"discovery_finished", {}},
        {"details", {{"service", Field::Uuid}, {"characteristics", Field::CharacteristicList}}},
        {"service_error", {{"service", Field::Uuid}, {"code", Field::Number}}},
        {"changed", {{"service", Field::Uuid}, {"index", Field::Number}, {"data", Field::Data}}},
        {"read_value", {{"service", Field::Uuid}, {"index", Field::Number}, {"data", Field::Data}}},
        {"written", {{"service", Field::Uuid}, {"index", Field::Number}, {"data", Field::Data}}},
    };
    return schema;
}

bool isUuid(const QJsonValue& value)
{
    if (!value.isString() || value.toString().size() > bleSimMaxTextLength)
        return false;
    // Text that does not parse gives a null UUID, so this one test rejects both malformed text and
    // the null UUID itself.
    return !QBluetoothUuid(value.toString()).isNull();
}

bool isNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // The range is tested first because converting a double that does not fit an int is undefined.
    // The comparison then rejects fractions: 2.5 becomes 2, which differs from 2.5.
    return number >= 0 && number <= 65535 && number == double(int(number));
}

QString checkField(const QJsonValue& value, Field type)
{
    switch (type) {
    case Field::Text:
        if (!value.isString() || value.toString().size() > bleSimMaxTextLength)
            return QStringLiteral("a text of at most %1 characters").arg(bleSimMaxTextLength);
        return QString();
    case Field::Number:
        return isNumber(value) ? QString() : QStringLiteral("a whole number from 0 to 65535");
    case Field::Flag:
        return value.isBool() ? QString() : QStringLiteral("true or false");
    case Field::Data: {
        const QString text = value.toString();
        // Base64 turns each group of three bytes into four characters, and the + 2 rounds up to
        // whole groups: (4096 + 2) / 3 * 4 = 5464 characters. Testing the length first avoids
        // decoding oversized text.
        if (!value.isString() || text.size() > (bleSimMaxDataBytes + 2) / 3 * 4)
            return QStringLiteral("Base64 of at most %1 bytes").arg(bleSimMaxDataBytes);
        const auto decoded = QByteArray::fromBase64Encoding(
            text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        return decoded ? QString() : QStringLiteral("valid Base64");
    }
    case Field::Uuid:
        return isUuid(value) ? QString() : QStringLiteral("a UUID");
    case Field::UuidList: {
        // toArray() gives an empty list for a value of another type, so isArray() must be tested
        // as well.
        const QJsonArray list = value.toArray();
        if (!value.isArray() || list.size() > bleSimMaxListEntries)
            return QStringLiteral("a list of at most %1 UUIDs").arg(bleSimMaxListEntries);
        for (const QJsonValue& entry : list)
            if (!isUuid(entry))
                return QStringLiteral("a list of UUIDs");
        return QString();
    }
    case Field::CharacteristicList: {
        const QJsonArray list = value.toArray();
        if (!value.isArray() || list.size() > bleSimMaxListEntries)
            return QStringLiteral("a list of at most %1 characteristics").arg(bleSimMaxListEntries);
        for (const QJsonValue& entry : list) {
            const QJsonObject c = entry.toObject();
            if (!entry.isObject() || !isUuid(c.value("uuid")) || !c.value("valid").isBool()
                || !isNumber(c.value("properties")) || !c.value("cccd").isBool())
                return QStringLiteral("characteristics with uuid, valid, properties and cccd");
        }
        return QString();
    }
    }
    return QStringLiteral("a known field");
}

} // namespace

QByteArray encodeBleSimMessage(const QJsonObject& message)
{
    const QByteArray body = QJsonDocument(message).toJson(QJsonDocument::Compact);
    // The prefix counts the bytes of the body without itself: {"op":"scan"} has 13 bytes, so its
    // frame starts with 00 00 00 0D and is 17 bytes long.
    QByteArray frame(4, '\0');
    qToBigEndian(quint32(body.size()), frame.data());
    return frame + body;
}

QString checkBleSimMessage(const QJsonObject& message, BleSimDirection direction)
{
    const Schema& schema = direction == BleSimDirection::ToSimulator ? requests() : events();
    const QString op = message.value("op").toString();
    const auto spec = schema.constFind(op);
    // A missing "op" reads as an empty string and ends here as well. The quoted name is cut to 40
    // characters to keep the error text short.
    if (spec == schema.constEnd())
        return QStringLiteral("unknown message \"%1\"").arg(op.left(40));
    for (const FieldSpec& field : *spec) {
        const QString why = checkField(message.value(field.name), field.type);
        if (!why.isEmpty())
            return QStringLiteral("%1: %2 must be %3").arg(op, field.name, why);
    }
    return QString();
}

QByteArray bleSimData(const QJsonObject& message, const QString& field)
{
    // This decoding skips invalid characters without complaint, so it relies on the strict
    // decoding already done in checkField().
    return QByteArray::fromBase64(message.value(field).toString().toLatin1());
}

bool BleSimMessageDecoder::feed(const QByteArray& bytes)
{
    if (!error.isEmpty())
        return false;
    pending.append(bytes);
    // One call may complete several messages or none; an incomplete rest stays in pending for the
    // next call.
    while (pending.size() >= 4) {
        const quint32 length = qFromBigEndian<quint32>(pending.constData());
        // Tested before the body has arrived, so a length of 65537 is refused after four bytes
        // instead of being buffered. The bound also keeps the int conversions below in range.
        if (length == 0 || length > quint32(bleSimMaxMessageBytes))
            return fail(QStringLiteral("message length %1 out of bounds").arg(length));
        if (pending.size() < int(4 + length))
            break;
        QJsonParseError parse;
        const QJsonDocument document = QJsonDocument::fromJson(pending.mid(4, int(length)), &parse);
        pending.remove(0, int(4 + length));
        if (parse.error != QJsonParseError::NoError || !document.isObject())
            return fail(QStringLiteral("message is not a JSON object"));
        const QString why = checkBleSimMessage(document.object(), direction);
        if (!why.isEmpty())
            return fail(why);
        // Messages queued before a failure stay available through takeMessages(), even when this
        // call returns false.
        messages.append(document.object());
    }
    return true;
}

QList<QJsonObject> BleSimMessageDecoder::takeMessages()
{
    QList<QJsonObject> taken;
    taken.swap(messages);
    return taken;
}

bool BleSimMessageDecoder::fail(const QString& why)
{
    error = why;
    pending.clear();
    return false;
}
