#pragma once

#include "blesimchannel.h"
#include "blesimmessage.h"

#include <QList>
#include <QLocalSocket>

// A channel to velda-blesim through its local socket. Requests sent before the socket is
// connected wait for it.
class BleSimSocketChannel : public BleSimChannel
{
    Q_OBJECT
public:
    explicit BleSimSocketChannel(const QString& socketPath);
    ~BleSimSocketChannel() override;

    void open() override;
    void send(const QJsonObject& request) override;
    bool isClosed() const override { return closedFlag; }
    void abort() override;

private:
    void onReadyRead();
    void close(const QString& reason);

    QString path;
    QLocalSocket socket;
    BleSimMessageDecoder decoder{BleSimDirection::ToStation};
    QList<QByteArray> waiting;
    bool opened = false;
    bool closedFlag = false;
};
