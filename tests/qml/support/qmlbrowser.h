#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

// The system browser as QML tests see it: the context object "browser". While it exists,
// every web address the program opens (QDesktopServices, Qt.openUrlExternally) is recorded
// here instead of starting a browser.
class CloudBrowser;

class QmlBrowser : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList openedUrls READ openedUrls NOTIFY openedUrlsChanged)
    // When set, an opened address is also followed as a browser would, through the Google
    // sign-in's authorisation page to the program's loopback redirect (cloudbrowser.h); the
    // last page's text and status are kept.
    Q_PROPERTY(bool follows MEMBER following)
    Q_PROPERTY(QString pageText READ pageText NOTIFY pageLoaded)
    Q_PROPERTY(int pageStatus READ pageStatus NOTIFY pageLoaded)
public:
    explicit QmlBrowser(QObject* parent = nullptr);
    ~QmlBrowser() override;

    QStringList openedUrls() const { return urls; }
    QString pageText() const;
    int pageStatus() const;
    Q_INVOKABLE void clear();

signals:
    void openedUrlsChanged();
    void pageLoaded();

public slots:
    void openUrl(const QUrl& url);

private:
    QStringList urls;
    bool following = false;
    CloudBrowser* follower;
};
