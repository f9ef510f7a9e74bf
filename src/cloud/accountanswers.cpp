/*
 * Turns the JSON answers to account requests into plain values. Each reader passes its bytes
 * through parse() and keeps no state, so they can be called in any order. Bytes that are not valid
 * JSON yield an unusable answer, an empty optional or false, depending on the reader.
 */
#include "accountanswers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

std::optional<QJsonDocument> parse(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document;
}

} // namespace

EmailCheckAnswer readEmailCheckAnswer(const QByteArray& data)
{
    EmailCheckAnswer answer;
    const std::optional<QJsonDocument> document = parse(data);
    if (!document)
        return answer;
    const QJsonObject object = document->object();
    // A JSON array gives an empty object here and fails this test too. "is_login" is not required
    // and reads as false when absent.
    for (const char* key : {"is_mail_occupied", "is_google", "is_facebook"})
        if (!object.contains(QLatin1String(key)))
            return answer;
    answer.usable = true;
    answer.occupied = object.value(QLatin1String("is_mail_occupied")).toBool();
    answer.google = object.value(QLatin1String("is_google")).toBool();
    answer.facebook = object.value(QLatin1String("is_facebook")).toBool();
    answer.login = object.value(QLatin1String("is_login")).toBool();
    return answer;
}

std::optional<bool> readNickAvailable(const QByteArray& data)
{
    const std::optional<QJsonDocument> document = parse(data);
    if (!document)
        return std::nullopt;
    const QJsonObject object = document->object();
    // A missing key is no answer, which differs from a nickname that is taken.
    if (!object.contains(QLatin1String("nick_available")))
        return std::nullopt;
    return object.value(QLatin1String("nick_available")).toBool();
}

bool readResetEmailSent(const QByteArray& data)
{
    const std::optional<QJsonDocument> document = parse(data);
    if (!document)
        return false;
    const QJsonObject object = document->object();
    // Both must be JSON true; a missing key or the string "true" counts as false.
    return object.value(QLatin1String("email_passed")).toBool(false)
           && object.value(QLatin1String("email_send")).toBool(false);
}

std::optional<QStringList> readAppliedEditKeys(const QByteArray& data)
{
    const std::optional<QJsonDocument> document = parse(data);
    // An empty array passes and gives an empty list, meaning that no key was applied.
    if (!document || !document->isArray())
        return std::nullopt;
    QStringList keys;
    // An element that is no string becomes an empty entry, so positions are kept.
    for (const QJsonValue& element : document->array())
        keys << element.toString();
    return keys;
}
