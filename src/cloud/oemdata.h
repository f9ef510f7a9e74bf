#pragma once

#include "networkoperation.h"
#include "post.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class NetworkCommunicationManager;

// What the cloud says about the producers whose replicas carry the maker's units: producer
// logos and replica names, and the producer, replica and regional-lock values a connected unit
// should carry.
class OemData : public QObject
{
    Q_OBJECT
public:
    explicit OemData(NetworkCommunicationManager* networkCommunicationManager,
                     QObject* parent = nullptr);
    ~OemData() override;

signals:
    void updateDevice(int producentId, int replicaId, int regionalLock);
    void networkCommunicationRequest(Post post);
    void updateOemDataSelection(QString action, QString text, int value);
    // Declared for the shell's notification bar and message box; never emitted.
    void showNotificationBar(QString messageType, QString messageText, QString buttonLabel,
                             QString task);
    void showMessageBox(QString messageType, QString messageTitle, QString messageText,
                        QString buttonLabel);

public slots:
    void onGetOemDataRequest();
    void onNetworkCommunicationResponse(NetworkOperation::Type networkOperation, QUrl url,
                                        int httpCode, QByteArray data);
};
