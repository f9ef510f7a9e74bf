#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// What the stand-in and the station must agree on: the path prefixes of the two groups, the
// endpoint name of every request kind, the signature header and the signing secret. The
// station reads the same values from the [cloud] and [cloud_endpoints] groups of its
// configuration file, which writeStationConfig() writes:
//
//     [cloud]
//     baseAddress = https://127.0.0.1:PORT/api     (no trailing '/')
//     accountPrefix = /account/
//     devicePrefix = /device/
//     signatureHeader = X-Velda-Signature
//     signingSecret = ...
//     caCertificates = /path/of/ca.pem               (extra trusted CAs, PEM)
//     [cloud_endpoints]
//     APPLICATION_INFO = application_info            (one key per request kind name)
//     ...
//
// A request's URL is baseAddress + prefix + endpoint name. The server picks the kind of a
// request by the last segment of its path alone (so a request re-sent to another host with
// another leading path is still recognised).
// The INI text without its [cloud], [cloud_endpoints] and [google] groups.
QString withoutCloudGroups(const QString& iniText);

struct CloudSimConfig
{
    static CloudSimConfig defaults();
    // The [cloud] and [cloud_endpoints] values of a station configuration file (INI); values
    // the file lacks keep their defaults. ok (when given) tells whether the file could be read.
    static CloudSimConfig fromStationConfig(const QString& path, bool* ok = nullptr);

    // The kind name whose endpoint name is this, or an empty text.
    QString kindForEndpoint(const QString& endpointName) const;
    // The endpoint name of a kind name (empty for an unknown kind).
    QString endpointOf(const QString& kind) const { return endpoints.value(kind); }
    // Prefix and endpoint name of a kind: what follows the base address in its URL.
    QString pathOf(const QString& kind) const;

    // The [cloud], [cloud_endpoints] and [google] groups (Google's endpoints on the stand-in's
    // own origin, cloudoauth.h) as INI text. caPath may be empty (then no caCertificates line).
    QString stationConfigText(const QString& baseAddress, const QString& caPath) const;
    // The signature of a decoded form under signingSecret: the SHA-256 (lower-case hex) of the
    // pairs "key=value" joined by '&', then '&' and the secret; of the secret alone for no pairs.
    QByteArray signatureOf(const QList<QPair<QString, QString>>& form) const;

    // Writes stationConfigText() to path, replacing the file; with a template, the template's
    // other groups come first (its own [cloud] and [cloud_endpoints] are left out).
    bool writeStationConfig(const QString& path, const QString& baseAddress,
                            const QString& caPath, const QString& templateText = QString()) const;

    QString basePath = QStringLiteral("/api");
    QString accountPrefix = QStringLiteral("/account/");
    QString devicePrefix = QStringLiteral("/device/");
    QString signatureHeader = QStringLiteral("X-Velda-Signature");
    // A throw-away secret of the stand-in, not the service's.
    QString signingSecret = QStringLiteral("cloudsim-secret");
    QHash<QString, QString> endpoints; // kind name -> endpoint name
};
