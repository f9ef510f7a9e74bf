/*
 * Runs two local servers and, for the client side, the request queue with its transport on a
 * second thread, and records what passes between them. CloudStandIn::start has to succeed before
 * the other CloudStandIn methods are called, because they dereference both servers. CloudLink
 * turns the queue's signals into the lists replies and events, and waitForReplies watches the
 * first of these.
 */
#include "cloudlink.h"

#include "waitfor.h"

#include <QSettings>

void registerCloudTypes()
{
    qRegisterMetaType<Post>("Post");
    qRegisterMetaType<NetworkOperation>("NetworkOperation");
}

QString kindName(Post::Request request)
{
    return CloudConfiguration::endpointKey(request);
}

Post makePost(Post::Request request, const QList<QPair<QString, QString>>& fields,
              NetworkOperation::Type tag)
{
    Post post(request);
    post.networkOperation = tag;
    for (const auto& [key, value] : fields)
        post.addQueryItem(key, value);
    return post;
}

CloudConfiguration readCloudConfiguration(const QString& path)
{
    const QSettings settings(path, QSettings::IniFormat);
    return CloudConfiguration::read([&settings](const QString& group, const QString& key) {
        return settings.value(group + QLatin1Char('/') + key);
    });
}

bool CloudStandIn::start(QString* error)
{
    primary = std::make_unique<CloudServer>();
    if (!primary->start()) {
        *error = primary->errorText();
        return false;
    }
    // The second server reuses the first one's certificates, so the single CA path written to the
    // station configuration covers a redirect to either host.
    secondary = std::make_unique<CloudServer>(primary->certificates());
    if (!secondary->start(QHostAddress(QStringLiteral("127.0.0.2")), 0)) {
        *error = secondary->errorText();
        return false;
    }
    primary->setOtherHost(secondary->origin());
    return true;
}

CloudConfiguration CloudStandIn::installStationConfiguration(const QString& base)
{
    const QString path = dir.filePath(QStringLiteral("velda.conf"));
    primary->config().writeStationConfig(path, base.isEmpty() ? primary->baseAddress() : base,
                                         primary->caPath());
    const CloudConfiguration configuration = readCloudConfiguration(path);
    CloudConfiguration::install(configuration);
    return configuration;
}

void CloudStandIn::reset()
{
    for (CloudServer* server : {primary.get(), secondary.get()}) {
        server->closeAllConnections();
        server->script().clear();
        server->log().clear();
    }
}

CloudLink::CloudLink(CredentialStore* credentials)
    : transport(new NetworkCommunication(credentials)), manager(transport)
{
    clock.start();
    connect(&manager, &NetworkCommunicationManager::sendPost, this, [this](const Post& post) {
        events << QStringLiteral("send ") + kindName(post.request);
    });
    connect(&manager, &NetworkCommunicationManager::networkCommunicationResponse, this,
            [this](NetworkOperation::Type tag, const QUrl& url, int code, const QByteArray& data) {
                // The signal carries the address but no kind, so the kind is worked back from the
                // URL.
                const Post::Request request = requestFromUrl(url);
                replies.append({tag, url, code, data, request, clock.elapsed()});
                events << QStringLiteral("reply %1 %2").arg(kindName(request)).arg(code);
            });
    connect(&manager, &NetworkCommunicationManager::reloginRequest, this, [this] {
        ++reloginRequests;
        events << QStringLiteral("relogin");
    });
    transport->moveToThread(&thread);
    // The transport has no parent, since Qt does not move a child object to another thread. It is
    // deleted on its own thread when that finishes.
    connect(&thread, &QThread::finished, transport, &QObject::deleteLater);
    thread.start();
}

CloudLink::~CloudLink()
{
    // Destroying a running QThread aborts the program. The wait also ensures that the transport is
    // gone before the manager is destroyed.
    thread.quit();
    thread.wait();
}

bool CloudLink::waitForReplies(int count, int timeoutMs)
{
    return waitFor([this, count] { return replies.size() >= count; }, timeoutMs);
}
