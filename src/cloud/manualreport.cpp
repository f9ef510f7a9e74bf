#include "manualreport.h"

#include "networkcommunicationmanager.h"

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
    // User reports leave with the cloud transport; until then no answer belongs to one.
    Q_UNUSED(networkOperation)
    Q_UNUSED(url)
    Q_UNUSED(httpCode)
    Q_UNUSED(data)
}
