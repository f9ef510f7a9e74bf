/*
 * Builds the producer list as JSON and decides whether a station needs it. The list goes out whole
 * or empty, with no selection of single producers.
 */
#include "cloudproducerdata.h"
#include "cloudanswers.h"

#include <QJsonDocument>

namespace {

// Null means the key is absent, unlike an empty value. The pointer reaches into form and lasts no
// longer than it.
const QString* fieldOf(const QList<QPair<QString, QString>>& form, const QString& key)
{
    for (const auto& pair : form) {
        if (pair.first == key)
            return &pair.second;
    }
    return nullptr;
}

} // namespace

QJsonObject producerElement(int id, const QByteArray& logoSvg,
                            const QList<QPair<int, QString>>& replicas)
{
    QJsonArray list;
    for (const auto& [replicaId, name] : replicas)
        list.append(QJsonObject{{QStringLiteral("id"), replicaId}, {QStringLiteral("name"), name}});
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("image_data"), QString::fromLatin1(logoSvg.toBase64())},
                       {QStringLiteral("replicas"), list}};
}

CloudAnswer producerDataAnswer(const QJsonArray& producers, qint64 serverSendTime,
                               const QList<QPair<QString, QString>>& form)
{
    // A request without a (readable) last update time has nothing yet.
    const QString* lastUpdate = fieldOf(form, QStringLiteral("oem_last_update_time"));
    // Unreadable text converts to 0, the same as no field.
    const qint64 since = lastUpdate ? lastUpdate->toLongLong() : 0;
    // With a send time of 1000, a station at 999 gets every producer and one at 1000 gets none.
    const QJsonObject object{
        {QStringLiteral("server_send_time"), double(serverSendTime)},
        {QStringLiteral("oem"), since < serverSendTime ? producers : QJsonArray()}};
    return jsonAnswer(200, object);
}
