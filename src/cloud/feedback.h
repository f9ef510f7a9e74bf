#pragma once

#include "networkoperation.h"
#include "post.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class NetworkCommunicationManager;

// Sends the text of the feedback page to the maker and tells the page whether it arrived. One
// feedback is on its way at a time: a send while one waits for its answer is ignored. The queue
// empties itself when the user signs out, taking a waiting feedback with it; then none is
// waiting any more, and an answer that still comes for the dropped one is not reported.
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
    // The user signed out and the queue dropped what the session had asked for.
    void onUserLogout();

private:
    // A feedback request was handed to the queue and its answer has not come.
    bool pending = false;
};
