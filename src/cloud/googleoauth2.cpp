/*
 * Signs the user in with Google, either by renewing a stored refresh token or through the browser.
 * tokenRequest reads the stored token, and startWithStoredToken drops any earlier request before
 * it picks one of the two ways. Reply data passes through onTokenReply, which keeps the identity
 * token, refresh token and e-mail address; a grant ends in accessGranted, and a renewal that takes
 * too long in accessFailed. requestPending links these steps: it is true from the start of a
 * request until its grant or timeout.
 */
#include "googleoauth2.h"

#include "credentialstore.h"
#include "googleauthorizationflow.h"
#include "googleconfiguration.h"
#include "tokenpayload.h"

#include <QDesktopServices>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QOAuthHttpServerReplyHandler>
#include <QTimer>
#include <QUrl>

const char* const GoogleOAuth2::replyPageText = "You can now close this page and go back to VELDA.";

namespace {

const QString refreshTokenKey = QStringLiteral("Account/GRefreshKey");

// The parameters of every stage as the flow builds them, with two changes: the renewal carries
// the client's identifier and secret, and the code exchange carries the code decoded once (the
// flow would encode an already encoded code a second time).
void modifyParameters(QAbstractOAuth::Stage stage, QVariantMap* parameters)
{
    const GoogleConfiguration& google = GoogleConfiguration::installed();
    if (stage == QAbstractOAuth::Stage::RefreshingAccessToken) {
        parameters->insert(QStringLiteral("client_id"), google.clientId());
        parameters->insert(QStringLiteral("client_secret"), google.clientSecret());
    } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
        // A code arriving as "4%2Fab" becomes "4/ab" here, and the flow's own encoding turns it
        // back into "4%2Fab"; undecoded it would go out as "4%252Fab".
        const auto code = parameters->find(QStringLiteral("code"));
        if (code != parameters->end())
            *code = QUrl::fromPercentEncoding(code->toString().toUtf8());
    }
}

} // namespace

// The reply handler listens on the loopback address, with port 0 letting the system choose a free
// port. It and the flow get no parent because the unique pointers own them.
GoogleOAuth2::GoogleOAuth2(CredentialStore* credentials, QObject* parent)
    : QObject(parent), credentials(credentials), refreshTimer(new QTimer(this)),
      accessManager(new QNetworkAccessManager(this)),
      replyHandler(std::make_unique<QOAuthHttpServerReplyHandler>(
          QHostAddress(QHostAddress::LocalHost), 0, nullptr)),
      flow(std::make_unique<GoogleAuthorizationFlow>(accessManager, nullptr))
{
    refreshTimer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the watchdog never fires before its time.
    refreshTimer->setTimerType(Qt::PreciseTimer);
    // The values are copied into the flow now, so the configuration must be installed before this
    // object is built.
    const GoogleConfiguration& google = GoogleConfiguration::installed();
    flow->setScope(QStringLiteral("email profile"));
    flow->setAuthorizationUrl(google.authorizationUrl());
    flow->setAccessTokenUrl(google.tokenUrl());
    flow->setClientIdentifier(google.clientId());
    flow->setClientIdentifierSharedKey(google.clientSecret());
    replyHandler->setCallbackText(QString::fromLatin1(replyPageText));
    flow->setReplyHandler(replyHandler.get());
    flow->setModifyParametersFunction(modifyParameters);

    connect(refreshTimer, &QTimer::timeout, this, &GoogleOAuth2::onWatchdog);
    connect(flow.get(), &QAbstractOAuth::granted, this, &GoogleOAuth2::onGranted);
    connect(flow.get(), &QAbstractOAuth::authorizeWithBrowser, this,
            [](const QUrl& url) { QDesktopServices::openUrl(url); });
}

GoogleOAuth2::~GoogleOAuth2()
{
    // The flow refers to the reply handler: it goes first.
    flow.reset();
    replyHandler.reset();
}

QString GoogleOAuth2::redirectAddress() const
{
    return replyHandler->isListening() ? replyHandler->callback() : QString();
}

void GoogleOAuth2::tokenRequest()
{
    // Without a credential store there is no token to renew, so the sign-in goes straight to the
    // browser.
    if (!credentials) {
        startWithStoredToken(QString());
        return;
    }
    credentials->read(refreshTokenKey, this,
                      [this](CredentialStore::Status status, const QString& value) {
                          // A failed or refused read counts as no stored token and also leads to
                          // the browser.
                          startWithStoredToken(status == CredentialStore::Status::Ok ? value
                                                                                      : QString());
                      });
}

void GoogleOAuth2::startWithStoredToken(const QString& storedRefreshToken)
{
    // onWatchdog removes this connection, so it is restored here when needed. The test prevents a
    // second connection, which would run onTokenReply twice for each reply.
    if (!tokenReplyConnection)
        tokenReplyConnection = connect(replyHandler.get(), &QAbstractOAuthReplyHandler::replyDataReceived,
                                       this, &GoogleOAuth2::onTokenReply);
    // This has to come before the new request starts, since it aborts whatever is still running on
    // the manager.
    abandonPendingRequest();
    requestPending = true;
    if (!storedRefreshToken.isEmpty()) {
        flow->setRefreshToken(storedRefreshToken);
        flow->refreshAccessToken();
        // Only a renewal is timed; it needs no user, so a long silence means that it hangs.
        refreshTimer->start(refreshTimeoutMs);
    } else {
        // A watchdog left from an earlier renewal would otherwise abort the browser sign-in while
        // the user is still typing.
        refreshTimer->stop();
        flow->grant();
    }
}

void GoogleOAuth2::abandonPendingRequest()
{
    // The flow's requests are the only ones of this manager.
    const QList<QNetworkReply*> replies = accessManager->findChildren<QNetworkReply*>();
    // Replies are children of their manager, which is how they are found here; finished ones may
    // still be among them and are passed over.
    for (QNetworkReply* reply : replies)
        if (reply->isRunning())
            reply->abort();
    flow->restart();
}

void GoogleOAuth2::onGranted()
{
    // A grant without a waiting request, for example one that arrives after the timeout, is not
    // announced.
    if (!requestPending)
        return;
    requestPending = false;
    refreshTimer->stop();
    emit accessGranted();
}

void GoogleOAuth2::onWatchdog()
{
    // The connection goes before the abort, so data from the abandoned reply cannot replace the
    // kept tokens.
    disconnect(tokenReplyConnection);
    // The empty handle is what makes startWithStoredToken connect again.
    tokenReplyConnection = QMetaObject::Connection();
    requestPending = false;
    abandonPendingRequest();
    // Emitted last, so that a receiver may call tokenRequest at once and find the old request
    // already dropped.
    emit accessFailed();
}

// Forgets the values held in memory, including the flow's refresh token; the entry in the
// credential store is not touched here.
void GoogleOAuth2::clear()
{
    lastIdToken.clear();
    lastRefreshToken.clear();
    lastEmail.clear();
    flow->setRefreshToken(QString());
}

// All checks come before the first assignment, so an unreadable or incomplete answer, such as an
// error object, leaves the earlier values in place.
void GoogleOAuth2::onTokenReply(QByteArray data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        return;
    const QJsonObject answer = document.object();
    if (!answer.contains(QLatin1String("access_token")) || !answer.contains(QLatin1String("id_token")))
        return;
    const QString idToken = payloadText(answer, QStringLiteral("id_token"));
    bool readable = false;
    const QJsonObject payload = tokenPayload(idToken, &readable);
    if (!readable || !payload.contains(QLatin1String("email")))
        return;
    lastIdToken = idToken;
    // A renewal's answer may omit the refresh token; the one kept earlier then stays.
    if (answer.contains(QLatin1String("refresh_token")))
        lastRefreshToken = payloadText(answer, QStringLiteral("refresh_token"));
    lastEmail = payloadText(payload, QStringLiteral("email"));
}
