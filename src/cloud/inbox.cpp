#include "inbox.h"

#include "networkcommunicationmanager.h"

Inbox::Inbox(NetworkCommunicationManager* networkCommunicationManager, QObject* parent)
    : QObject(parent)
{
    connect(networkCommunicationManager, &NetworkCommunicationManager::networkCommunicationResponse,
            this, &Inbox::onNetworkCommunicationResponse);
    // inbox.db, which keeps the read states, is opened once messages arrive; not yet.
}

Inbox::~Inbox() = default;

void Inbox::setReadState(uint id, bool state)
{
    // No message has arrived yet, so there is no read state to change.
    Q_UNUSED(id)
    Q_UNUSED(state)
}

void Inbox::onNetworkCommunicationResponse(NetworkOperation::Type networkOperation, QUrl url,
                                           int httpCode, QByteArray data)
{
    // The statements in the cloud's answers are read once the cloud transport delivers them.
    Q_UNUSED(networkOperation)
    Q_UNUSED(url)
    Q_UNUSED(httpCode)
    Q_UNUSED(data)
}
