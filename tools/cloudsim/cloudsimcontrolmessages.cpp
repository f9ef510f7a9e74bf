/*
 * Fills and empties the statement and producer lists that the server's service holds as JSON
 * arrays, where repeated adds pile up until the matching clear puts empty arrays in their place.
 */
#include "cloudsimcontrol.h"

#include "cloudproducerdata.h"
#include "cloudserver.h"

bool CloudSimControl::addStatement(const QString& key, int id, const QString& title,
                                   const QString& content, double timestamp, int priority)
{
    CloudService& service = server.service();
    QJsonArray* array = nullptr;
    if (key == QLatin1String("statements_velda"))
        array = &service.veldaStatements;
    else if (key == QLatin1String("statements_user"))
        array = &service.userStatements;
    else if (key == QLatin1String("statements_sn"))
        array = &service.deviceStatements;
    // An unknown key leaves all three lists untouched and is reported with false.
    if (!array)
        return false;
    // The cast drops a fraction of the timestamp: 12.9 goes in as 12.
    array->append(CloudService::statement(id, title, content, qint64(timestamp), priority));
    return true;
}

void CloudSimControl::clearStatements()
{
    CloudService& service = server.service();
    service.veldaStatements = QJsonArray();
    service.userStatements = QJsonArray();
    service.deviceStatements = QJsonArray();
}

void CloudSimControl::addProducer(int id, const QString& logoSvg, const QVariantList& replicas)
{
    QList<QPair<int, QString>> list;
    for (const QVariant& replica : replicas) {
        // A replica without an id gets 0 and one without a name an empty string; neither is
        // skipped.
        const QVariantMap fields = replica.toMap();
        list.append({fields.value(QStringLiteral("id")).toInt(),
                     fields.value(QStringLiteral("name")).toString()});
    }
    server.service().producers.append(producerElement(id, logoSvg.toUtf8(), list));
}

void CloudSimControl::clearProducers()
{
    server.service().producers = QJsonArray();
}

void CloudSimControl::setServerSendTime(double seconds)
{
    server.service().serverSendTime = qint64(seconds);
}
