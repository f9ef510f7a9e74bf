#pragma once

#include "blelinkcommunicationmanager.h"
#include "wavletcommunication.h"

#include <QTimer>

// The connection keeper of the Wavlet family. Its reconnection after a lost link waits at
// least reconnectDelayMs.
class WavletCommunicationManager : public BleLinkCommunicationManager
{
    Q_OBJECT
public:
    explicit WavletCommunicationManager(BleBackend& backend, QObject* parent = nullptr);

    WavletCommunication communication;

    bool reconnectPending() const { return reconnectTimer.isActive(); }
    void cancelReconnect() { reconnectTimer.stop(); }

public slots:
    // Connects to the same device again once reconnectDelayMs have passed.
    void onReconnectAfterDelay();

private:
    QTimer reconnectTimer;
};
