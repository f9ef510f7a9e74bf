#pragma once

#include "networkoperation.h"
#include "post.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>

class NetworkCommunication;

// The single passage between the cloud clients on the main thread and the HTTPS client on the
// network thread: one request queue, one request in flight, every reply fanned out to all
// clients with the sender's tag.
class NetworkCommunicationManager : public QObject
{
    Q_OBJECT
public:
    explicit NetworkCommunicationManager(NetworkCommunication* networkCommunication,
                                         QObject* parent = nullptr);
    ~NetworkCommunicationManager() override;

signals:
    void userLogout();
    void networkCommunicationResponse(NetworkOperation::Type networkOperation, QUrl url,
                                      int httpCode, QByteArray data);
    void reloginRequest();
    void sendPost(Post post);

public slots:
    void onPostResponseReceived(QUrl url, int httpCode, QByteArray data);
    void onNetworkCommunicationRequest(Post post);
    void onUserLogout();
    void onGetApplicationInfo();
};
