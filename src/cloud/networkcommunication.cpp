#include "networkcommunication.h"

#include "applicationidentity.h"
#include "cloudconfiguration.h"
#include "credentialstore.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSettings>

namespace {

const QString tokenKey = QStringLiteral("Account/Key");

// The form keys whose values are credentials; a form with one of them never leaves for a host
// other than the configured one.
bool carriesCredentials(const Post& post)
{
    for (const char* key : {"pswd", "old_pswd", "google_token"})
        if (post.query.hasQueryItem(QLatin1String(key)))
            return true;
    return false;
}

bool isRedirectCode(int code)
{
    return code == 301 || code == 302 || code == 307 || code == 308;
}

// The HTTP status, or -1 when no complete HTTP answer came: no connection, a TLS failure, the
// transfer time-out, or a connection cut before the answer was whole.
int replyCode(QNetworkReply* reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return -1;
    const QNetworkReply::NetworkError error = reply->error();
    // Connection and proxy failures lie below the content errors; a broken answer is a
    // protocol failure.
    const bool transportFailed = (error >= QNetworkReply::ConnectionRefusedError &&
                                  error < QNetworkReply::ContentAccessDenied) ||
                                 error == QNetworkReply::ProtocolFailure;
    return transportFailed ? -1 : status.toInt();
}

QString sessionLanguage()
{
    const QSettings settings(organizationName(), applicationName());
    return settings.value(QStringLiteral("General/Language"), QStringLiteral("en")).toString();
}

} // namespace

NetworkCommunication::NetworkCommunication(CredentialStore* credentials, QObject* parent)
    : QObject(parent), baseAddress(CloudConfiguration::installed().baseAddress()),
      accessManager(new QNetworkAccessManager(this))
{
    connect(accessManager, &QNetworkAccessManager::finished, this,
            &NetworkCommunication::handleReply);

    const QSettings settings(organizationName(), applicationName());
    const bool sessionOpen =
        settings.value(QStringLiteral("Account/Online"), QStringLiteral("false")).toString() ==
        QLatin1String("true");
    if (!sessionOpen || !credentials)
        return;
    tokenPending = true;
    const quint64 generation = signInGeneration;
    // The store answers on its own thread; the answer is handed to this object's thread.
    QPointer<NetworkCommunication> self(this);
    credentials->read(tokenKey, this,
                      [self, generation](CredentialStore::Status status, const QString& value) {
                          if (!self)
                              return;
                          const bool found = status == CredentialStore::Status::Ok;
                          QMetaObject::invokeMethod(
                              self,
                              [self, generation, found, value] {
                                  if (self)
                                      self->onStoredToken(generation, found, value);
                              },
                              Qt::QueuedConnection);
                      });
}

NetworkCommunication::~NetworkCommunication() = default;

void NetworkCommunication::onStoredToken(quint64 generation, bool found, const QString& token)
{
    if (!tokenPending)
        return;
    tokenPending = false;
    if (found && generation == signInGeneration)
        bearerToken = token;
    sendWaiting();
}

void NetworkCommunication::sendWaiting()
{
    const QList<WaitingPost> ready = waiting;
    waiting.clear();
    for (const WaitingPost& entry : ready)
        send(entry.post, entry.request);
}

void NetworkCommunication::onPostSend(Post post, quint64 requestNumber)
{
    if (!CloudConfiguration::installed().isValid()) {
        failWithoutSending(post, requestNumber);
        return;
    }
    SentRequest request;
    request.number = requestNumber;
    request.generation = signInGeneration;
    request.carriesCredentials = carriesCredentials(post);
    if (tokenPending) {
        waiting.append({post, request});
        return;
    }
    send(post, request);
}

void NetworkCommunication::failWithoutSending(const Post& post, quint64 requestNumber)
{
    // Answered from the event loop, as a reply would be.
    const QUrl url = requestUrl(post, false);
    QMetaObject::invokeMethod(
        this,
        [this, url, requestNumber] {
            emit postResponseReceived(url, -1, QByteArray(), requestNumber, false);
        },
        Qt::QueuedConnection);
}

QUrl NetworkCommunication::requestUrl(const Post& post, bool toRedirectHost) const
{
    QString origin = baseAddress;
    if (toRedirectHost) {
        QUrl host;
        host.setScheme(QStringLiteral("https"));
        host.setHost(redirectHost);
        host.setPort(redirectPort);
        origin = host.toString(QUrl::FullyEncoded);
    }
    return QUrl(origin + endpointPrefix(post.request) + endpointName(post.request),
                QUrl::TolerantMode);
}

void NetworkCommunication::send(const Post& post, const SentRequest& request)
{
    const CloudConfiguration& configuration = CloudConfiguration::installed();
    // The redirect host serves only the sending again of the request it answered, and never a
    // form with a credential.
    const bool toRedirectHost =
        !redirectHost.isEmpty() && request.number == redirectNumber && !request.carriesCredentials;
    QNetworkRequest http(requestUrl(post, toRedirectHost));
    http.setHeader(QNetworkRequest::ContentTypeHeader,
                   QByteArrayLiteral("application/x-www-form-urlencoded"));
    http.setRawHeader(configuration.signatureHeader().toLatin1(), requestSignature(post));
    http.setRawHeader(QByteArrayLiteral("User-Agent"), applicationName().toLatin1());
    http.setRawHeader(QByteArrayLiteral("VERSION"), QByteArrayLiteral("3"));
    http.setRawHeader(QByteArrayLiteral("VELDAVERSION"), applicationVersion().toLocal8Bit());
    http.setRawHeader(QByteArrayLiteral("APP_LANG"), sessionLanguage().toLocal8Bit());
    http.setRawHeader(QByteArrayLiteral("VELDAPLATFORM"), QByteArrayLiteral("2"));
    http.setTransferTimeout(post.timeout);
    http.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                      QNetworkRequest::ManualRedirectPolicy);
    // A redirect host is always another host than the configured one.
    if (!bearerToken.isEmpty() && !toRedirectHost)
        http.setRawHeader(QByteArrayLiteral("Authorization"),
                          QByteArrayLiteral("Bearer ") + bearerToken.toUtf8());

    QByteArray body = post.query.toString(QUrl::FullyEncoded).toUtf8();
    body.replace('+', QByteArrayLiteral("%2B"));

    redirectHost.clear();
    redirectPort = -1;
    lastSentNumber = request.number;
    inFlight.insert(accessManager->post(http, body), request);
}

void NetworkCommunication::onUserLogout()
{
    bearerToken.clear();
    redirectHost.clear();
    redirectPort = -1;
    ++signInGeneration;
    // The stored token no longer matters. What waited for it was handed on for the ended
    // session; only a closing report still goes, which the queue keeps over a logout.
    if (tokenPending) {
        tokenPending = false;
        QList<WaitingPost> kept;
        for (const WaitingPost& entry : qAsConst(waiting))
            if (entry.post.networkOperation == NetworkOperation::EXIT_REPORT)
                kept.append(entry);
        waiting = kept;
        sendWaiting();
    }
}

void NetworkCommunication::handleReply(QNetworkReply* reply)
{
    const SentRequest request = inFlight.take(reply);
    const QUrl url = reply->url();
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    const int code = replyCode(reply);
    if (code == 200 && requestFromUrl(url) == Post::LOGIN && request.generation == signInGeneration)
        bearerToken = tokenFromReply(body);
    const bool resend = request.number != 0 && request.number == lastSentNumber &&
                        isRedirectCode(code) && followRedirect(reply, request);
    emit postResponseReceived(url, code, body, request.number, resend);
    reply->deleteLater();
}

bool NetworkCommunication::followRedirect(QNetworkReply* reply, const SentRequest& request)
{
    redirectCount = request.number == redirectNumber ? redirectCount + 1 : 1;
    redirectNumber = request.number;
    redirectHost.clear();
    redirectPort = -1;
    if (redirectCount > maxRedirects)
        return false;
    const QUrl target(QString::fromUtf8(reply->rawHeader(QByteArrayLiteral("Location"))),
                      QUrl::TolerantMode);
    const QString host = target.host(QUrl::FullyDecoded);
    // No target, a relative one or the configured host: sent again to the configured base.
    if (host.isEmpty() ||
        host.compare(CloudConfiguration::installed().baseHost(), Qt::CaseInsensitive) == 0)
        return true;
    if (request.carriesCredentials)
        return false;
    redirectHost = host;
    redirectPort = target.port();
    return true;
}
