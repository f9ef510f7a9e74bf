#pragma once

#include "post.h"

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

// What the station must know of the cloud service: the base address, the two path prefixes,
// the endpoint name of every request kind, the signature header and the signing secret, and
// the extra certificate authorities to trust. Read once at start from the [cloud] and
// [cloud_endpoints] groups of the configuration, checked, and installed for the whole run
// before the network thread starts; read-only afterwards, so both threads may read it.
//
// A request's URL is baseAddress + prefix + endpoint name: the base carries the scheme
// "https://", the host, any port and any leading path; each prefix is empty or starts with '/'.
class CloudConfiguration
{
public:
    // One configuration value by group and key; an invalid QVariant when the key is absent.
    using Lookup = std::function<QVariant(const QString& group, const QString& key)>;

    static const QString cloudGroup;     // "cloud"
    static const QString endpointsGroup; // "cloud_endpoints"

    // Reads and checks every value. problems() names each bad key (never its value).
    static CloudConfiguration read(const Lookup& lookup);

    // Makes this the configuration of the process, and adds its certificate authorities to
    // the trusted ones of every TLS connection (the framework's default TLS configuration,
    // with the system's authorities kept). Call before any thread uses the cloud.
    static void install(const CloudConfiguration& configuration);
    static const CloudConfiguration& installed();

    // Usable: every value present and sound. An unusable configuration sends nothing.
    bool isValid() const { return issues.isEmpty(); }
    // One line per bad key: "[cloud] baseAddress: must start with \"https://\"".
    QStringList problems() const { return issues; }

    QString baseAddress() const { return base; }
    // The host of the base address, fully decoded.
    QString baseHost() const;
    QString accountPrefix() const { return account; }
    QString devicePrefix() const { return device; }
    QString signatureHeader() const { return header; }
    QString signingSecret() const { return secret; }
    QList<QSslCertificate> caCertificates() const { return authorities; }
    // The endpoint name of a kind 1 to 26; empty for NONE and out-of-range values.
    QString endpointName(Post::Request request) const;

    // The key of a kind in the endpoints group: its enumeration name ("LOGIN").
    static QString endpointKey(Post::Request request);

    // For tests and tools that build a configuration by hand; then call check().
    void setBaseAddress(const QString& value) { base = value; }
    void setPrefixes(const QString& accountValue, const QString& deviceValue);
    void setSignature(const QString& headerName, const QString& secretValue);
    void setEndpointName(Post::Request request, const QString& name);
    void setCaCertificates(const QList<QSslCertificate>& certificates)
    {
        authorities = certificates;
    }
    // Runs the checks of read() on the values set; false when a problem was found.
    bool check();

private:
    static constexpr int kindCount = 26;

    void checkCloudValues(bool accountPresent, bool devicePresent);
    void checkEndpoints(const QStringList& missing);
    void readCaCertificates(const QVariant& value);

    QString base;
    QString account;
    QString device;
    QString header;
    QString secret;
    QList<QSslCertificate> authorities;
    QVector<QString> names = QVector<QString>(kindCount + 1);
    // Nothing read or checked yet: unusable.
    QStringList issues = {QStringLiteral("[cloud]: not configured")};
};
