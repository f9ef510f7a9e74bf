#pragma once

#include "blesimchannel.h"
#include "blesimmessage.h"

#include <QPointer>

#include <memory>

class BleBackend;
class BleSimulator;
class SimLink;

// A channel to peripherals hosted in the same process. Every message still goes through the
// encoder and the checking decoder; events come inside the call when the link sends them at
// once (a connect that fails inside the call), otherwise from the link's timers.
class BleSimInProcessChannel : public BleSimChannel
{
    Q_OBJECT
public:
    // simulator may be null (or go away): the channel is then closed.
    explicit BleSimInProcessChannel(BleSimulator* simulator);
    ~BleSimInProcessChannel() override;

    void open() override;
    void send(const QJsonObject& request) override;
    bool isClosed() const override { return closedFlag; }
    void abort() override;

private:
    void onEvent(const QJsonObject& event);

    QPointer<BleSimulator> simulator;
    SimLink* link = nullptr;
    bool closedFlag = false;
};

// A backend whose controllers and scans reach the simulator's peripherals in process.
std::unique_ptr<BleBackend> createInProcessBleBackend(BleSimulator& simulator);
