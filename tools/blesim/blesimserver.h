#pragma once

#include <QLocalServer>
#include <QObject>
#include <QTemporaryDir>

#include <memory>

class BleSimulator;

// Serves the simulator's peripherals on a local socket in a new folder that only this user
// can open (mode 0700). Each connection is one link; a connection that sends anything
// malformed is logged and closed.
class BleSimServer : public QObject
{
    Q_OBJECT
public:
    explicit BleSimServer(BleSimulator& simulator, QObject* parent = nullptr);
    ~BleSimServer() override;

    // Creates the folder and listens; false with the reason in errorString.
    bool listen();
    QString socketPath() const;
    QString errorString() const { return error; }

private:
    void onNewConnection();

    BleSimulator& simulator;
    std::unique_ptr<QTemporaryDir> folder;
    QLocalServer server;
    QString error;
};
