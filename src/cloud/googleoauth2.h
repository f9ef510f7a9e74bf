#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <memory>

class CredentialStore;
class GoogleAuthorizationFlow;
class QNetworkAccessManager;
class QOAuthHttpServerReplyHandler;
class QTimer;

// Obtains a Google id token for the user account through the OAuth 2.0 authorisation-code
// flow: with a stored refresh token it renews silently under a 10000 ms watchdog; without one
// it opens the system browser at the authorisation page and takes the answer on a loopback
// server bound to 127.0.0.1. From every usable token answer it keeps the id token, the refresh
// token when there is one, and the e-mail address written in the id token.
//
// The endpoints and the client come from the installed GoogleConfiguration. Only the answer to
// a request in progress grants access: a renewal answer that arrives after the watchdog is
// dropped, and a renewal that hung or was refused does not hold up the next tokenRequest().
class GoogleOAuth2 : public QObject
{
    Q_OBJECT
public:
    static constexpr int refreshTimeoutMs = 10000;
    static const char* const replyPageText;

    // credentials: where the refresh token is read (Account/GRefreshKey); must outlive this.
    explicit GoogleOAuth2(CredentialStore* credentials, QObject* parent = nullptr);
    ~GoogleOAuth2() override;

    // Renews silently with the stored refresh token, or signs in through the browser.
    Q_INVOKABLE void tokenRequest();

    QString idToken() const { return lastIdToken; }
    QString refreshToken() const { return lastRefreshToken; }
    QString googleEmail() const { return lastEmail; }
    // Forgets the three values and the flow's refresh token (at logout).
    void clear();

    // Sees the body of every token answer before the flow evaluates it; keeps the id token,
    // the refresh token and the e-mail of a usable one, and leaves them unchanged otherwise.
    void onTokenReply(QByteArray data);

    // The loopback address the browser is sent back to (empty while not listening).
    QString redirectAddress() const;

signals:
    void accessGranted();
    void accessFailed();

private:
    void startWithStoredToken(const QString& storedRefreshToken);
    void onGranted();
    void onWatchdog();
    // Ends an unanswered token request of the flow, so that a new one can start.
    void abandonPendingRequest();

    CredentialStore* credentials;
    QTimer* refreshTimer;
    QString lastIdToken;
    QString lastRefreshToken;
    QString lastEmail;
    QNetworkAccessManager* accessManager;
    std::unique_ptr<QOAuthHttpServerReplyHandler> replyHandler;
    std::unique_ptr<GoogleAuthorizationFlow> flow;
    QMetaObject::Connection tokenReplyConnection;
    // A token request is in progress: only then does a granted flow grant access.
    bool requestPending = false;
};
