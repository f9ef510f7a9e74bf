#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// One conversation with the simulated peripherals: requests go out, checked events come in.
// A channel that closes (the simulator went away, or it sent something malformed) says why
// once and carries nothing more. Its signals may come inside send() or open().
class BleSimChannel : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~BleSimChannel() override;

    virtual void open() = 0;
    virtual void send(const QJsonObject& request) = 0;
    virtual bool isClosed() const = 0;
    // Closes the channel without a closed signal.
    virtual void abort() = 0;

signals:
    void received(QJsonObject event);
    void closed(QString reason);
};
