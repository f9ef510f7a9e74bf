#include "cloudsimconfig.h"

#include "cloudkinds.h"
#include "cloudoauth.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QTextStream>

CloudSimConfig CloudSimConfig::defaults()
{
    CloudSimConfig config;
    // The other members get their defaults from their initialisers in the header; the endpoint
    // names come from the kind table and have to be filled in here.
    for (const CloudRequestKind& kind : cloudRequestKinds())
        config.endpoints.insert(QLatin1String(kind.name), QLatin1String(kind.endpoint));
    return config;
}

CloudSimConfig CloudSimConfig::fromStationConfig(const QString& path, bool* ok)
{
    CloudSimConfig config = defaults();
    // QSettings treats a missing file as an empty one without an error, so existence is tested
    // separately to let ok report it.
    const bool readable = QFile::exists(path);
    if (ok)
        *ok = readable;
    if (!readable)
        return config;
    QSettings file(path, QSettings::IniFormat);
    if (ok)
        *ok = file.status() == QSettings::NoError;
    file.beginGroup(QStringLiteral("cloud"));
    const QString base = file.value(QStringLiteral("baseAddress")).toString();
    if (!base.isEmpty()) {
        // The leading path of the base address, after "https://host:port".
        const int hostStart = base.indexOf(QLatin1String("://"));
        const int pathStart = hostStart < 0 ? -1 : base.indexOf(QLatin1Char('/'), hostStart + 3);
        config.basePath = pathStart < 0 ? QString() : base.mid(pathStart);
    }
    config.accountPrefix = file.value(QStringLiteral("accountPrefix"), config.accountPrefix).toString();
    config.devicePrefix = file.value(QStringLiteral("devicePrefix"), config.devicePrefix).toString();
    config.signatureHeader =
        file.value(QStringLiteral("signatureHeader"), config.signatureHeader).toString();
    config.signingSecret = file.value(QStringLiteral("signingSecret"), config.signingSecret).toString();
    file.endGroup();
    file.beginGroup(QStringLiteral("cloud_endpoints"));
    for (const CloudRequestKind& kind : cloudRequestKinds()) {
        const QString name = QLatin1String(kind.name);
        // The fallback is the default name already stored under this kind, so the insert either
        // replaces it or puts the same name back.
        config.endpoints.insert(name, file.value(name, config.endpoints.value(name)).toString());
    }
    file.endGroup();
    return config;
}

QString CloudSimConfig::kindForEndpoint(const QString& endpointName) const
{
    // A kind with a blank endpoint name would otherwise match an empty segment.
    if (endpointName.isEmpty())
        return QString();
    // In value order, the first match wins, as the station resolves it.
    for (const CloudRequestKind& kind : cloudRequestKinds()) {
        // The table is walked instead of the endpoints hash, whose order is unspecified, so that
        // two kinds sharing one endpoint name resolve the same way each time.
        const QString name = QLatin1String(kind.name);
        if (endpoints.value(name) == endpointName)
            return name;
    }
    return QString();
}

QString CloudSimConfig::pathOf(const QString& kind) const
{
    const CloudRequestKind* known = cloudRequestKind(kind);
    if (!known)
        return QString();
    // The prefixes carry their own slashes, so the parts are simply joined: prefix "/device/" and
    // endpoint "x" give "/device/x". basePath is not included.
    return (known->accountGroup ? accountPrefix : devicePrefix) + endpoints.value(kind);
}

QByteArray CloudSimConfig::signatureOf(const QList<QPair<QString, QString>>& form) const
{
    QStringList pairs;
    for (const auto& pair : form)
        pairs.append(pair.first + QLatin1Char('=') + pair.second);
    // With secret "s", the pairs a=1 and b=2 give "a=1&b=2&s", and an empty form gives just "s"
    // without a leading '&'. The pairs keep the order of the form, so the same pairs in another
    // order give another signature.
    const QString input = form.isEmpty() ? signingSecret
                                         : pairs.join(QLatin1Char('&')) + QLatin1Char('&') + signingSecret;
    return QCryptographicHash::hash(input.toUtf8(), QCryptographicHash::Sha256).toHex();
}

namespace {

// A value as an INI value: quoted when it holds characters the reader would take apart.
QString iniValue(const QString& value)
{
    // Unquoted, a ';' starts a comment, a ',' makes QSettings return a list and a '\' starts an
    // escape. Spaces at either end would be trimmed, hence the test below.
    static const QString special = QStringLiteral(";,\"=\\#");
    bool plain = !value.startsWith(QLatin1Char(' ')) && !value.endsWith(QLatin1Char(' '));
    for (const QChar c : value) {
        if (special.contains(c))
            plain = false;
    }
    if (plain)
        return value;
    QString quoted = value;
    // Backslashes must be doubled before quotes are escaped; the other way round, the backslash
    // added before a quote would be doubled too and the quote would end the value early.
    quoted.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    quoted.replace(QLatin1String("\""), QLatin1String("\\\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString CloudSimConfig::stationConfigText(const QString& baseAddress, const QString& caPath) const
{
    QString text;
    QTextStream out(&text);
    out << "; Written by velda-cloudsim for a station that talks to the local stand-in.\n"
        << "[cloud]\n"
        << "baseAddress = " << iniValue(baseAddress) << '\n'
        << "accountPrefix = " << iniValue(accountPrefix) << '\n'
        << "devicePrefix = " << iniValue(devicePrefix) << '\n'
        << "signatureHeader = " << iniValue(signatureHeader) << '\n'
        << "signingSecret = " << iniValue(signingSecret) << '\n';
    if (!caPath.isEmpty())
        out << "caCertificates = " << iniValue(caPath) << '\n';
    out << "\n[cloud_endpoints]\n";
    for (const CloudRequestKind& kind : cloudRequestKinds()) {
        const QString name = QLatin1String(kind.name);
        out << name << " = " << iniValue(endpoints.value(name)) << '\n';
    }
    // Google's endpoints are played on the same origin.
    const QString origin = baseAddress.endsWith(basePath) ? baseAddress.chopped(basePath.size())
                                                          : baseAddress;
    out << "\n[google]\n"
        << "authorizationUrl = " << iniValue(origin + QLatin1String(CloudOAuth::authorizePath)) << '\n'
        << "tokenUrl = " << iniValue(origin + QLatin1String(CloudOAuth::tokenPath)) << '\n'
        << "clientId = " << iniValue(QLatin1String(CloudOAuth::defaultClientId)) << '\n'
        << "clientSecret = " << iniValue(QLatin1String(CloudOAuth::defaultClientSecret)) << '\n';
    out.flush();
    return text;
}

QString withoutCloudGroups(const QString& iniText)
{
    QStringList kept;
    bool skipping = false;
    for (const QString& line : iniText.split(QLatin1Char('\n'))) {
        // Only the comparison uses the trimmed text; a kept line goes out unchanged.
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            const QString group = trimmed.mid(1, trimmed.size() - 2).trimmed();
            // Decided anew at each header, so a dropped group ends where the next one begins, and
            // a group that appears twice is dropped both times. Lines before the first header are
            // kept.
            skipping = group == QLatin1String("cloud") || group == QLatin1String("cloud_endpoints")
                       || group == QLatin1String("google");
        }
        if (!skipping)
            kept.append(line);
    }
    return kept.join(QLatin1Char('\n'));
}

bool CloudSimConfig::writeStationConfig(const QString& path, const QString& baseAddress,
                                        const QString& caPath, const QString& templateText) const
{
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failure
    // leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QString text;
    if (!templateText.isEmpty()) {
        text = withoutCloudGroups(templateText);
        // The first newline closes an unfinished last line, which would otherwise run into the new
        // text; the second leaves a blank line between the parts.
        if (!text.endsWith(QLatin1Char('\n')))
            text += QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    text += stationConfigText(baseAddress, caPath);
    file.write(text.toUtf8());
    // A failed write is remembered by QSaveFile and makes commit() return false, which is why
    // write() is not checked above.
    return file.commit();
}
