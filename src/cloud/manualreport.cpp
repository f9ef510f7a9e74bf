#include "manualreport.h"

#include "networkcommunicationmanager.h"
#include "post.h"

ManualReport::ManualReport(NetworkCommunicationManager* networkCommunicationManager,
                           QObject* parent)
    : QObject(parent)
{
    connect(networkCommunicationManager, &NetworkCommunicationManager::networkCommunicationResponse,
            this, &ManualReport::onNetworkCommunicationResponse);
}

ManualReport::~ManualReport() = default;

void ManualReport::onNetworkCommunicationResponse(NetworkOperation::Type networkOperation, QUrl url,
                                                  int httpCode, QByteArray data)
{
    Q_UNUSED(data)
    if (networkOperation != NetworkOperation::USER_REPORT)
        return;
    // A report about a unit of the Wavlet kind leaves under its own request kind; its answer is
    // the report's outcome all the same.
    const Post::Request request = requestFromUrl(url);
    if (request != Post::DEVICE_REPORT && request != Post::WAVLET_DEVICE_REPORT)
        return;
    if (httpCode == 201)
        emit sendSuccess();
    else
        emit sendFailure(httpCode);
}
