#include "wavletcommunicationmanager.h"

WavletCommunicationManager::WavletCommunicationManager(BleBackend& backend, QObject* parent)
    : BleLinkCommunicationManager(parent), communication(backend)
{
    attach(&communication);
    reconnectTimer.setSingleShot(true);
    // The delay is a lower bound: a coarse timer may fire up to 5 % early.
    reconnectTimer.setTimerType(Qt::PreciseTimer);
    connect(&reconnectTimer, &QTimer::timeout, this,
            &BleLinkCommunicationManager::onReconnectTimerEvent);
}

void WavletCommunicationManager::onReconnectAfterDelay()
{
    reconnectTimer.start(reconnectDelayMs);
}
