/*
 * Fills the cloud settings from a lookup function or from setters, checks them, and publishes one
 * copy for the process. The checks append lines to issues, and an empty issues list is what makes
 * a configuration valid. read() fills the fields first and then runs the checks that check()
 * shares with it. install() overwrites the single instance that installed() returns by reference;
 * no lock guards it, so installing has to be finished before another thread reads.
 */
#include "cloudconfiguration.h"
#include "configurationtext.h"

#include <QFile>
#include <QMetaEnum>
#include <QSslConfiguration>
#include <QUrl>

#include <tuple>

const QString CloudConfiguration::cloudGroup = QStringLiteral("cloud");
const QString CloudConfiguration::endpointsGroup = QStringLiteral("cloud_endpoints");

namespace {

// Created on the first call with the initial "not configured" issue, so installed() before
// install() gives an invalid configuration and not an undefined one.
CloudConfiguration& processConfiguration()
{
    static CloudConfiguration configuration;
    return configuration;
}

// Compares code units with the ASCII ranges, so letters outside ASCII are refused: "X-Sign_1"
// passes, "X Sign" fails at the space.
bool isHeaderName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        const ushort u = c.unicode();
        const bool letterOrDigit =
            (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
        if (!letterOrDigit && u != '-' && u != '_')
            return false;
    }
    return true;
}

// True when the text holds one of the characters that would end or escape a path segment.
bool holdsAny(const QString& text, const char* characters)
{
    for (const char* c = characters; *c; ++c)
        if (text.contains(QLatin1Char(*c)))
            return true;
    return false;
}

QString problem(const QString& group, const QString& key, const QString& reason)
{
    // The three-argument arg() replaces all markers in one pass, so a "%1" inside a key or reason
    // stays as it is.
    return QStringLiteral("[%1] %2: %3").arg(group, key, reason);
}

} // namespace

QString CloudConfiguration::endpointKey(Post::Request request)
{
    // The kinds run from 1 to kindCount; 0 and values beyond the end give an empty key.
    if (request < 1 || request > kindCount)
        return QString();
    // The key is the enumerator's own name from the meta-object, so renaming an enumerator also
    // renames the key the configuration has to hold.
    const QMetaEnum kinds = QMetaEnum::fromType<Post::Request>();
    return QString::fromLatin1(kinds.valueToKey(request));
}

QString CloudConfiguration::endpointName(Post::Request request) const
{
    if (request < 1 || request > kindCount)
        return QString();
    // names has kindCount + 1 elements, so a kind is its own index and element 0 stays unused; the
    // guard above keeps at() in range.
    return names.at(request);
}

QString CloudConfiguration::baseHost() const
{
    return QUrl(base, QUrl::TolerantMode).host(QUrl::FullyDecoded);
}

// The setters leave issues untouched, so isValid() keeps its earlier answer until check() runs.
void CloudConfiguration::setPrefixes(const QString& accountValue, const QString& deviceValue)
{
    account = accountValue;
    device = deviceValue;
}

void CloudConfiguration::setSignature(const QString& headerName, const QString& secretValue)
{
    header = headerName;
    secret = secretValue;
}

void CloudConfiguration::setEndpointName(Post::Request request, const QString& name)
{
    if (request >= 1 && request <= kindCount)
        names[request] = name;
}

CloudConfiguration CloudConfiguration::read(const Lookup& lookup)
{
    CloudConfiguration configuration;
    // Drops the initial "not configured" line, which would otherwise keep even a sound
    // configuration invalid.
    configuration.issues.clear();
    const auto value = [&lookup](const QString& key) { return lookup(cloudGroup, key); };
    // The variants are kept beside their texts because they alone tell an absent key from an empty
    // one: an empty prefix is allowed, an absent one is a problem.
    const QVariant base = value(QStringLiteral("baseAddress"));
    const QVariant account = value(QStringLiteral("accountPrefix"));
    const QVariant device = value(QStringLiteral("devicePrefix"));
    const QVariant header = value(QStringLiteral("signatureHeader"));
    const QVariant secret = value(QStringLiteral("signingSecret"));
    configuration.base = configurationText(base);
    configuration.account = configurationText(account);
    configuration.device = configurationText(device);
    configuration.header = configurationText(header);
    configuration.secret = configurationText(secret);
    // When all five keys are absent, a single line for the group replaces five separate ones.
    if (!base.isValid() && !account.isValid() && !device.isValid() && !header.isValid() &&
        !secret.isValid())
        configuration.issues << QStringLiteral("[%1]: missing").arg(cloudGroup);
    else
        configuration.checkCloudValues(account.isValid(), device.isValid());
    configuration.readCaCertificates(value(QStringLiteral("caCertificates")));

    QStringList missing;
    for (int kind = 1; kind <= kindCount; ++kind) {
        const QString key = endpointKey(static_cast<Post::Request>(kind));
        configuration.names[kind] = configurationText(lookup(endpointsGroup, key));
        // A key that is present but empty counts as missing too.
        if (configuration.names[kind].isEmpty())
            missing << key;
    }
    // With all 26 names missing, one line for the group is enough; otherwise checkEndpoints()
    // lists the missing keys and checks the names that are there.
    if (missing.size() == kindCount)
        configuration.issues << QStringLiteral("[%1]: missing").arg(endpointsGroup);
    else
        configuration.checkEndpoints(missing);
    return configuration;
}

bool CloudConfiguration::check()
{
    // Starts afresh, so repeated calls do not pile up lines. The prefixes are passed as present
    // because a hand-built configuration cannot mark one as absent, and an empty one is valid.
    issues.clear();
    checkCloudValues(true, true);
    QStringList missing;
    for (int kind = 1; kind <= kindCount; ++kind)
        if (names.at(kind).isEmpty())
            missing << endpointKey(static_cast<Post::Request>(kind));
    checkEndpoints(missing);
    return issues.isEmpty();
}

void CloudConfiguration::checkCloudValues(bool accountPresent, bool devicePresent)
{
    const QString baseKey = QStringLiteral("baseAddress");
    const QUrl url(base, QUrl::TolerantMode);
    if (base.isEmpty())
        issues << problem(cloudGroup, baseKey, QStringLiteral("missing"));
    else if (!base.startsWith(QLatin1String("https://")) || !url.isValid() || url.host().isEmpty())
        issues << problem(cloudGroup, baseKey,
                          QStringLiteral("must start with \"https://\" and name a host"));
    else if (holdsAny(base, "?#"))
        issues << problem(cloudGroup, baseKey, QStringLiteral("must hold no query or fragment"));

    const QList<std::tuple<QString, bool, QString>> prefixes = {
        {QStringLiteral("accountPrefix"), accountPresent, account},
        {QStringLiteral("devicePrefix"), devicePresent, device}};
    for (const auto& [key, present, prefix] : prefixes) {
        // An absent prefix gets its own message. Of those present, "" and "/v1" pass, while "v1"
        // and "/v1?x" are reported.
        if (!present)
            issues << problem(cloudGroup, key, QStringLiteral("missing"));
        else if ((!prefix.isEmpty() && !prefix.startsWith(QLatin1Char('/'))) ||
                 holdsAny(prefix, "?#"))
            issues << problem(cloudGroup, key,
                              QStringLiteral("must be empty or a path that starts with '/'"));
    }

    const QString headerKey = QStringLiteral("signatureHeader");
    if (header.isEmpty())
        issues << problem(cloudGroup, headerKey, QStringLiteral("missing"));
    else if (!isHeaderName(header))
        issues << problem(cloudGroup, headerKey,
                          QStringLiteral("must be a header name (letters, digits, '-', '_')"));
    // The line names the key and leaves the secret out, since problems() hands these lines to
    // callers.
    if (secret.isEmpty())
        issues << problem(cloudGroup, QStringLiteral("signingSecret"), QStringLiteral("missing"));
}

void CloudConfiguration::checkEndpoints(const QStringList& missing)
{
    if (!missing.isEmpty())
        issues << problem(endpointsGroup, missing.join(QStringLiteral(", ")),
                          QStringLiteral("missing"));
    for (int kind = 1; kind <= kindCount; ++kind) {
        const QString& name = names.at(kind);
        // Empty names are already covered by the missing line; comparing them would also report
        // them as duplicates of one another.
        if (name.isEmpty())
            continue;
        const QString key = endpointKey(static_cast<Post::Request>(kind));
        // A '/' would add a segment, '?' or '#' would end the path, and '%' would start an escape.
        if (holdsAny(name, "/?#%")) {
            issues << problem(endpointsGroup, key,
                              QStringLiteral("must be one path segment (no '/', '?', '#' or '%')"));
            // A malformed name gets this one line and is not compared with the earlier names.
            continue;
        }
        // Looking back at earlier kinds reports a pair once, at the later kind. If kinds 3, 5 and
        // 9 share a name, 5 and 9 are both reported as the same as 3, because the search stops at
        // the first match.
        for (int earlier = 1; earlier < kind; ++earlier) {
            if (names.at(earlier) == name) {
                issues << problem(endpointsGroup, key,
                                  QStringLiteral("the same name as %1")
                                      .arg(endpointKey(static_cast<Post::Request>(earlier))));
                break;
            }
        }
    }
}

void CloudConfiguration::readCaCertificates(const QVariant& value)
{
    // The key is optional: without it no authorities are added and no problem is recorded.
    if (!value.isValid())
        return;
    for (const QString& entry : value.toStringList()) {
        const QString path = entry.trimmed();
        // Skips blank entries, such as the one a trailing comma leaves in a list.
        if (path.isEmpty())
            continue;
        QFile file(path);
        // A file that cannot be opened and one without a PEM certificate both end in an empty
        // list, and so in the same problem line.
        const QList<QSslCertificate> certificates =
            file.open(QIODevice::ReadOnly) ? QSslCertificate::fromData(file.readAll(), QSsl::Pem)
                                           : QList<QSslCertificate>();
        if (certificates.isEmpty()) {
            issues << problem(cloudGroup, QStringLiteral("caCertificates"),
                              QStringLiteral("a file cannot be read as PEM certificates"));
            // The first bad file ends the reading. Authorities from earlier files stay in the
            // list, but the recorded problem makes the configuration invalid.
            return;
        }
        authorities << certificates;
    }
}

void CloudConfiguration::install(const CloudConfiguration& configuration)
{
    // The framework's own default, taken once, so that installing again replaces the added
    // authorities instead of piling them up.
    static const QSslConfiguration frameworkDefault = QSslConfiguration::defaultConfiguration();
    QSslConfiguration tls = frameworkDefault;
    // setCaCertificates() replaces the whole list, so the system's authorities have to be joined
    // in. Without extra ones the framework's list is left alone.
    if (!configuration.authorities.isEmpty())
        tls.setCaCertificates(QSslConfiguration::systemCaCertificates() +
                              configuration.authorities);
    QSslConfiguration::setDefaultConfiguration(tls);
    // An invalid configuration is copied too; its issues travel with it, so installed().isValid()
    // still tells users of it.
    processConfiguration() = configuration;
}

const CloudConfiguration& CloudConfiguration::installed()
{
    return processConfiguration();
}
