// 200 cloud requests through the request queue and the transport on its network thread, against
// the cloud stand-in on 127.0.0.1, and in the same run 200 equal posts, one after the other,
// from a bare network access manager on the main thread: both times and their ratio.
#include "applicationidentity.h"
#include "cloudlink.h"
#include "waitfor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr int requestCount = 200;

Post benchPost()
{
    return makePost(Post::OEM_DATA, {{"oem_last_update_time", "0"}, {"oem_image_size", "64"}});
}

// Milliseconds for count requests through queue and transport; -1 when they did not all end.
qint64 throughQueue(int count)
{
    CloudLink link;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i)
        link.request(benchPost());
    if (!link.waitForReplies(count, 120000))
        return -1;
    for (const CloudLink::Reply& reply : link.replies)
        if (reply.code != 200)
            return -1;
    return timer.elapsed();
}

// The same posts, each sent when the one before has finished, from a bare access manager.
qint64 bare(int count)
{
    const Post post = benchPost();
    QNetworkRequest request(QUrl(CloudConfiguration::installed().baseAddress() +
                                 endpointPrefix(post.request) + endpointName(post.request)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setRawHeader(CloudConfiguration::installed().signatureHeader().toLatin1(),
                         requestSignature(post));
    const QByteArray body = post.query.toString(QUrl::FullyEncoded).toUtf8();
    QNetworkAccessManager manager;
    int finished = 0;
    bool allOk = true;
    QObject::connect(&manager, &QNetworkAccessManager::finished, [&](QNetworkReply* reply) {
        allOk = allOk && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
        reply->deleteLater();
        if (++finished < count)
            manager.post(request, body);
    });
    QElapsedTimer timer;
    timer.start();
    manager.post(request, body);
    if (!waitFor([&] { return finished >= count; }, 120000) || !allOk)
        return -1;
    return timer.elapsed();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QCoreApplication::setOrganizationName(organizationName());
    QCoreApplication::setApplicationName(applicationName());
    registerCloudTypes();
    QTextStream out(stdout);

    CloudStandIn standIn;
    QString error;
    if (!standIn.start(&error) || !standIn.installStationConfiguration().isValid()) {
        out << "bench_cloud: the cloud stand-in did not start: " << error << '\n';
        return 1;
    }
    // Warm both paths up (TLS session, first connections) before measuring.
    throughQueue(10);
    bare(10);
    const qint64 queued = throughQueue(requestCount);
    const qint64 direct = bare(requestCount);
    if (queued < 0 || direct < 0) {
        out << "bench_cloud: a request failed\n";
        return 1;
    }
    out << requestCount << " requests through queue and transport: " << queued << " ms\n"
        << requestCount << " posts from a bare access manager:    " << direct << " ms\n"
        << "ratio: " << QString::number(double(queued) / double(qMax<qint64>(direct, 1)), 'f', 2)
        << " (aim: under 1.20)\n";
    return 0;
}
