#pragma once

#include "cloudaccount.h"
#include "cloudscript.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// Google's OAuth 2.0 endpoints as the station's Google sign-in meets them, played on the
// stand-in's own origin:
//   GET  /o/oauth2/v2/auth  (kind "OAUTH_AUTHORIZE"): the browser's authorisation page; it
//        signs in `email` at once and sends the browser back (302) to the loopback redirect
//        address with a code and the state, or with error=access_denied when `deny` is set.
//   POST /oauth2/token      (kind "OAUTH_TOKEN"): the code exchange (grant_type
//        authorization_code) and the renewal (grant_type refresh_token), both checked against
//        the client; answers access_token, id_token (a token whose payload holds "email"),
//        expires_in, token_type, and a refresh_token for a code. An unknown or used code or an
//        unknown refresh token: 400 invalid_grant; a wrong client: 401 invalid_client.
// The script's rules apply under these kinds as under the service's (hang, status_400, ...).
class CloudOAuth
{
public:
    // How the token endpoint answers a sound request.
    enum class TokenAnswer {
        Usual,
        InvalidGrant,    // 400 {"error":"invalid_grant"}
        NoIdToken,       // no "id_token"
        NoEmailInIdToken, // an id token whose payload has no "email"
        NoRefreshToken,  // a code exchange without "refresh_token"
    };

    static const char* const authorizePath; // "/o/oauth2/v2/auth"
    static const char* const tokenPath;     // "/oauth2/token"
    static const char* const defaultClientId;
    static const char* const defaultClientSecret;

    // "OAUTH_AUTHORIZE" or "OAUTH_TOKEN" for those paths, else empty.
    static QString kindOf(const QString& path);
    static bool isOAuthKind(const QString& kind);

    // The answer to an OAuth kind (GET query or POST form as decoded pairs); none for others.
    std::optional<CloudAnswer> answer(const QString& kind, const QList<QPair<QString, QString>>& form);

    // The Google user whom the authorisation page signs in.
    QString email = QStringLiteral("tester@example.com");
    QString name = QStringLiteral("Test User");
    QString clientId = QLatin1String(defaultClientId);
    QString clientSecret = QLatin1String(defaultClientSecret);
    bool deny = false;
    TokenAnswer tokenAnswer = TokenAnswer::Usual;
    // The beginning of every code; Google's hold a '/', which the redirect carries escaped.
    QString codePrefix = QStringLiteral("4/0Ac");
    TokenForm tokenForm = TokenForm::UrlAlphabet;

    // What was issued: codes not yet used, refresh tokens (each with its e-mail).
    QHash<QString, QString> openCodes;
    QHash<QString, QString> refreshTokens;
    // Adds a refresh token for email (as if an earlier sign-in had issued it).
    QString issueRefreshToken(const QString& forEmail);
    // A token answer for email now (also how a test makes a stored refresh token).
    QByteArray idTokenFor(const QString& forEmail);

private:
    CloudAnswer authorize(const QList<QPair<QString, QString>>& query);
    CloudAnswer token(const QList<QPair<QString, QString>>& form);
    int serial = 0;
};
