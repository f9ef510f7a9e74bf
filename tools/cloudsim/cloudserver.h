#pragma once

#include "cloudaccount.h"
#include "cloudservice.h"
#include "cloudrequestlog.h"
#include "cloudscript.h"
#include "cloudsimconfig.h"
#include "testcertificates.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QSet>
#include <QTcpServer>
#include <QUrl>

#include <memory>

class CloudConnection;

// The stand-in for the maker's cloud service: an HTTPS server on a loopback address that
// answers every request kind with a realistic default, checks each request's signature, logs
// every request and plays the scripted faults. It lives on the thread that creates it.
//
//     CloudServer server;                              // makes its own test CA
//     QVERIFY(server.start());                         // 127.0.0.1, a free port
//     server.baseAddress();  // "https://127.0.0.1:PORT/api" (+ config().accountPrefix ...)
//     server.caPem();        // trust this (QSslConfiguration::addCaCertificates), nothing else
//     server.writeStationConfig(dir + "/velda.conf"); // [cloud] and [cloud_endpoints]
//     server.script().fail("LOGIN", CloudFailureMode::Status500);          // next LOGIN
//     server.script().fail("FEEDBACK", CloudFailureMode::Slow, 2).delayMs = 500; // 2nd one
//     server.script().answer("EMAIL_CHECK", 200, R"({"is_mail_occupied":true, ...})");
//     QTRY_COMPARE(server.log().count("LOGIN"), 1);
//     server.log().requests("LOGIN").first().formValue("email");
//     server.log().maxOpenAtOnce() == 1;               // never two requests open at once
//
//     CloudServer other(server.certificates());        // the same CA, for redirects
//     other.start(QHostAddress("127.0.0.2"), 0);
//     server.setOtherHost(other.origin());             // target of RedirectOtherHost
//
// Requests are routed by the last segment of the path (config().endpoints); a path that names
// no kind is answered 404. A request whose signature header is missing or wrong is answered
// 403 (setRejectBadSignatures(false) answers it normally; the log tells either way).
class CloudServer : public QTcpServer
{
    Q_OBJECT
public:
    // With certificates of its own (made by start()) or shared with another server.
    explicit CloudServer(QObject* parent = nullptr);
    explicit CloudServer(std::shared_ptr<TestCertificates> certificates,
                         QObject* parent = nullptr);
    ~CloudServer() override;

    // Listens on address (any 127.x.y.z; port 0 picks a free one). False when the address is
    // not a loopback address, the certificates could not be made, or listening fails.
    bool start(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost),
               quint16 port = 0);
    QString errorText() const { return error; }

    std::shared_ptr<TestCertificates> certificates() const { return certs; }
    QByteArray caPem() const { return certs ? certs->caPem() : QByteArray(); }
    QString caPath() const { return certs ? certs->caPath() : QString(); }

    // "https://127.0.0.1:PORT" (no trailing '/').
    QString origin() const;
    // origin() + config().basePath: the station's baseAddress.
    QString baseAddress() const;
    // The full URL of a kind's endpoint ("LOGIN" -> https://127.0.0.1:PORT/api/account/login).
    QUrl urlOf(const QString& kind) const;

    CloudSimConfig& config() { return settings; }
    const CloudSimConfig& config() const { return settings; }
    void setConfig(const CloudSimConfig& config) { settings = config; }
    bool writeStationConfig(const QString& path) const;

    // What the service holds (account, register, catalogues, messages) and answers from.
    CloudService& service() { return cloud; }
    CloudAccount& account() { return cloud.account(); }
    // Makes every token issued so far expired: a later ACCOUNT_EDIT or FEEDBACK that carries
    // one is answered 410 (the next LOGIN issues a valid one).
    void expireIssuedTokens() { cloud.expireIssuedTokens(); }
    QList<QByteArray> issuedTokens() const { return cloud.issuedTokens(); }

    CloudScript& script() { return rules; }
    CloudRequestLog& log() { return requests; }

    // Target of RedirectOtherHost ("https://127.0.0.2:PORT"); empty: this server's origin with
    // the host 127.0.0.2.
    void setOtherHost(const QString& origin) { otherOrigin = origin; }
    void setRejectBadSignatures(bool reject) { rejectBadSignatures = reject; }
    // Milliseconds since construction (the clock of the log).
    qint64 elapsedMs() const { return clock.elapsed(); }
    // Requests received and not yet answered, closed or dropped.
    int openRequests() const { return open.size(); }
    // Closes every connection (hanging ones included).
    void closeAllConnections();

    // Expected signature of a decoded form under this server's secret (lower-case hex).
    QByteArray signatureOf(const QList<QPair<QString, QString>>& form) const;

signals:
    // Emitted when a request has been read and logged (before it is answered); index is the
    // run-wide index (CloudRequestLog::find).
    void requestReceived(int index);
    // Emitted when the answer of a logged request has been written (or the request dropped).
    void requestFinished(int index);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    friend class CloudConnection;
    void onRequestRead(CloudConnection* connection);
    void onAnswered(CloudConnection* connection, int status);
    void onConnectionGone(CloudConnection* connection);
    void respond(CloudConnection* connection, int index, const QString& kind,
                 const std::optional<CloudRule>& rule, const CloudRequestRecord& record);
    void finish(int index, int status);
    QByteArray locationFor(const CloudRule& rule, const CloudRequestRecord& record) const;

    std::shared_ptr<TestCertificates> certs;
    QString error;
    CloudSimConfig settings;
    CloudService cloud;
    CloudScript rules;
    CloudRequestLog requests;
    QString otherOrigin;
    bool rejectBadSignatures = true;
    QElapsedTimer clock;
    QSet<int> open;
    QList<CloudConnection*> connections;
    int connectionCount = 0;
    QHash<CloudConnection*, int> inFlight; // connection -> index of its request
};
