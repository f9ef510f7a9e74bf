#include "qmlbrowser.h"

#include <QDesktopServices>

QmlBrowser::QmlBrowser(QObject* parent) : QObject(parent)
{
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
    emit openedUrlsChanged();
}

void QmlBrowser::openUrl(const QUrl& url)
{
    urls.append(url.toString());
    emit openedUrlsChanged();
}
