#pragma once

#include "post.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>

class QNetworkReply;

// The HTTPS client of the cloud service: turns one Post into a signed, form-encoded POST and
// hands the reply back. Lives on the network thread for the whole run and is reached only
// through queued signals of the request queue.
class NetworkCommunication : public QObject
{
    Q_OBJECT
public:
    explicit NetworkCommunication(QObject* parent = nullptr);
    ~NetworkCommunication() override;

signals:
    void postResponseReceived(QUrl url, int httpCode, QByteArray data);

public slots:
    void onPostSend(Post post);
    void onUserLogout();
    void handleReply(QNetworkReply* reply);
};
