#pragma once

#include "cloudconfiguration.h"
#include "cloudserver.h"
#include "networkcommunication.h"
#include "networkcommunicationmanager.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

class CredentialStore;

// The cloud stand-in as the station meets it: the server on 127.0.0.1 and a second one on
// 127.0.0.2 (the same test CA) that redirects to another host point at, and the station
// configuration the first one writes, read through the INI file as the program reads it.
class CloudStandIn
{
public:
    // Starts both servers; false with the reason in error.
    bool start(QString* error);

    CloudServer& server() { return *primary; }
    CloudServer& other() { return *secondary; }
    // Writes the stand-in's station configuration (with base, when given, as baseAddress) and
    // installs what the station reads from it; returns it.
    CloudConfiguration installStationConfiguration(const QString& base = QString());
    // Clears the logs and scripts of both servers.
    void reset();

private:
    QTemporaryDir dir;
    std::unique_ptr<CloudServer> primary;
    std::unique_ptr<CloudServer> secondary;
};

// Reads the [cloud] and [cloud_endpoints] groups of an INI file as the program does.
CloudConfiguration readCloudConfiguration(const QString& path);

// The real transport on a thread of its own behind the real request queue, as the program
// builds them, with a record of what the queue hands on and what it gives the clients.
class CloudLink : public QObject
{
    Q_OBJECT
public:
    struct Reply
    {
        NetworkOperation::Type tag;
        QUrl url;
        int code;
        QByteArray data;
        Post::Request request;
        qint64 atMs;
    };

    // credentials: where the transport reads a stored bearer token (must outlive the link).
    explicit CloudLink(CredentialStore* credentials = nullptr);
    ~CloudLink() override;

    NetworkCommunicationManager& queue() { return manager; }
    void request(const Post& post) { manager.onNetworkCommunicationRequest(post); }
    void logout() { manager.onUserLogout(); }
    // Waits until the clients got count replies in all.
    bool waitForReplies(int count, int timeoutMs = 30000);

    QList<Reply> replies;
    // "send LOGIN", "reply LOGIN 200", "relogin" in the order they happened.
    QStringList events;
    int reloginRequests = 0;
    QElapsedTimer clock;

private:
    QThread thread;
    NetworkCommunication* transport;
    NetworkCommunicationManager manager;
};

// A request of kind with the fields given in order, through Post::addQueryItem.
Post makePost(Post::Request request, const QList<QPair<QString, QString>>& fields = {},
              NetworkOperation::Type tag = NetworkOperation::NONE);
// The kind's name as the stand-in and the configuration spell it ("LOGIN").
QString kindName(Post::Request request);
// Registers the value types that cross the threads.
void registerCloudTypes();
