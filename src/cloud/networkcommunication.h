#pragma once

#include "post.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class CredentialStore;
class QNetworkAccessManager;
class QNetworkReply;

// The HTTPS client of the cloud service: turns one Post into a signed, form-encoded POST and
// hands the reply back. Lives on the network thread for the whole run and is reached only
// through queued signals of the request queue.
//
// Every request arrives with the number the queue gave it, and its reply goes back with that
// number, so that the queue takes only the reply of the request it has in flight. A redirect
// is followed (by the queue sending the same request again) at most maxRedirects times per
// request; a form that carries a password or a Google token is never sent to another host.
// At construction the stored bearer token is read when the settings say a session is open;
// requests that arrive before that read has answered wait for it.
class NetworkCommunication : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxRedirects = 5;

    // The base address comes from the installed cloud configuration; the bearer token of an
    // open session from credentials (which must outlive this object; none: no stored token).
    explicit NetworkCommunication(CredentialStore* credentials = nullptr,
                                  QObject* parent = nullptr);
    ~NetworkCommunication() override;

signals:
    // One per finished reply. resend: the reply is a redirect that is followed, so the same
    // request is to be sent again (to the host the redirect named, or to the configured base).
    void postResponseReceived(QUrl url, int httpCode, QByteArray data, quint64 requestNumber,
                              bool resend);

public slots:
    void onPostSend(Post post, quint64 requestNumber);
    void onUserLogout();
    void handleReply(QNetworkReply* reply);

private:
    // What is kept of a request until its reply: its number, the sign-in generation it was
    // handed on in, and whether its form carries a credential.
    struct SentRequest
    {
        quint64 number = 0;
        quint64 generation = 0;
        bool carriesCredentials = false;
    };
    struct WaitingPost
    {
        Post post;
        SentRequest request;
    };

    void send(const Post& post, const SentRequest& request);
    void failWithoutSending(const Post& post, quint64 requestNumber);
    void onStoredToken(quint64 generation, bool found, const QString& token);
    void sendWaiting();
    // Decides whether a redirect answering the request in flight is followed, and where the
    // request then goes.
    bool followRedirect(QNetworkReply* reply, const SentRequest& request);
    QUrl requestUrl(const Post& post, bool toRedirectHost) const;

    QString baseAddress;
    QString bearerToken;
    // The host (and port, when the redirect named one) that the next sending of the request
    // redirectNumber goes to; empty: the configured base.
    QString redirectHost;
    int redirectPort = -1;
    QNetworkAccessManager* accessManager;

    quint64 redirectNumber = 0;
    int redirectCount = 0;
    quint64 lastSentNumber = 0;
    // Raised by every logout: a sign-in answer or a stored token of an older generation no
    // longer sets the bearer token.
    quint64 signInGeneration = 0;
    bool tokenPending = false;
    QList<WaitingPost> waiting;
    QHash<QNetworkReply*, SentRequest> inFlight;
};
