#include "feedback.h"

#include "networkcommunicationmanager.h"

Feedback::Feedback(NetworkCommunicationManager* networkCommunicationManager, QObject* parent)
    : QObject(parent)
{
    connect(networkCommunicationManager, &NetworkCommunicationManager::networkCommunicationResponse,
            this, &Feedback::onNetworkCommunicationResponse);
    connect(this, &Feedback::networkCommunicationRequest, networkCommunicationManager,
            &NetworkCommunicationManager::onNetworkCommunicationRequest);
}

Feedback::~Feedback() = default;

void Feedback::send(QString userData)
{
    // Feedback leaves with the cloud transport; until then nothing is sent and no result is
    // reported.
    Q_UNUSED(userData)
}

void Feedback::onNetworkCommunicationResponse(NetworkOperation::Type networkOperation, QUrl url,
                                              int httpCode, QByteArray data)
{
    // No feedback request is sent yet, so no answer belongs to one.
    Q_UNUSED(networkOperation)
    Q_UNUSED(url)
    Q_UNUSED(httpCode)
    Q_UNUSED(data)
}
