#pragma once

#include "cloudfailuremode.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

// One request as the stand-in received it, and how it was answered.
struct CloudRequestRecord
{
    int index = 0;        // 0, 1, 2, ... in arrival order over the whole run
    int connection = 0;   // which TLS connection carried it (1, 2, ... in accept order)
    QString serverHost;   // the address that took it ("127.0.0.1")
    QString method;       // "POST"
    QUrl url;             // https://host:port/path as requested (Host header)
    QString path;         // the request target's path
    QString kind;         // the kind name picked by the last path segment, or empty
    QList<QPair<QByteArray, QByteArray>> headers; // in the order sent, names as sent
    QByteArray body;      // raw
    QList<QPair<QString, QString>> form; // the body decoded (application/x-www-form-urlencoded)
    QString bearerToken;  // from "Authorization: Bearer ...", or empty
    bool hasAuthorization = false;
    QByteArray signature; // the signature header's value as sent
    bool signatureValid = false;
    int openAtArrival = 0; // other requests received and not yet answered when it arrived
    qint64 receivedMs = 0; // on the server's clock
    qint64 answeredMs = -1; // when its answer was written (-1: never, e.g. hang or cut)
    int status = -1;        // the status sent, -1 when none
    CloudFailureMode::Value fault = CloudFailureMode::None;

    QByteArray header(const QByteArray& name) const; // case-insensitive, first one
    QString formValue(const QString& key) const;     // first one
    bool hasFormKey(const QString& key) const;
};

// The requests of a run, in arrival order. Indexes count every request of the run; clear()
// drops the entries so far (later ones go on counting).
class CloudRequestLog
{
public:
    // Appends record with the next index (set into it); returns that index.
    int append(CloudRequestRecord record);
    // The entry of a run-wide index, if it is still in the log.
    CloudRequestRecord* find(int index);
    void clear();
    const QList<CloudRequestRecord>& entries() const { return list; }
    int size() const { return list.size(); }

    // Requests of kind (all for an empty kind).
    QList<CloudRequestRecord> requests(const QString& kind = QString()) const;
    int count(const QString& kind) const { return requests(kind).size(); }
    // The kind names in arrival order.
    QStringList kinds() const;
    // The most requests that were open (received, not yet answered or dropped) at one time;
    // above 1 means two requests were in flight together.
    int maxOpenAtOnce() const { return maxOpen; }
    void noteOpen(int open);

private:
    QList<CloudRequestRecord> list;
    int dropped = 0; // entries cleared: the index of list.first()
    int maxOpen = 0;
};
