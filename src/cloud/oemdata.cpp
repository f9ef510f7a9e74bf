#include "oemdata.h"

#include "networkcommunicationmanager.h"

OemData::OemData(NetworkCommunicationManager* networkCommunicationManager, QObject* parent)
    : QObject(parent)
{
    connect(networkCommunicationManager, &NetworkCommunicationManager::networkCommunicationResponse,
            this, &OemData::onNetworkCommunicationResponse);
    connect(this, &OemData::networkCommunicationRequest, networkCommunicationManager,
            &NetworkCommunicationManager::onNetworkCommunicationRequest);
    // The logo folder and oem.db are prepared once the producer data is stored; nothing is
    // opened yet.
}

OemData::~OemData() = default;

void OemData::onGetOemDataRequest()
{
    // The request carries the newest stored timestamp, which needs oem.db; nothing is asked
    // for yet.
}

void OemData::onNetworkCommunicationResponse(NetworkOperation::Type networkOperation, QUrl url,
                                             int httpCode, QByteArray data)
{
    // Producer data and firmware-information answers are read once the cloud transport
    // delivers them.
    Q_UNUSED(networkOperation)
    Q_UNUSED(url)
    Q_UNUSED(httpCode)
    Q_UNUSED(data)
}
