/*
 * Plays a browser on top of QNetworkAccessManager: open() starts a fetch, and onReply() either
 * follows a redirect with another fetch or stores the final page and emits pageLoaded(). The
 * results belong to the latest page, while the list of opened addresses grows until reset().
 */
#include "cloudbrowser.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

CloudBrowser::CloudBrowser(QObject* parent)
    : QObject(parent), manager(new QNetworkAccessManager(this))
{
    connect(manager, &QNetworkAccessManager::finished, this, &CloudBrowser::onReply);
}

void CloudBrowser::reset()
{
    openedUrls.clear();
    redirect.clear();
    status = -1;
    text.clear();
    done = false;
}

void CloudBrowser::open(const QUrl& url)
{
    openedUrls.append(url);
    done = false;
    fetch(url);
}

void CloudBrowser::fetch(const QUrl& url)
{
    QNetworkRequest request(url);
    // Each step is taken here, so that the address in between can be seen and changed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    manager->get(request);
}

void CloudBrowser::onReply(QNetworkReply* reply)
{
    reply->deleteLater();
    const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QByteArray location = reply->rawHeader("Location");
    // A 3xx answer without a Location header is kept as the final page.
    if (code.isValid() && code.toInt() / 100 == 3 && !location.isEmpty()) {
        // A relative Location is resolved against the address just fetched. The stored value is
        // the one before rewrite is applied.
        redirect = reply->url().resolved(QUrl::fromEncoded(location));
        fetch(rewrite ? rewrite(redirect) : redirect);
        return;
    }
    status = code.isValid() ? code.toInt() : -1;
    text = reply->readAll();
    done = true;
    emit pageLoaded();
}
