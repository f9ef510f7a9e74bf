#include "feedback.h"

#include "networkcommunicationmanager.h"

namespace {

// The form of a feedback request: "source" "2", then "content", the text's UTF-8 bytes in Base64
// without the trailing "=" (left out for an empty text).
Post feedbackRequest(const QString& userData)
{
    Post post(Post::FEEDBACK);
    post.networkOperation = NetworkOperation::NONE;
    post.addQueryItem(QStringLiteral("source"), QStringLiteral("2"));
    post.addQueryItem(QStringLiteral("content"),
                      QString::fromLatin1(userData.toUtf8().toBase64(
                          QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals)));
    return post;
}

} // namespace

Feedback::Feedback(NetworkCommunicationManager* networkCommunicationManager, QObject* parent)
    : QObject(parent)
{
    connect(networkCommunicationManager, &NetworkCommunicationManager::networkCommunicationResponse,
            this, &Feedback::onNetworkCommunicationResponse);
    connect(this, &Feedback::networkCommunicationRequest, networkCommunicationManager,
            &NetworkCommunicationManager::onNetworkCommunicationRequest);
    // The queue says so on the account's logoutSuccess, after it has let go of its requests.
    connect(networkCommunicationManager, &NetworkCommunicationManager::userLogout, this,
            &Feedback::onUserLogout);
}

Feedback::~Feedback() = default;

void Feedback::send(QString userData)
{
    if (pending)
        return;
    pending = true;
    emit networkCommunicationRequest(feedbackRequest(userData));
}

void Feedback::onNetworkCommunicationResponse(NetworkOperation::Type networkOperation, QUrl url,
                                              int httpCode, QByteArray data)
{
    Q_UNUSED(networkOperation)
    Q_UNUSED(data)
    if (!pending || requestFromUrl(url) != Post::FEEDBACK)
        return;
    pending = false;
    if (httpCode == 200)
        emit sendSuccess();
    else
        emit sendFailure(httpCode);
}

void Feedback::onUserLogout()
{
    pending = false;
}
