#pragma once

#include "networkoperation.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class NetworkCommunicationManager;

// The messages the cloud sends inside its answers: which ones the user has read, the unread
// count for the top bar's badge, and each message as rich text for the inbox page.
class Inbox : public QObject
{
    Q_OBJECT
public:
    explicit Inbox(NetworkCommunicationManager* networkCommunicationManager,
                   QObject* parent = nullptr);
    ~Inbox() override;

    Q_INVOKABLE void setReadState(uint id, bool state);

signals:
    void newMessageArrived(int id, int priority, bool readState, QString title, QString message,
                           QString date);
    void updateUnreadCounter(ushort count);

public slots:
    void onNetworkCommunicationResponse(NetworkOperation::Type networkOperation, QUrl url,
                                        int httpCode, QByteArray data);
};
