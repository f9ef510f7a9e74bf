/*
 * Serialises the cloud requests: onNetworkCommunicationRequest() queues a Post, sendHead() decides
 * whether the head may go, and sendFirst() numbers it and signals it to the transport. The request
 * stays at the head of the queue while it is in flight, so a redirect or an expired sign-in can
 * send it again from there. onPostResponseReceived() removes it once it is answered for good,
 * starts the next one and then passes the reply to the clients.
 */
#include "networkcommunicationmanager.h"

#include "applicationidentity.h"
#include "networkcommunication.h"

#include <algorithm>

NetworkCommunicationManager::NetworkCommunicationManager(NetworkCommunication* networkCommunication,
                                                         QObject* parent)
    : QObject(parent)
{
    // Automatic connections: queued across the threads once the transport has moved to the
    // network thread.
    connect(this, &NetworkCommunicationManager::sendPost, networkCommunication,
            &NetworkCommunication::onPostSend);
    connect(this, &NetworkCommunicationManager::userLogout, networkCommunication,
            &NetworkCommunication::onUserLogout);
    connect(networkCommunication, &NetworkCommunication::postResponseReceived, this,
            &NetworkCommunicationManager::onPostResponseReceived);
}

NetworkCommunicationManager::~NetworkCommunicationManager() = default;

bool NetworkCommunicationManager::isSessionExpired(const QUrl& url, int httpCode)
{
    if (httpCode != 410)
        return false;
    const Post::Request request = requestFromUrl(url);
    return request == Post::ACCOUNT_EDIT || request == Post::FEEDBACK;
}

void NetworkCommunicationManager::onNetworkCommunicationRequest(Post post)
{
    if (post.request == Post::NONE)
        return;
    // A sign-in overtakes what waits, but while busy index 0 is the request in flight, which its
    // reply will take off the queue; the sign-in then goes to index 1.
    if (post.request == Post::LOGIN)
        queue.insert(busy ? 1 : 0, post);
    else
        queue.append(post);
    sendHead();
}

void NetworkCommunicationManager::sendHead()
{
    if (busy || queue.isEmpty())
        return;
    const bool loginHead = queue.first().request == Post::LOGIN;
    bool held = false;
    // The sign-in lifts both blocks as it leaves: it clears reloginPending here and replaces
    // ACCOUNT_EDIT in lastSentRequest below.
    if (reloginPending) {
        if (loginHead)
            reloginPending = false;
        else
            held = true;
    } else if (lastSentRequest == Post::ACCOUNT_EDIT && !loginHead) {
        held = true;
    }
    if (held) {
        // The closing report goes ahead of what the blocks hold, and leaves them standing.
        const auto report = std::find_if(queue.begin(), queue.end(), isExitReport);
        if (report == queue.end())
            return;
        // The report has to stand at index 0, because the reply takes the head off the queue:
        // FEEDBACK, report becomes report, FEEDBACK.
        queue.move(static_cast<int>(report - queue.begin()), 0);
        sendFirst();
        return;
    }
    lastSentRequest = queue.first().request;
    sendFirst();
}

void NetworkCommunicationManager::sendFirst()
{
    // Set before the signals, so that a slot that queues another request while they are emitted
    // finds the queue busy and sends nothing.
    busy = true;
    inFlightNumber = ++lastNumber;
    const Post head = queue.first();
    emit sendPost(head, inFlightNumber);
    emit postHandedOver(head);
}

void NetworkCommunicationManager::onPostResponseReceived(QUrl url, int httpCode, QByteArray data,
                                                         quint64 requestNumber, bool resend)
{
    // Numbers start at 1 and a logout sets inFlightNumber to 0, so a late reply to a dropped
    // request matches nothing.
    if (!busy || requestNumber != inFlightNumber)
        return;
    if (resend) {
        // Admitted already: the blocks do not hold it back.
        emit sendPost(queue.first(), inFlightNumber);
        return;
    }
    busy = false;
    inFlightNumber = 0;
    if (isSessionExpired(url, httpCode)) {
        // The block is raised before the signal, since a directly connected slot may queue the
        // sign-in at once, and sending it lowers the block. The refused request is not taken off:
        // FEEDBACK becomes LOGIN, FEEDBACK and goes again, under a new number, after the sign-in
        // is answered.
        reloginPending = true;
        emit reloginRequest();
        // Only a sign-in, or a closing report, goes now.
        sendHead();
        return;
    }
    const NetworkOperation::Type tag = queue.takeFirst().networkOperation;
    // An account edit that failed, say with 500, lifts its block; after a 200 the queue waits for
    // a sign-in.
    if (requestFromUrl(url) == Post::ACCOUNT_EDIT && httpCode != 200)
        lastSentRequest = Post::NONE;
    // The next request leaves before the clients see this reply, so what their slots queue lines
    // up behind it.
    sendHead();
    emit networkCommunicationResponse(tag, url, httpCode, data);
}

void NetworkCommunicationManager::onUserLogout()
{
    lastSentRequest = Post::NONE;
    reloginPending = false;
    // Every request of the ended session goes; a closing report stays, and stays in flight
    // when it is.
    const bool reportInFlight = busy && isExitReport(queue.first());
    QList<Post> kept;
    for (const Post& post : qAsConst(queue))
        if (isExitReport(post))
            kept.append(post);
    queue = kept;
    if (!reportInFlight) {
        busy = false;
        inFlightNumber = 0;
    }
    // Announced before sendHead(), so that the transport gets the logout ahead of a closing report
    // sent now.
    emit userLogout();
    sendHead();
}

void NetworkCommunicationManager::onGetApplicationInfo()
{
    Post post(Post::APPLICATION_INFO);
    post.addQueryItem(QStringLiteral("velda_version"), applicationVersion());
    post.addQueryItem(QStringLiteral("app_id"), QStringLiteral("2"));
    onNetworkCommunicationRequest(post);
}
