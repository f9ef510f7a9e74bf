#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class QSslSocket;
class QTimer;

// One HTTP request as read from a connection.
struct CloudHttpRequest
{
    QByteArray method;
    QByteArray target; // the request line's target: path and query
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool keepAlive = true;
};

// One accepted TLS connection of the stand-in: reads HTTP/1.1 requests one after another
// (Content-Length bodies) and writes the answers the server gives, or plays a cut.
class CloudConnection : public QObject
{
    Q_OBJECT
public:
    CloudConnection(QSslSocket* socket, int number, bool untrusted, QObject* parent);
    ~CloudConnection() override;

    int number() const { return id; }
    bool isUntrusted() const { return untrustedCertificate; }
    QString localHost() const;
    // The request waiting for its answer (valid between requestRead and the answer).
    const CloudHttpRequest& request() const { return current; }
    bool isAnswering() const { return answering; }

    // Writes the answer now, or after delayMs (the connection stays busy meanwhile).
    void answer(int status, const QList<QPair<QByteArray, QByteArray>>& headers,
                const QByteArray& body, int delayMs = 0);
    // Writes the status line, the headers (with the full Content-Length) and half the body,
    // then closes the connection.
    void answerCut(int status, const QList<QPair<QByteArray, QByteArray>>& headers,
                   const QByteArray& body);
    // Closes at once, without a byte of answer.
    void cut();
    // Never answers; the connection stays open until the client or the server closes it.
    void hang();
    void close();

signals:
    void requestRead(CloudConnection* connection);
    void answered(CloudConnection* connection, int status);
    void gone(CloudConnection* connection);

private:
    void onReadyRead();
    void parse();
    QByteArray encode(int status, const QList<QPair<QByteArray, QByteArray>>& headers,
                      const QByteArray& body) const;
    void afterWrite(int status);
    void announceGone();

    QSslSocket* socket;
    int id;
    bool untrustedCertificate;
    QByteArray buffer;
    CloudHttpRequest current;
    bool answering = false;
    bool hanging = false;
    bool closing = false;
    bool goneAnnounced = false;
    QTimer* delay = nullptr;
};

// "OK", "Moved Permanently", ... for a status code.
QByteArray httpReason(int status);
