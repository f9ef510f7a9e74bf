/*
 * Drives a link family from event to event. An event reaches runEvent, which builds packets, and
 * executeNext takes the next one from the queue; its reply is parsed and may lead to an action,
 * while an unanswered packet is repeated once and then yields its timeout event. The attempt flag,
 * set by a connect request and cleared at the outcome, decides whether a lost link counts as a
 * failed attempt. The communication manager needs its client attached before construction, as the
 * constructor dereferences it.
 */
#include "blelinkqueuemanager.h"

#include "bledevice.h"
#include "blelinkcommunication.h"
#include "blelinkcommunicationmanager.h"
#include "blelinkqueuecontroller.h"

BleLinkQueueManager::BleLinkQueueManager(DeviceManager* deviceManager,
                                         BleLinkQueueController& queueController,
                                         BleLinkCommunicationManager& communicationManager,
                                         QObject* parent)
    : QObject(parent),
      deviceManager(deviceManager),
      queueController(queueController),
      communicationManager(communicationManager)
{
    connect(&queueController, &BleLinkQueueController::executeEvent, this,
            &BleLinkQueueManager::onExecuteEvent);
    connect(&queueController, &BleLinkQueueController::sendCommand, &communicationManager,
            &BleLinkCommunicationManager::sendCommand);
    connect(&queueController, &BleLinkQueueController::executeOperation, &communicationManager,
            &BleLinkCommunicationManager::executeOperation);
    connect(&queueController, &BleLinkQueueController::commandTimeoutOccured, this,
            &BleLinkQueueManager::onCommandTimeoutOccured);
    connect(&communicationManager, &BleLinkCommunicationManager::commandReceived, this,
            &BleLinkQueueManager::onResponseReceived);
    connect(&communicationManager, &BleLinkCommunicationManager::pinAuthorizationRequested, this,
            &BleLinkQueueManager::onPinAuthorizationRequested);
    connect(&communicationManager, &BleLinkCommunicationManager::finishConnectionProcedure, this,
            &BleLinkQueueManager::onFinishConnectionProcedure);
    connect(&communicationManager, &BleLinkCommunicationManager::errorOccurred, this,
            &BleLinkQueueManager::onErrorOccurred);
    connect(&communicationManager, &BleLinkCommunicationManager::disconnected, this,
            &BleLinkQueueManager::onDisconnected);
    // Listens to the client itself, since the keeper holds back its own disconnected signal while
    // reconnecting is on. The keeper connected first, so its slot runs first.
    connect(&communicationManager.linkCommunication(), &BleLinkCommunication::disconnected, this,
            &BleLinkQueueManager::onLinkDropped);
    connect(&communicationManager.linkCommunication(), &BleLinkCommunication::updateConnectionTime,
            this, &BleLinkQueueManager::onUpdateConnectionTime);
    connect(this, &BleLinkQueueManager::reconnectDevice, &communicationManager,
            &BleLinkCommunicationManager::onReconnectDevice);
    connect(&communicationManager, &BleLinkCommunicationManager::connectionAttemptStarted, this,
            [this] { attempt = true; });
}

BleLinkQueueManager::~BleLinkQueueManager() = default;

void BleLinkQueueManager::onQueueEvent(BleLinkEvent event)
{
    queueController.queueEvent(event);
}

void BleLinkQueueManager::onExecuteEvent(BleLinkEvent event)
{
    // The packets must be queued before executeNext looks for one. If the controller is busy,
    // executeNext returns and leaves them waiting.
    runEvent(event);
    queueController.executeNext();
}

void BleLinkQueueManager::onResponseReceived(QString characteristic, QByteArray responseData)
{
    // A copy, because parsing could lead to a new packet replacing inFlight, and the reply id must
    // stay that of the packet answered.
    const BleLinkCommandPacket inFlight = queueController.inFlight;
    parseReply(characteristic, responseData, inFlight);
    if (dispatchesReply(inFlight))
        actOnReply(inFlight.responseId);
    // If the action has left the controller idle, events set aside during the exchange run now.
    queueController.runPendingEvents();
}

void BleLinkQueueManager::onPinAuthorizationRequested()
{
    queueController.queueEvent(pinEvent());
}

void BleLinkQueueManager::onFinishConnectionProcedure(bool support)
{
    finishConnection(support);
}

void BleLinkQueueManager::onUpdateConnectionTime(int connectionTime, int responseTime)
{
    storeConnectionTimes(connectionTime, responseTime);
}

void BleLinkQueueManager::storeConnectionTimes(int connectionTime, int responseTime)
{
    Q_UNUSED(connectionTime)
    Q_UNUSED(responseTime)
}

void BleLinkQueueManager::onCommandTimeoutOccured()
{
    // Each packet gets one repeat: with a timeout of 2000 ms it is sent again after 2000 ms and
    // given up at about 4000 ms. The flag sits in inFlight, so the next packet taken brings its
    // own.
    if (!queueController.inFlight.retried) {
        queueController.inFlight.retried = true;
        queueController.resend();
        return;
    }
    queueController.stop();
    // Called before the timeout event, whose handling may put another packet in flight.
    packetUnanswered(queueController.inFlight);
    queueController.queueEvent(BleLinkEvent(queueController.inFlight.timeoutEvent, false));
    queueController.runPendingEvents();
}

void BleLinkQueueManager::onErrorOccurred(QString error)
{
    familyError(error);
}

void BleLinkQueueManager::onDisconnected()
{
    if (familyRecord().connected)
        onLinkLost();
}

void BleLinkQueueManager::onLinkDropped()
{
    if (!attempt || familyRecord().connected)
        return;
    // A link lost during a connection attempt takes the attempt's packets with it: none of them
    // is answered now, and none goes to the next connection. The loss counts as one of the
    // attempt's errors, so that the keeper's bounded retry starts the chain afresh (once, when
    // the controller reports an error for it as well).
    queueController.stop();
    queueController.packetQueue.clear();
    queueController.pendingEvents.clear();
    // A pending retry means that an error which came first has already been counted for this
    // failure.
    if (!communicationManager.retryPending())
        communicationManager.onErrorReceived(QStringLiteral("the link was lost while connecting"));
}

void BleLinkQueueManager::failAttempt()
{
    if (!attempt)
        return;
    // Cleared before the link closes, so that onLinkDropped returns early and does not report the
    // close as another error.
    attempt = false;
    communicationManager.disconnectFromDevice();
    emit updateDeviceState(familyName(), QStringLiteral("error"),
                           QStringLiteral("connection_failed"));
}
