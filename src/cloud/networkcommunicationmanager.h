#pragma once

#include "networkoperation.h"
#include "post.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUrl>

class NetworkCommunication;

// The single passage between the cloud clients on the main thread and the HTTPS client on the
// network thread: one request queue, one request in flight, every reply fanned out to all
// clients with the sender's tag.
//
// Each request handed to the transport carries a number, and only the reply that carries the
// number of the request in flight is taken; any other (the reply of a request dropped by a
// logout) is left unread. While an expired sign-in is renewed, or after an account edit until
// the next sign-in, only a sign-in is sent; the closing usage report passes both blocks, ahead
// of the requests they hold, and outlives a logout, since the program's end waits for its
// answer.
class NetworkCommunicationManager : public QObject
{
    Q_OBJECT
public:
    explicit NetworkCommunicationManager(NetworkCommunication* networkCommunication,
                                         QObject* parent = nullptr);
    ~NetworkCommunicationManager() override;

    // A 410 to an account edit or a feedback: the sign-in has expired.
    static bool isSessionExpired(const QUrl& url, int httpCode);
    // Nothing in flight and nothing waiting (a request held for a renewed sign-in waits).
    bool isIdle() const { return !busy && queue.isEmpty(); }

signals:
    void userLogout();
    void networkCommunicationResponse(NetworkOperation::Type networkOperation, QUrl url,
                                      int httpCode, QByteArray data);
    void reloginRequest();
    void sendPost(Post post, quint64 requestNumber);
    // A request leaves the queue for the transport (once; a redirect's sending again is not
    // counted): time bounds of the clients start here, not when it was queued.
    void postHandedOver(Post post);

public slots:
    void onPostResponseReceived(QUrl url, int httpCode, QByteArray data, quint64 requestNumber,
                                bool resend);
    void onNetworkCommunicationRequest(Post post);
    void onUserLogout();
    void onGetApplicationInfo();

private:
    void sendHead();
    // Hands the head to the transport under a new number.
    void sendFirst();
    static bool isExitReport(const Post& post)
    {
        return post.networkOperation == NetworkOperation::EXIT_REPORT;
    }

    bool busy = false;
    bool reloginPending = false;
    Post::Request lastSentRequest = Post::NONE;
    QList<Post> queue;
    // The number of the request in flight (0: none) and the last number given.
    quint64 inFlightNumber = 0;
    quint64 lastNumber = 0;
};
