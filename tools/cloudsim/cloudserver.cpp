/*
 * Serves the simulated cloud over TLS on a loopback address and logs what arrives. Each accepted
 * socket gets a certificate chosen by the script and becomes a connection. A request read from it
 * is logged, checked, matched to a rule and answered in respond(), from the rule, a replaced
 * default or the simulated cloud. Whether the answer is written or the connection goes away first,
 * finish() settles the log entry. The sets open and inFlight tie these steps together by request
 * index.
 */
#include "cloudserver.h"

#include "cloudconnection.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QUrlQuery>

namespace {

// The body of an application/x-www-form-urlencoded request as its decoded pairs.
CloudForm decodeForm(const QByteArray& body)
{
    CloudForm form;
    if (body.isEmpty())
        return form;
    for (const QByteArray& part : body.split('&')) {
        // Only the first '=' separates: "a=b=c" is key "a" with value "b=c", and a part without
        // one is a key with an empty value.
        const int equals = part.indexOf('=');
        const QByteArray key = equals < 0 ? part : part.left(equals);
        const QByteArray value = equals < 0 ? QByteArray() : part.mid(equals + 1);
        const auto decode = [](QByteArray text) {
            // Plus signs are turned into spaces before the escapes are decoded, so that "a%2Bb+c"
            // becomes "a+b c" and the escaped plus is kept.
            return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
        };
        form.append({decode(key), decode(value)});
    }
    return form;
}

QByteArray errorBody(const QString& reason)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("error"), reason}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

CloudServer::CloudServer(QObject* parent) : CloudServer(nullptr, parent) {}

// Without certificates here, start() makes its own. The clock starts now, so logged times count
// from construction, not from start().
CloudServer::CloudServer(std::shared_ptr<TestCertificates> certificates, QObject* parent)
    : QTcpServer(parent), certs(std::move(certificates)), settings(CloudSimConfig::defaults())
{
    clock.start();
}

CloudServer::~CloudServer()
{
    closeAllConnections();
}

bool CloudServer::start(const QHostAddress& address, quint16 port)
{
    // The protocol test is needed as well, because the IPv6 address ::1 is also loopback.
    if (!address.isLoopback() || address.protocol() != QAbstractSocket::IPv4Protocol) {
        error = QStringLiteral("only a 127.x.y.z address is served: ") + address.toString();
        return false;
    }
    if (!QSslSocket::supportsSsl()) {
        error = QStringLiteral("no TLS support in this Qt");
        return false;
    }
    if (!certs) {
        QStringList ips{address.toString()};
        for (const QString& usual : {QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.2")}) {
            if (!ips.contains(usual))
                ips.append(usual);
        }
        certs = TestCertificates::create(ips, &error);
        if (!certs)
            return false;
    } else if (!certs->ipAddresses().contains(address.toString())) {
        // A client that checks the host name would refuse a certificate that does not name this
        // address.
        error = QStringLiteral("the shared certificates do not name ") + address.toString();
        return false;
    }
    // Port 0 lets the system pick a free port, which origin() then reads back.
    if (!listen(address, port)) {
        error = errorString();
        return false;
    }
    return true;
}

// Needs a listening server, since address and port are read from it.
QString CloudServer::origin() const
{
    return QStringLiteral("https://%1:%2").arg(serverAddress().toString()).arg(serverPort());
}

QString CloudServer::baseAddress() const
{
    return origin() + settings.basePath;
}

QUrl CloudServer::urlOf(const QString& kind) const
{
    return QUrl(baseAddress() + settings.pathOf(kind));
}

bool CloudServer::writeStationConfig(const QString& path) const
{
    return settings.writeStationConfig(path, baseAddress(), caPath());
}

QByteArray CloudServer::signatureOf(const QList<QPair<QString, QString>>& form) const
{
    return settings.signatureOf(form);
}

void CloudServer::closeAllConnections()
{
    // Works on a copy, because onConnectionGone() removes entries from connections and could do so
    // during the loop.
    const QList<CloudConnection*> all = connections;
    for (CloudConnection* connection : all)
        connection->cut();
}

void CloudServer::incomingConnection(qintptr socketDescriptor)
{
    auto* socket = new QSslSocket;
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    // Counts the connection in the script, so it runs once per accepted socket, and after the
    // descriptor check so that a failed socket uses up no occurrence.
    const bool untrusted = rules.takeUntrusted();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(untrusted ? certs->untrustedCertificate() : certs->serverCertificate());
    tls.setPrivateKey(untrusted ? certs->untrustedKey() : certs->serverKey());
    // No certificate is asked of the client; the client's own check of this server is unaffected.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->setSslConfiguration(tls);
    auto* connection = new CloudConnection(socket, ++connectionCount, untrusted, this);
    connections.append(connection);
    connect(connection, &CloudConnection::requestRead, this, &CloudServer::onRequestRead);
    connect(connection, &CloudConnection::answered, this, &CloudServer::onAnswered);
    connect(connection, &CloudConnection::gone, this, &CloudServer::onConnectionGone);
    // Last, because the handshake uses the configuration set above and the handlers must be
    // connected before anything can arrive.
    socket->startServerEncryption();
}

void CloudServer::onRequestRead(CloudConnection* connection)
{
    const CloudHttpRequest& http = connection->request();
    CloudRequestRecord record;
    record.connection = connection->number();
    record.serverHost = connection->localHost();
    record.method = QString::fromLatin1(http.method);
    record.headers = http.headers;
    record.body = http.body;
    const QUrl target(QString::fromUtf8(http.target));
    record.path = target.path();
    const QByteArray host = record.header("Host");
    record.url = QUrl(QStringLiteral("https://") + QString::fromLatin1(host.isEmpty() ? serverAddress().toString().toLatin1() : host)
                      + QString::fromUtf8(http.target));
    // For a GET these pairs are replaced below. The query is passed on still encoded, since
    // decodeForm() splits at '&' and '=' first and an escaped "%26" inside a value must not split
    // it.
    record.form = decodeForm(http.body);
    // A page the browser asks for (the OAuth authorisation) carries its values in the query.
    if (record.method == QLatin1String("GET"))
        record.form = decodeForm(target.query(QUrl::FullyEncoded).toUtf8());
    const QByteArray authorization = record.header("Authorization");
    // Another scheme than Bearer sets this flag but leaves the token empty.
    record.hasAuthorization = !authorization.isEmpty();
    if (authorization.startsWith("Bearer "))
        record.bearerToken = QString::fromUtf8(authorization.mid(7));
    record.signature = record.header(settings.signatureHeader.toLatin1());
    // Recomputed over the decoded pairs, so form must be filled in first. A missing signature
    // counts as invalid.
    record.signatureValid = !record.signature.isEmpty() && record.signature == signatureOf(record.form);
    // The service's endpoint names go first, by last path segment; the full OAuth paths are tried
    // if none matches.
    record.kind = settings.kindForEndpoint(target.fileName(QUrl::FullyDecoded));
    if (record.kind.isEmpty())
        record.kind = CloudOAuth::kindOf(record.path);
    record.receivedMs = clock.elapsed();
    // Read before this request joins open, so it does not count itself. With one earlier request
    // unanswered this is 1, while noteOpen() below gets 2.
    record.openAtArrival = open.size();
    // The log keeps its own copy, so later changes to the entry go through find() and not through
    // record.
    record.index = requests.append(record);
    open.insert(record.index);
    inFlight.insert(connection, record.index);
    requests.noteOpen(open.size());
    emit requestReceived(record.index);

    // A pending untrusted certificate: this older connection is closed so that the client
    // comes back on a new one, which gets that certificate.
    if (!connection->isUntrusted() && rules.untrustedPending()) {
        // Returns before rules.take(), so this attempt is not counted for its kind; the client's
        // retry on a new connection is.
        requests.find(record.index)->fault = CloudFailureMode::UntrustedCertificate;
        connection->cut();
        return;
    }
    // Google's endpoints are not the service's: the browser's page is a GET, and neither
    // carries the service's signature.
    const bool oauth = CloudOAuth::isOAuthKind(record.kind);
    const bool methodAllowed = record.method == QLatin1String("POST")
                               || (record.method == QLatin1String("GET")
                                   && record.kind == QLatin1String("OAUTH_AUTHORIZE"));
    // A wrong method wins over an unknown path: a GET to an unknown path gives 405, a POST gives
    // 404. Neither is counted by the script.
    if (!methodAllowed || record.kind.isEmpty()) {
        connection->answer(!methodAllowed ? 405 : 404,
                           {{"Content-Type", "application/json"}},
                           errorBody(QStringLiteral("no_such_endpoint")));
        return;
    }
    // Taken before the signature check, so a request refused for its signature still uses up an
    // occurrence of its kind.
    const std::optional<CloudRule> rule = rules.take(record.kind);
    if (rejectBadSignatures && !record.signatureValid && !oauth) {
        connection->answer(403, {{"Content-Type", "application/json"}},
                           errorBody(QStringLiteral("bad_signature")));
        return;
    }
    respond(connection, record.index, record.kind, rule, record);
}

void CloudServer::respond(CloudConnection* connection, int index, const QString& kind,
                          const std::optional<CloudRule>& rule, const CloudRequestRecord& record)
{
    const CloudFailureMode::Value mode = rule ? rule->mode : CloudFailureMode::None;
    // The entry may be gone if the log was cleared after the request was announced.
    if (CloudRequestRecord* logged = requests.find(index))
        logged->fault = mode;
    // Runs only in the modes that call it, so a hang or a scripted status does not reach the
    // simulated cloud. The rule's own answer comes first, then the replaced default, then the
    // cloud.
    const auto usual = [&]() -> CloudAnswer {
        if (rule && rule->answer)
            return *rule->answer;
        if (const auto replaced = rules.defaultFor(kind))
            return *replaced;
        return cloud.answer(kind, record.form, record.bearerToken);
    };
    const auto send = [connection](const CloudAnswer& answer, int delayMs = 0) {
        QList<QPair<QByteArray, QByteArray>> headers{{"Content-Type", answer.contentType}};
        headers += answer.headers;
        connection->answer(answer.status, headers, answer.body, delayMs);
    };
    const auto redirect = [&](int status, const QByteArray& location) {
        QList<QPair<QByteArray, QByteArray>> headers{{"Content-Type", "text/html"}};
        if (!location.isEmpty())
            headers.append({"Location", location});
        connection->answer(status, headers, "<html><body>Moved</body></html>");
    };

    // A mode other than None can only have come from a rule, so the cases below read rule without
    // testing it.
    switch (mode) {
    case CloudFailureMode::None:
        send(usual());
        break;
    case CloudFailureMode::Slow:
        // A delay of 0 is respected; only a negative one means the default.
        send(usual(), rule->delayMs >= 0 ? rule->delayMs : 3000);
        break;
    case CloudFailureMode::Hang:
        connection->hang();
        break;
    case CloudFailureMode::Status400:
    case CloudFailureMode::Status401:
    case CloudFailureMode::Status403:
    case CloudFailureMode::Status410:
    case CloudFailureMode::Status418:
    case CloudFailureMode::Status500: {
        CloudAnswer failure;
        failure.status = cloudFailureModeStatus(mode);
        failure.body = errorBody(cloudFailureModeName(mode));
        send(failure);
        break;
    }
    case CloudFailureMode::ExpiredToken: {
        CloudAnswer failure;
        failure.status = 410;
        failure.body = errorBody(QStringLiteral("token_expired"));
        send(failure);
        break;
    }
    case CloudFailureMode::NoJson:
    case CloudFailureMode::WrongJsonTypes:
    case CloudFailureMode::MissingKey:
        // The full answer is made first and then spoiled, so the cloud handles the request as
        // usual.
        send(degradedAnswer(usual(), mode, rule->key));
        break;
    case CloudFailureMode::Redirect301:
    case CloudFailureMode::Redirect302:
    case CloudFailureMode::Redirect307:
    case CloudFailureMode::Redirect308:
    case CloudFailureMode::Redirect303:
    case CloudFailureMode::RedirectOtherHost:
    case CloudFailureMode::RedirectRelative:
        // A status set on the rule counts only for RedirectOtherHost; the numbered redirect modes
        // keep their own.
        redirect(mode == CloudFailureMode::RedirectOtherHost && rule->status > 0
                     ? rule->status
                     : cloudFailureModeStatus(mode),
                 locationFor(*rule, record));
        break;
    case CloudFailureMode::RedirectNoLocation:
        redirect(rule->status > 0 ? rule->status : 301, QByteArray());
        break;
    case CloudFailureMode::CutBeforeStatus:
        connection->cut();
        break;
    case CloudFailureMode::CutMidBody: {
        CloudAnswer answer = usual();
        // A body shorter than two bytes has no half to leave out, so a longer one takes its place.
        if (answer.body.size() < 2)
            answer.body = errorBody(QStringLiteral("padding-so-that-half-is-missing"));
        connection->answerCut(answer.status, {{"Content-Type", answer.contentType}}, answer.body);
        break;
    }
    case CloudFailureMode::UntrustedCertificate:
        // Matched per connection, never per request (see CloudScript).
        send(usual());
        break;
    }
}

QByteArray CloudServer::locationFor(const CloudRule& rule, const CloudRequestRecord& record) const
{
    if (!rule.location.isEmpty())
        return rule.location.toUtf8();
    const QByteArray path = record.url.path(QUrl::FullyEncoded).toUtf8();
    switch (rule.mode) {
    case CloudFailureMode::RedirectRelative:
        return path;
    case CloudFailureMode::RedirectOtherHost: {
        QString target = otherOrigin;
        if (target.isEmpty())
            target = QStringLiteral("https://127.0.0.2:%1").arg(serverPort());
        return target.toUtf8() + path;
    }
    default:
        return origin().toUtf8() + path;
    }
}

void CloudServer::onAnswered(CloudConnection* connection, int status)
{
    const auto found = inFlight.find(connection);
    if (found == inFlight.end())
        return;
    // Copied before the erase, which makes the iterator invalid.
    const int index = *found;
    inFlight.erase(found);
    // Set nowhere else here, so a request whose connection went away first keeps -1.
    if (CloudRequestRecord* logged = requests.find(index))
        logged->answeredMs = clock.elapsed();
    finish(index, status);
}

void CloudServer::onConnectionGone(CloudConnection* connection)
{
    // A request still in flight ends without a status; one already answered was removed by
    // onAnswered() and is not finished twice.
    const auto found = inFlight.find(connection);
    if (found != inFlight.end()) {
        const int index = *found;
        inFlight.erase(found);
        finish(index, -1);
    }
    connections.removeAll(connection);
    // Deletion waits for the event loop, because the connection is still in the middle of emitting
    // the signal that led here.
    connection->deleteLater();
}

void CloudServer::finish(int index, int status)
{
    // The removal succeeds once per index, so requestFinished is emitted at most once for each
    // request, even if its log entry has been cleared.
    if (!open.remove(index))
        return;
    if (CloudRequestRecord* logged = requests.find(index))
        logged->status = status;
    emit requestFinished(index);
}
