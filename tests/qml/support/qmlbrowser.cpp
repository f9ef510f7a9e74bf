/*
 * Records the http and https addresses the program opens and, when following is set, hands each to
 * a CloudBrowser, whose last page is then readable here.
 */
#include "qmlbrowser.h"

#include "cloudbrowser.h"

#include <QDesktopServices>

QmlBrowser::QmlBrowser(QObject* parent) : QObject(parent), follower(new CloudBrowser(this))
{
    connect(follower, &CloudBrowser::pageLoaded, this, &QmlBrowser::pageLoaded);
    // Qt calls the handler by this name, so openUrl must remain an invokable slot taking one QUrl.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
}

QmlBrowser::~QmlBrowser()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void QmlBrowser::clear()
{
    urls.clear();
    follower->reset();
    emit openedUrlsChanged();
}

void QmlBrowser::openUrl(const QUrl& url)
{
    urls.append(url.toString());
    emit openedUrlsChanged();
    if (following)
        follower->open(url);
}

QString QmlBrowser::pageText() const
{
    return QString::fromUtf8(follower->pageText());
}

int QmlBrowser::pageStatus() const
{
    return follower->pageStatus();
}
