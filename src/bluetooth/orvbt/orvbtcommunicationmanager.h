#pragma once

#include "blelinkcommunicationmanager.h"
#include "orvbtcommunication.h"

#include <QTimer>

// The connection keeper of the Orvik Bluetooth family. Besides the keeper's work it reports
// each completed write to the update service, and it reconnects after a delay the state
// machine chooses.
class OrvBtCommunicationManager : public BleLinkCommunicationManager
{
    Q_OBJECT
public:
    explicit OrvBtCommunicationManager(BleBackend& backend, QObject* parent = nullptr);

    // A reconnection is waiting for its delay to pass.
    bool reconnectPending() const { return reconnectTimer.isActive(); }
    void cancelReconnect() { reconnectTimer.stop(); }

    OrvBtCommunication communication;

signals:
    void writeWithNoResponseFinished();
    void finishConnectionProcedure(bool mainProgramAvailable, int mtu);

public slots:
    // Connects to the stored device again once delay ms have passed.
    void onReconnectDevice(int delay);

private:
    QTimer reconnectTimer;
};
