#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <functional>

// The program's Google OAuth 2.0 client as the configuration names it: Google's authorisation
// and token endpoints and the client's identifier and secret ([google] authorizationUrl,
// tokenUrl, clientId, clientSecret). Read once at start and installed for the whole run
// before the account is built; read-only afterwards.
class GoogleConfiguration
{
public:
    // One configuration value by group and key; an invalid QVariant when the key is absent.
    using Lookup = std::function<QVariant(const QString& group, const QString& key)>;

    static const QString group; // "google"

    // Reads and checks the four values. problems() names each bad key (never its value).
    static GoogleConfiguration read(const Lookup& lookup);
    static void install(const GoogleConfiguration& configuration);
    static const GoogleConfiguration& installed();

    // Usable: both endpoints are http(s) addresses and the client is named. An unusable
    // configuration opens no browser and sends no token request.
    bool isValid() const { return issues.isEmpty(); }
    QStringList problems() const { return issues; }

    QUrl authorizationUrl() const { return authorization; }
    QUrl tokenUrl() const { return token; }
    QString clientId() const { return identifier; }
    QString clientSecret() const { return secret; }

    // For tests and tools that build a configuration by hand.
    void setEndpoints(const QUrl& authorizationValue, const QUrl& tokenValue);
    void setClient(const QString& identifierValue, const QString& secretValue);
    bool check();

private:
    QUrl authorization;
    QUrl token;
    QString identifier;
    QString secret;
    QStringList issues = {QStringLiteral("[google]: not configured")};
};
