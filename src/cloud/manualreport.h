#pragma once

#include "networkoperation.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>

class NetworkCommunicationManager;

// Picks the answer to the user's problem report out of the cloud's answers and tells the
// report page whether the report arrived.
class ManualReport : public QObject
{
    Q_OBJECT
public:
    explicit ManualReport(NetworkCommunicationManager* networkCommunicationManager,
                          QObject* parent = nullptr);
    ~ManualReport() override;

signals:
    void sendSuccess();
    void sendFailure(int httpCode);

public slots:
    void onNetworkCommunicationResponse(NetworkOperation::Type networkOperation, QUrl url,
                                        int httpCode, QByteArray data);
};
