#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// The system browser as the Google sign-in meets it, for tests and by hand: open() fetches an
// authorisation address (trusting the authorities of the default TLS configuration), and when
// the answer sends the browser on to another address (the program's loopback redirect), it
// fetches that one too, as a browser would, and keeps the page it gets.
//
//     QDesktopServices::setUrlHandler("https", &browser, "open");
//     browser.rewrite = [](QUrl url) { ...; return url; };   // e.g. spoil the state
//     QTRY_VERIFY(browser.isDone());
//     browser.pageText();
class CloudBrowser : public QObject
{
    Q_OBJECT
public:
    explicit CloudBrowser(QObject* parent = nullptr);

    // Applied to the address the authorisation page sends the browser on to.
    std::function<QUrl(const QUrl&)> rewrite;

    QList<QUrl> opened() const { return openedUrls; }
    QUrl redirectedTo() const { return redirect; }
    int pageStatus() const { return status; }
    QByteArray pageText() const { return text; }
    bool isDone() const { return done; }
    void reset();

public slots:
    void open(const QUrl& url);

signals:
    // The last page has come (or could not be fetched: status -1).
    void pageLoaded();

private:
    void onReply(QNetworkReply* reply);
    void fetch(const QUrl& url);

    QNetworkAccessManager* manager;
    QList<QUrl> openedUrls;
    QUrl redirect;
    int status = -1;
    QByteArray text;
    bool done = false;
};
