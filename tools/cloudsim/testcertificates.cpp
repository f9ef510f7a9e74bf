/*
 * Builds two separate certificate chains by running the openssl program in a temporary folder and
 * loads the results into Qt objects. create hands the work to make, which calls makeAuthority and
 * makeServer once for each chain; these put together the argument lists for the openssl helper.
 * The first failing step stops the rest, and create then returns null. The PEM files are read back
 * after both chains exist. The object owns the folder, so caPath() names an existing file only
 * while the object lives.
 */
#include "testcertificates.h"

#include <QFile>
#include <QProcess>

namespace {

// Runs openssl with these arguments in folder; false (with the reason) when it fails.
bool openssl(const QString& folder, const QStringList& arguments, QString* error)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // openssl writes its complaints to stderr; merging the channels brings them into the readAll()
    // used for the error text.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForStarted(10000)) {
        if (error)
            *error = QStringLiteral("openssl could not be started: ") + process.errorString();
        return false;
    }
    // A run of more than 30 seconds counts as a failure too: waitForFinished returns false, and
    // the QProcess destructor kills the process.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        // The two-argument arg() fills both places in one pass, so a percent sign in openssl's
        // output is not taken for a place marker. The first argument is the subcommand, as in
        // "openssl req failed: ...".
        if (error)
            *error = QStringLiteral("openssl %1 failed: %2")
                         .arg(arguments.value(0), QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

// An unreadable file gives an empty array, which loads as a null certificate or key and is caught
// by the check at the end of make.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Options for a new P-256 key, shared by the CAs and the servers. -nodes leaves the key file
// unencrypted, so that it loads without a passphrase.
const QStringList ecKey{QStringLiteral("-newkey"), QStringLiteral("ec"),
                        QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                        QStringLiteral("-nodes")};

// A self-signed CA: <name>.key and <name>.pem.
bool makeAuthority(const QString& folder, const QString& name, const QString& commonName,
                   QString* error)
{
    return openssl(folder,
                   QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey
                       + QStringList{QStringLiteral("-keyout"), name + QStringLiteral(".key"),
                                     QStringLiteral("-out"), name + QStringLiteral(".pem"),
                                     QStringLiteral("-days"), QStringLiteral("3650"),
                                     QStringLiteral("-subj"), QStringLiteral("/CN=") + commonName,
                                     QStringLiteral("-addext"),
                                     QStringLiteral("basicConstraints=critical,CA:TRUE"),
                                     QStringLiteral("-addext"),
                                     QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
                   error);
}

// A server certificate <name>.pem with key <name>.key for the addresses, signed by the CA
// <authority>.
bool makeServer(const QString& folder, const QString& name, const QString& authority,
                const QStringList& ipAddresses, QString* error)
{
    // Two addresses a and b give DNS:localhost,IP:a,IP:b. A client compares the host it connects
    // to with these entries, so an address left out here fails its host name check.
    QStringList names{QStringLiteral("DNS:localhost")};
    for (const QString& ip : ipAddresses)
        names.append(QStringLiteral("IP:") + ip);
    const QString extensions = name + QStringLiteral(".ext");
    QFile file(folder + QLatin1Char('/') + extensions);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("basicConstraints = critical, CA:FALSE\n"
               "keyUsage = critical, digitalSignature, keyEncipherment\n"
               "extendedKeyUsage = serverAuth\n"
               "subjectAltName = ");
    file.write(names.join(QLatin1Char(',')).toLatin1());
    file.write("\n");
    // Closing writes out the buffered text, which the second openssl run below reads through
    // -extfile.
    file.close();
    // req makes the key and a signing request, then x509 signs the request with the CA's key. The
    // extensions are given in the second step, because the signing step decides what the
    // certificate contains.
    return openssl(folder,
                   QStringList{QStringLiteral("req"), QStringLiteral("-new")} + ecKey
                       + QStringList{QStringLiteral("-keyout"), name + QStringLiteral(".key"),
                                     QStringLiteral("-out"), name + QStringLiteral(".csr"),
                                     QStringLiteral("-subj"),
                                     QStringLiteral("/CN=") + ipAddresses.value(0)},
                   error)
           && openssl(folder,
                      {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                       name + QStringLiteral(".csr"), QStringLiteral("-CA"),
                       authority + QStringLiteral(".pem"), QStringLiteral("-CAkey"),
                       authority + QStringLiteral(".key"), QStringLiteral("-CAcreateserial"),
                       QStringLiteral("-days"), QStringLiteral("365"), QStringLiteral("-sha256"),
                       QStringLiteral("-extfile"), extensions, QStringLiteral("-out"),
                       name + QStringLiteral(".pem")},
                      error);
}

} // namespace

std::shared_ptr<TestCertificates> TestCertificates::create(const QStringList& ipAddresses,
                                                           QString* error)
{
    // The constructor is private, so make_shared cannot be used. On failure the pointer drops the
    // half-made object and its temporary folder.
    std::shared_ptr<TestCertificates> made(new TestCertificates);
    if (!made->make(ipAddresses, error))
        return nullptr;
    return made;
}

bool TestCertificates::make(const QStringList& ipAddresses, QString* error)
{
    if (!dir.isValid()) {
        if (error)
            *error = QStringLiteral("no temporary folder for the certificates");
        return false;
    }
    ips = ipAddresses;
    const QString folder = dir.path();
    // A CA has to exist before the server certificate it signs, and the chain of || stops at the
    // first failure.
    if (!makeAuthority(folder, QStringLiteral("ca"), QStringLiteral("Velda cloudsim test CA"), error)
        || !makeServer(folder, QStringLiteral("server"), QStringLiteral("ca"), ips, error)
        || !makeAuthority(folder, QStringLiteral("other-ca"),
                          QStringLiteral("Velda cloudsim untrusted CA"), error)
        || !makeServer(folder, QStringLiteral("untrusted"), QStringLiteral("other-ca"), ips,
                       error))
        return false;
    ca = readAll(caPath());
    serverCert = QSslCertificate(readAll(folder + QStringLiteral("/server.pem")), QSsl::Pem);
    key = QSslKey(readAll(folder + QStringLiteral("/server.key")), QSsl::Ec, QSsl::Pem);
    untrustedCert = QSslCertificate(readAll(folder + QStringLiteral("/untrusted.pem")), QSsl::Pem);
    untrustedKeyValue =
        QSslKey(readAll(folder + QStringLiteral("/untrusted.key")), QSsl::Ec, QSsl::Pem);
    // The CA keys are not needed any more: nothing else gets signed.
    QFile::remove(folder + QStringLiteral("/ca.key"));
    QFile::remove(folder + QStringLiteral("/other-ca.key"));
    if (ca.isEmpty() || serverCert.isNull() || key.isNull() || untrustedCert.isNull()
        || untrustedKeyValue.isNull()) {
        if (error)
            *error = QStringLiteral("the certificates made by openssl do not load");
        return false;
    }
    return true;
}

QByteArray TestCertificates::caPem() const
{
    return ca;
}

QString TestCertificates::caPath() const
{
    return dir.path() + QStringLiteral("/ca.pem");
}

QList<QSslCertificate> TestCertificates::caCertificates() const
{
    return QSslCertificate::fromData(ca, QSsl::Pem);
}
