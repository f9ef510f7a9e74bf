#pragma once

#include "networkoperation.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>

class NetworkCommunicationManager;

// Picks the answers to the user's problem reports (unit reports tagged as user reports) out of
// the cloud's answers and tells the report page whether each arrived: 201 is a success, any
// other code a failure. It keeps no state; every such answer gives one signal.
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
