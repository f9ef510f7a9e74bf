#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

// The system browser as QML tests see it: the context object "browser". While it exists,
// every web address the program opens (QDesktopServices, Qt.openUrlExternally) is recorded
// here instead of starting a browser.
class QmlBrowser : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList openedUrls READ openedUrls NOTIFY openedUrlsChanged)
public:
    explicit QmlBrowser(QObject* parent = nullptr);
    ~QmlBrowser() override;

    QStringList openedUrls() const { return urls; }
    Q_INVOKABLE void clear();

signals:
    void openedUrlsChanged();

public slots:
    void openUrl(const QUrl& url);

private:
    QStringList urls;
};
