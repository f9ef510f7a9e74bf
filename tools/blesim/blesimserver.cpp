/*
 * Accepts station connections on a local socket and gives each its own simulator link and message
 * decoder. Bytes read from the socket become requests for the link, and the link's events are
 * encoded and written back. A disconnect or malformed input closes the link and disposes of the
 * socket. listen has to succeed before socketPath names a socket that clients can reach.
 */
#include "blesimserver.h"

#include "blesimmessage.h"
#include "blesimulator.h"
#include "simlink.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QPointer>

BleSimServer::BleSimServer(BleSimulator& simulator, QObject* parent)
    : QObject(parent), simulator(simulator)
{
    connect(&server, &QLocalServer::newConnection, this, &BleSimServer::onNewConnection);
}

BleSimServer::~BleSimServer()
{
    server.close();
}

bool BleSimServer::listen()
{
    folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/velda-blesim-XXXXXX"));
    if (!folder->isValid()) {
        error = folder->errorString();
        return false;
    }
    QFile::setPermissions(folder->path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // QLocalServer applies the options as it starts to listen, so they have to be set first.
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(socketPath())) {
        error = server.errorString();
        return false;
    }
    return true;
}

QString BleSimServer::socketPath() const
{
    return folder ? folder->filePath(QStringLiteral("blesim")) : QString();
}

void BleSimServer::onNewConnection()
{
    // One signal can stand for several waiting connections, so the queue is emptied here.
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        auto decoder = std::make_shared<BleSimMessageDecoder>(BleSimDirection::ToSimulator);
        QPointer<QLocalSocket> guard(socket);
        // An event delivered when the socket is gone or no longer connected is dropped.
        SimLink* link = simulator.openLink([guard](const QJsonObject& event) {
            if (guard && guard->state() == QLocalSocket::ConnectedState)
                guard->write(encodeBleSimMessage(event));
        });
        QPointer<BleSimulator> host(&simulator);
        const auto close = [host, link, socket] {
            if (host)
                host->closeLink(link);
            socket->disconnect();
            socket->deleteLater();
        };
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, decoder, link, close] {
            const bool wellFormed = decoder->feed(socket->readAll());
            for (const QJsonObject& request : decoder->takeMessages())
                link->handle(request);
            if (!wellFormed) {
                simulator.log().add(link->name(),
                                    QStringLiteral("malformed request, link closed: ")
                                        + decoder->errorString());
                // The abort can emit disconnected and so run close already. The second run finds
                // the link no longer in the simulator's list, and closeLink then does nothing.
                socket->abort();
                close();
            }
        });
        connect(socket, &QLocalSocket::disconnected, this, close);
    }
}
