/*
 * Plays the sign-in and token endpoints from memory, without a real account behind them. A request
 * is first given a kind by its path, then answer() hands its decoded pairs to authorize() or
 * token(). The two meet in openCodes: authorize() files a code with the signed-in address, and
 * token() takes it out again and trades it for tokens. Refresh tokens stay on file for later
 * renewals. One serial counter numbers everything issued, so no two codes or tokens of an object
 * are alike.
 */
#include "cloudoauth.h"
#include "cloudanswers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

const char* const CloudOAuth::authorizePath = "/o/oauth2/v2/auth";
const char* const CloudOAuth::tokenPath = "/oauth2/token";
const char* const CloudOAuth::defaultClientId = "cloudsim-client.apps.example";
const char* const CloudOAuth::defaultClientSecret = "cloudsim-client-secret";

namespace {

CloudAnswer oauthError(int status, const char* error)
{
    return jsonAnswer(status, QJsonObject{{QStringLiteral("error"), QLatin1String(error)}});
}

// The text is escaped, so it shows as plain text and cannot carry markup.
CloudAnswer page(int status, const QByteArray& text)
{
    CloudAnswer answer;
    answer.status = status;
    answer.contentType = "text/html; charset=utf-8";
    answer.body = "<html><body>" + QString::fromUtf8(text).toHtmlEscaped().toUtf8() + "</body></html>";
    return answer;
}

} // namespace

// The whole path must match exactly; a trailing slash or another case gives an empty kind.
QString CloudOAuth::kindOf(const QString& path)
{
    if (path == QLatin1String(authorizePath))
        return QStringLiteral("OAUTH_AUTHORIZE");
    if (path == QLatin1String(tokenPath))
        return QStringLiteral("OAUTH_TOKEN");
    return QString();
}

bool CloudOAuth::isOAuthKind(const QString& kind)
{
    return kind == QLatin1String("OAUTH_AUTHORIZE") || kind == QLatin1String("OAUTH_TOKEN");
}

std::optional<CloudAnswer> CloudOAuth::answer(const QString& kind,
                                              const QList<QPair<QString, QString>>& form)
{
    if (kind == QLatin1String("OAUTH_AUTHORIZE"))
        return authorize(form);
    if (kind == QLatin1String("OAUTH_TOKEN"))
        return token(form);
    return std::nullopt;
}

// A renewal looks the token up without removing it, so one token can be used repeatedly.
QString CloudOAuth::issueRefreshToken(const QString& forEmail)
{
    const QString refresh = QStringLiteral("1//0g-refresh_%1").arg(++serial);
    refreshTokens.insert(refresh, forEmail);
    return refresh;
}

QByteArray CloudOAuth::idTokenFor(const QString& forEmail)
{
    // The subject is derived from the address, so repeated sign-ins of one address in a run keep
    // the same subject.
    QJsonObject payload{{QStringLiteral("iss"), QStringLiteral("https://accounts.google.example")},
                        {QStringLiteral("aud"), clientId},
                        {QStringLiteral("sub"), QStringLiteral("1000%1").arg(qHash(forEmail))},
                        {QStringLiteral("email_verified"), true},
                        {QStringLiteral("name"), name}};
    if (tokenAnswer != TokenAnswer::NoEmailInIdToken)
        payload.insert(QStringLiteral("email"), forEmail);
    // This takes a serial number too. In a fresh object the code is number 1, then its exchange
    // gives access token 2, ID token 3 and refresh token 4.
    return makeToken(payload, ++serial, tokenForm);
}

// Refusals are shown as a page instead of being sent to the redirect address, which is itself one
// of the things checked.
CloudAnswer CloudOAuth::authorize(const QList<QPair<QString, QString>>& query)
{
    // Strict parsing makes a malformed address invalid, so it is refused below instead of being
    // repaired.
    const QUrl redirect(formValue(query, QStringLiteral("redirect_uri")), QUrl::StrictMode);
    if (formValue(query, QStringLiteral("client_id")) != clientId)
        return page(401, "invalid_client");
    // Only a loopback address of the program takes the answer.
    if (!redirect.isValid() || redirect.scheme() != QLatin1String("http")
        || redirect.host() != QLatin1String("127.0.0.1"))
        return page(400, "redirect_uri_mismatch");
    if (formValue(query, QStringLiteral("response_type")) != QLatin1String("code"))
        return page(400, "unsupported_response_type");
    QUrlQuery back;
    if (deny) {
        back.addQueryItem(QStringLiteral("error"), QStringLiteral("access_denied"));
    } else {
        const QString code = codePrefix + QStringLiteral("-code_%1").arg(++serial);
        // The code keeps the address of this moment; changing email afterwards does not alter whom
        // the code stands for.
        openCodes.insert(code, email);
        // Escaped by hand so that the slash survives as data: "4/0Ac-code_1" travels as
        // "4%2F0Ac-code_1", while openCodes holds the unescaped form that the decoded token
        // request must match.
        back.addQueryItem(QStringLiteral("code"),
                          QString::fromLatin1(QUrl::toPercentEncoding(code)));
        back.addQueryItem(QStringLiteral("scope"), QStringLiteral("email%20profile"));
    }
    // Added for a denial as well, so the program can match either outcome to its request.
    const QString state = formValue(query, QStringLiteral("state"));
    if (!state.isEmpty())
        back.addQueryItem(QStringLiteral("state"), QString::fromLatin1(QUrl::toPercentEncoding(state)));
    QUrl location = redirect;
    // Replaces any query the redirect address already had.
    location.setQuery(back);
    CloudAnswer answer = page(302, "Signed in");
    answer.headers.append({"Location", location.toEncoded()});
    return answer;
}

CloudAnswer CloudOAuth::token(const QList<QPair<QString, QString>>& form)
{
    // Checked before the grant is touched, so a wrong client does not use up a code.
    if (formValue(form, QStringLiteral("client_id")) != clientId
        || formValue(form, QStringLiteral("client_secret")) != clientSecret)
        return oauthError(401, "invalid_client");
    const QString grant = formValue(form, QStringLiteral("grant_type"));
    QString forEmail;
    bool byCode = false;
    if (grant == QLatin1String("authorization_code")) {
        // Taking the code removes it: a second exchange finds nothing and ends in invalid_grant.
        // It is spent even when tokenAnswer then forces a refusal.
        forEmail = openCodes.take(formValue(form, QStringLiteral("code")));
        byCode = true;
    } else if (grant == QLatin1String("refresh_token")) {
        forEmail = refreshTokens.value(formValue(form, QStringLiteral("refresh_token")));
    } else {
        return oauthError(400, "unsupported_grant_type");
    }
    // An empty address stands for an unknown code or token, so a code issued while email was empty
    // is refused too.
    if (forEmail.isEmpty() || tokenAnswer == TokenAnswer::InvalidGrant)
        return oauthError(400, "invalid_grant");
    QJsonObject answer{{QStringLiteral("access_token"), QStringLiteral("ya29.access-%1").arg(++serial)},
                       {QStringLiteral("expires_in"), 3599},
                       {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                       {QStringLiteral("scope"), QStringLiteral("email profile openid")}};
    if (tokenAnswer != TokenAnswer::NoIdToken)
        answer.insert(QStringLiteral("id_token"), QString::fromLatin1(idTokenFor(forEmail)));
    // A renewal gets no new refresh token; the client goes on using the one it has.
    if (byCode && tokenAnswer != TokenAnswer::NoRefreshToken)
        answer.insert(QStringLiteral("refresh_token"), issueRefreshToken(forEmail));
    return jsonAnswer(200, answer);
}
