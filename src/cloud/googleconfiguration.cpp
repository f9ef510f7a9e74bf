/*
 * Reads, checks and holds the settings of the Google sign-in client. read fetches the values
 * through the caller's lookup and runs check, which rebuilds the list of issues that isValid
 * depends on. install copies a configuration into one process-wide object, and installed returns a
 * reference to it. The setters leave the issues as they were, so check has to run after them.
 */
#include "googleconfiguration.h"
#include "configurationtext.h"

const QString GoogleConfiguration::group = QStringLiteral("google");

namespace {

GoogleConfiguration& processConfiguration()
{
    // Created on first use; until install is called it holds the default issue and is therefore
    // not valid.
    static GoogleConfiguration configuration;
    return configuration;
}

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty()
           && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

} // namespace

GoogleConfiguration GoogleConfiguration::read(const Lookup& lookup)
{
    GoogleConfiguration configuration;
    const auto value = [&lookup](const char* key) {
        // Trimming makes a value of blanks alone count as missing in check.
        return configurationText(lookup(group, QLatin1String(key))).trimmed();
    };
    // Strict parsing turns a malformed address into an invalid QUrl, which check then reports,
    // instead of repairing it silently.
    configuration.authorization = QUrl(value("authorizationUrl"), QUrl::StrictMode);
    configuration.token = QUrl(value("tokenUrl"), QUrl::StrictMode);
    configuration.identifier = value("clientId");
    configuration.secret = value("clientSecret");
    configuration.check();
    return configuration;
}

void GoogleConfiguration::setEndpoints(const QUrl& authorizationValue, const QUrl& tokenValue)
{
    authorization = authorizationValue;
    token = tokenValue;
}

void GoogleConfiguration::setClient(const QString& identifierValue, const QString& secretValue)
{
    identifier = identifierValue;
    secret = secretValue;
}

bool GoogleConfiguration::check()
{
    // Clearing first removes the default "not configured" entry and keeps repeated checks from
    // piling up issues.
    issues.clear();
    const auto problem = [this](const char* key, const char* reason) {
        issues << QStringLiteral("[%1] %2: %3").arg(group, QLatin1String(key), QLatin1String(reason));
    };
    if (!isWebAddress(authorization))
        problem("authorizationUrl", "must be an http(s) address");
    if (!isWebAddress(token))
        problem("tokenUrl", "must be an http(s) address");
    if (identifier.isEmpty())
        problem("clientId", "missing");
    if (secret.isEmpty())
        problem("clientSecret", "missing");
    return issues.isEmpty();
}

void GoogleConfiguration::install(const GoogleConfiguration& configuration)
{
    processConfiguration() = configuration;
}

const GoogleConfiguration& GoogleConfiguration::installed()
{
    return processConfiguration();
}
