#pragma once

#include "networkoperation.h"
#include "post.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class NetworkCommunicationManager;

// Sends the text of the feedback page to the maker and tells the page whether it arrived.
class Feedback : public QObject
{
    Q_OBJECT
public:
    explicit Feedback(NetworkCommunicationManager* networkCommunicationManager,
                      QObject* parent = nullptr);
    ~Feedback() override;

    Q_INVOKABLE void send(QString userData);

signals:
    void sendSuccess();
    void sendFailure(int httpCode);
    void networkCommunicationRequest(Post post);

public slots:
    void onNetworkCommunicationResponse(NetworkOperation::Type networkOperation, QUrl url,
                                        int httpCode, QByteArray data);
};
