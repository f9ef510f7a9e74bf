#include "networkcommunication.h"

// The configured server address, the access manager and the stored bearer token arrive with
// the cloud transport; until then the client holds nothing and sends nothing.
NetworkCommunication::NetworkCommunication(QObject* parent) : QObject(parent) {}

NetworkCommunication::~NetworkCommunication() = default;

void NetworkCommunication::onPostSend(Post post)
{
    // Sending needs the HTTPS transport, which is not built yet: nothing leaves and no reply
    // is reported.
    Q_UNUSED(post)
}

void NetworkCommunication::onUserLogout()
{
    // No bearer token is held yet, so there is nothing to forget.
}

void NetworkCommunication::handleReply(QNetworkReply* reply)
{
    // No request is ever sent yet, so no reply can arrive.
    Q_UNUSED(reply)
}
