/*
 * Carries JSON messages over a local socket. Requests are encoded and written at once, or queued
 * until the socket connects; incoming bytes go through the decoder and leave as received signals.
 * Ending is final: close() and abort() both set closedFlag, after which nothing is sent or
 * delivered, but only close() tells the listener why.
 */
#include "blesimsocketchannel.h"

BleSimChannel::~BleSimChannel() = default;

BleSimSocketChannel::BleSimSocketChannel(const QString& socketPath) : path(socketPath)
{
    connect(&socket, &QLocalSocket::connected, this, [this] {
        for (const QByteArray& bytes : qAsConst(waiting))
            socket.write(bytes);
        waiting.clear();
    });
    connect(&socket, &QLocalSocket::readyRead, this, &BleSimSocketChannel::onReadyRead);
    connect(&socket, &QLocalSocket::disconnected, this,
            [this] { close(QStringLiteral("the simulator closed the link")); });
    connect(&socket, &QLocalSocket::errorOccurred, this,
            [this](QLocalSocket::LocalSocketError) {
                close(QStringLiteral("simulator socket: ") + socket.errorString());
            });
}

BleSimSocketChannel::~BleSimSocketChannel()
{
    // Cut first, because aborting a connected socket emits disconnected, which would run close()
    // on an object being destroyed.
    socket.disconnect(this);
    socket.abort();
}

void BleSimSocketChannel::open()
{
    if (opened || closedFlag)
        return;
    opened = true;
    socket.connectToServer(path);
}

void BleSimSocketChannel::send(const QJsonObject& request)
{
    if (closedFlag)
        return;
    const QByteArray bytes = encodeBleSimMessage(request);
    if (socket.state() == QLocalSocket::ConnectedState)
        socket.write(bytes);
    else
        waiting.append(bytes);
}

void BleSimSocketChannel::onReadyRead()
{
    if (closedFlag)
        return;
    const bool wellFormed = decoder.feed(socket.readAll());
    for (const QJsonObject& event : decoder.takeMessages()) {
        // A receiver may call abort() from its slot, so the flag is read again before the next
        // message.
        emit received(event);
        if (closedFlag)
            return;
    }
    // Messages completed before the malformed part have already been delivered.
    if (!wellFormed)
        close(QStringLiteral("malformed message from the simulator: ") + decoder.errorString());
}

void BleSimSocketChannel::abort()
{
    closedFlag = true;
    waiting.clear();
    socket.disconnect(this);
    socket.abort();
}

void BleSimSocketChannel::close(const QString& reason)
{
    if (closedFlag)
        return;
    closedFlag = true;
    waiting.clear();
    socket.disconnect(this);
    socket.abort();
    emit closed(reason);
}
