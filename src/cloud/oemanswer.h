#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// One replica of a producer, as the cloud names it.
struct OemReplica
{
    qint64 id = 0;
    QString name;
};

// One producer of a producer-data answer: its id, its logo (the SVG file's bytes) and the
// names of its replicas.
struct OemProducent
{
    qint64 id = 0;
    QByteArray logoSvg;
    QVector<OemReplica> replicas;
};

// The cloud's producer-data answer: the send time and the producers it delivers.
struct OemAnswer
{
    qint64 serverSendTime = 0;
    QVector<OemProducent> producents;
};

// Reads a producer-data answer body: false (answer left untouched) when it is no JSON object,
// is empty, lacks "oem" or "server_send_time", or its "oem" is not an array. A producer element
// that is not an object with "replicas" (an array), "id" and "image_data" is skipped whole; a
// replica without "id" or "name" is skipped. Numbers are read as 64-bit integers.
bool readOemAnswer(const QByteArray& body, OemAnswer* answer);

// The producer, replica and regional lock a unit's firmware-information answer gives; -1 for
// each value it does not give.
struct OemDeviceValues
{
    int producentId = -1;
    int replicaId = -1;
    int regionalLock = -1;
};

// Reads "oem" ("customer_id" and "replica_id", both or neither) and "regional_lock" (null counts
// as absent) of a firmware-information answer; false for a body that is not JSON.
bool readOemDeviceValues(const QByteArray& body, OemDeviceValues* values);
