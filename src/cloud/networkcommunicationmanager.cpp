#include "networkcommunicationmanager.h"

#include "applicationidentity.h"
#include "networkcommunication.h"

NetworkCommunicationManager::NetworkCommunicationManager(NetworkCommunication* networkCommunication,
                                                         QObject* parent)
    : QObject(parent)
{
    // Automatic connections: queued across the threads once the transport has moved to the
    // network thread.
    connect(this, &NetworkCommunicationManager::sendPost, networkCommunication,
            &NetworkCommunication::onPostSend);
    connect(this, &NetworkCommunicationManager::userLogout, networkCommunication,
            &NetworkCommunication::onUserLogout);
    connect(networkCommunication, &NetworkCommunication::postResponseReceived, this,
            &NetworkCommunicationManager::onPostResponseReceived);
}

NetworkCommunicationManager::~NetworkCommunicationManager() = default;

void NetworkCommunicationManager::onPostResponseReceived(QUrl url, int httpCode, QByteArray data)
{
    // Replies are matched to the queue's head once the queue exists; the transport sends
    // nothing yet, so none arrives.
    Q_UNUSED(url)
    Q_UNUSED(httpCode)
    Q_UNUSED(data)
}

void NetworkCommunicationManager::onNetworkCommunicationRequest(Post post)
{
    // The request queue comes with the cloud transport; until then a request is dropped.
    Q_UNUSED(post)
}

void NetworkCommunicationManager::onUserLogout()
{
    // Nothing is queued or in flight yet; the transport is still told to forget its token.
    emit userLogout();
}

void NetworkCommunicationManager::onGetApplicationInfo()
{
    Post post(Post::APPLICATION_INFO);
    post.addQueryItem(QStringLiteral("velda_version"), applicationVersion());
    post.addQueryItem(QStringLiteral("app_id"), QStringLiteral("2"));
    onNetworkCommunicationRequest(post);
}
