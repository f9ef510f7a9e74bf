#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A throw-away certificate authority and the server certificates it signs, made with the
// openssl program in a temporary folder (removed with the object). Nothing is committed and
// the system's trust store is never touched: a client trusts the CA only by being given
// caPem() / caPath().
//
// Besides the trusted pair it makes an "untrusted" server certificate for the same addresses,
// signed by a second CA that no client is given.
class TestCertificates
{
public:
    // Makes both CAs and both server certificates for these IP addresses (plus "localhost").
    // Null (with the reason in error) when openssl is missing or fails.
    static std::shared_ptr<TestCertificates> create(
        const QStringList& ipAddresses = {QStringLiteral("127.0.0.1"),
                                          QStringLiteral("127.0.0.2")},
        QString* error = nullptr);

    QStringList ipAddresses() const { return ips; }

    // The CA that clients trust: as PEM text, as a file, as certificates.
    QByteArray caPem() const;
    QString caPath() const;
    QList<QSslCertificate> caCertificates() const;

    QSslCertificate serverCertificate() const { return serverCert; }
    QSslKey serverKey() const { return key; }
    QSslCertificate untrustedCertificate() const { return untrustedCert; }
    QSslKey untrustedKey() const { return untrustedKeyValue; }
    QString folder() const { return dir.path(); }

private:
    TestCertificates() = default;
    bool make(const QStringList& ipAddresses, QString* error);

    QTemporaryDir dir;
    QStringList ips;
    QByteArray ca;
    QSslCertificate serverCert;
    QSslKey key;
    QSslCertificate untrustedCert;
    QSslKey untrustedKeyValue;
};
