/*
 * Builds a signed form POST, sends it and turns the reply into a plain value that a test can
 * compare. Control runs from request(), which fixes the TLS and redirect settings, through send(),
 * which adds the headers and starts the transfer, to wait(), which runs an event loop until the
 * answer is in. wait() also schedules the reply for deletion, so a reply goes through it once and
 * its pointer is not used afterwards.
 */
#pragma once

// A plain HTTPS client for the stand-in's tests: one QNetworkAccessManager that trusts only
// the given CA, sends form POSTs signed like the station's and waits for each answer.
#include "cloudserver.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QUrlQuery>

struct CloudReplyResult
{
    bool finished = false;
    int status = -1; // -1: no HTTP status
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QByteArray location;
    // Counted from the call of wait(), not from send().
    qint64 elapsedMs = 0;
    // Recorded but not ignored: an untrusted certificate still fails the request.
    QList<QSslError> sslErrors;
};

class CloudSimClient
{
public:
    explicit CloudSimClient(const QList<QSslCertificate>& trusted) : ca(trusted) {}

    // The form as the station encodes a body: fully encoded pairs, '+' as "%2B".
    static QByteArray encodeForm(const QList<QPair<QString, QString>>& form)
    {
        QUrlQuery query;
        query.setQueryItems(form);
        // QUrlQuery leaves '+' as it is, and a form decoder would read it as a space. Spaces are
        // already "%20" here, so a '+' still present is a literal one: "a+b" becomes "a%2Bb".
        return query.toString(QUrl::FullyEncoded).replace(QLatin1String("+"), QLatin1String("%2B")).toUtf8();
    }

    QNetworkRequest request(const QUrl& url) const
    {
        QNetworkRequest request(url);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(ca);
        request.setSslConfiguration(tls);
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QStringLiteral("application/x-www-form-urlencoded"));
        // A redirect comes back as its own 3xx answer; if it were followed, wait() would report
        // the target's status and lose Location.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        return request;
    }

    // Sends a POST signed for server (signature = the header's value; empty: computed).
    QNetworkReply* send(CloudServer& server, const QUrl& url,
                        const QList<QPair<QString, QString>>& form,
                        const QByteArray& bearer = QByteArray(), int timeoutMs = 8000,
                        const QByteArray& signature = QByteArray())
    {
        return send(server.config(), url, form, bearer, timeoutMs, signature);
    }

    QNetworkReply* send(const CloudSimConfig& config, const QUrl& url,
                        const QList<QPair<QString, QString>>& form,
                        const QByteArray& bearer = QByteArray(), int timeoutMs = 8000,
                        const QByteArray& signature = QByteArray())
    {
        QNetworkRequest made = request(url);
        // The signature is computed from the pairs, not from the encoded body. Passing one
        // explicitly lets a test send a wrong signature; an empty one cannot be sent, since empty
        // means computed.
        made.setRawHeader(config.signatureHeader.toLatin1(),
                          signature.isEmpty() ? config.signatureOf(form) : signature);
        made.setRawHeader("User-Agent", "Nortak Control Station");
        made.setRawHeader("VERSION", "3");
        if (!bearer.isEmpty())
            made.setRawHeader("Authorization", "Bearer " + bearer);
        // Aborts a stalled transfer. The default of 8 s is below wait()'s 15 s, so a silent server
        // shows up as a finished reply with an error.
        made.setTransferTimeout(timeoutMs);
        return manager.post(made, encodeForm(form));
    }

    static CloudReplyResult wait(QNetworkReply* reply, int limitMs = 15000)
    {
        CloudReplyResult result;
        QElapsedTimer clock;
        clock.start();
        QObject::connect(reply, &QNetworkReply::sslErrors, reply,
                         [&result](const QList<QSslError>& errors) { result.sslErrors = errors; });
        QSignalSpy done(reply, &QNetworkReply::finished);
        // finished() is not emitted again for a reply that is already done, so waiting for it then
        // would use up the whole limit.
        if (!reply->isFinished())
            done.wait(limitMs);
        result.finished = reply->isFinished();
        result.elapsedMs = clock.elapsed();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        result.status = status.isValid() ? status.toInt() : -1;
        result.error = reply->error();
        if (reply->isOpen())
            result.body = reply->readAll();
        result.location = reply->rawHeader("Location");
        reply->deleteLater();
        return result;
    }

    CloudReplyResult post(CloudServer& server, const QString& kind,
                          const QList<QPair<QString, QString>>& form = {},
                          const QByteArray& bearer = QByteArray(), int timeoutMs = 8000)
    {
        return wait(send(server, server.urlOf(kind), form, bearer, timeoutMs));
    }

    QNetworkAccessManager manager;

private:
    QList<QSslCertificate> ca;
};
