/*
 * Wires the link object into the connection keeper: its completed writes and the end of its
 * connection procedure go out again as the keeper's own signals, and a single-shot timer turns a
 * requested delay into one reconnection.
 */
#include "orvbtcommunicationmanager.h"

OrvBtCommunicationManager::OrvBtCommunicationManager(BleBackend& backend, QObject* parent)
    : BleLinkCommunicationManager(parent), communication(backend)
{
    attach(&communication);
    reconnectTimer.setSingleShot(true);
    // The mandated delays are lower bounds: a coarse timer may fire 5 % early.
    reconnectTimer.setTimerType(Qt::PreciseTimer);
    connect(&reconnectTimer, &QTimer::timeout, this,
            &BleLinkCommunicationManager::onReconnectTimerEvent);
    connect(&communication, &OrvBtCommunication::characteristicDataWritten, this,
            &OrvBtCommunicationManager::writeWithNoResponseFinished);
    connect(&communication,
            qOverload<bool, int>(&OrvBtCommunication::finishConnectionProcedure), this,
            qOverload<bool, int>(&OrvBtCommunicationManager::finishConnectionProcedure));
}

void OrvBtCommunicationManager::onReconnectDevice(int delay)
{
    // A second request restarts the running timer, so only the latest delay counts; a negative one
    // becomes 0.
    reconnectTimer.start(qMax(0, delay));
}
