#pragma once

#include "cloudscript.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

// The cloud's producer data as the service keeps and sends it.

// One element of the answer's "oem" array: the producer's id, its logo as Base64 of the SVG
// file, and its replicas ({"id", "name"}).
QJsonObject producerElement(int id, const QByteArray& logoSvg,
                            const QList<QPair<int, QString>>& replicas);

// The answer to OEM_DATA: 200 with "server_send_time" and "oem", which holds the producers when
// the station's "oem_last_update_time" (none: 0) is older than the send time, and nothing when
// it has them all already.
CloudAnswer producerDataAnswer(const QJsonArray& producers, qint64 serverSendTime,
                               const QList<QPair<QString, QString>>& form);
