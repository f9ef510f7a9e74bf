/*
 * Holds one target device and keeps trying to reach it through a GATT client. A connect request
 * stores the device and opens the link; a link error starts a delay and another try until the
 * budget is spent, and then the error goes up. Each outgoing packet is remembered before it is
 * written, because incoming bytes are matched against the last command until a whole reply can be
 * emitted. attach must come before connecting, disconnecting or sending, since these use the
 * client pointer untested.
 */
#include "blelinkcommunicationmanager.h"

#include "blelinkcommunication.h"
#include "bleframe.h"

BleLinkCommunicationManager::BleLinkCommunicationManager(QObject* parent) : QObject(parent)
{
    retryTimer.setSingleShot(true);
    retryTimer.setInterval(retryIntervalMs);
    connect(&retryTimer, &QTimer::timeout, this,
            &BleLinkCommunicationManager::onReconnectTimerEvent);
}

BleLinkCommunicationManager::~BleLinkCommunicationManager() = default;

void BleLinkCommunicationManager::attach(BleLinkCommunication* link)
{
    communication = link;
    connect(link, &BleLinkCommunication::connectionError, this,
            &BleLinkCommunicationManager::onErrorReceived);
    connect(link, &BleLinkCommunication::serviceCharacteristicDataChanged, this,
            &BleLinkCommunicationManager::onResponseDataReceived);
    connect(link, &BleLinkCommunication::requestPinAuthorization, this,
            &BleLinkCommunicationManager::pinAuthorizationRequested);
    connect(link, &BleLinkCommunication::finishConnectionProcedure, this,
            &BleLinkCommunicationManager::finishConnectionProcedure);
    connect(link, &BleLinkCommunication::disconnected, this,
            &BleLinkCommunicationManager::onDisconnected);
}

void BleLinkCommunicationManager::connectToDevice(const QBluetoothDeviceInfo& target)
{
    reconnectEnabled = true;
    // Each request gets its full share of retries.
    errorCount = 0;
    retryTimer.stop();
    device = target;
    // Emitted ahead of the link call, so that the queue manager already sees an attempt under way
    // if the link fails during that call.
    emit connectionAttemptStarted();
    connectAgain();
}

void BleLinkCommunicationManager::disconnectFromDevice()
{
    // Cleared before the link closes, because onDisconnected passes the signal up only with
    // reconnecting off.
    reconnectEnabled = false;
    retryTimer.stop();
    communication->disconnectFromDevice();
}

void BleLinkCommunicationManager::stopRetrying()
{
    reconnectEnabled = false;
    errorCount = 0;
    retryTimer.stop();
}

void BleLinkCommunicationManager::sendCommand(BleLinkCommandPacket command)
{
    lastSentPacket = command;
    communication->writePacket(command);
}

void BleLinkCommunicationManager::executeOperation(QString operation)
{
    QString name;
    if (operation == QLatin1String("read_serial_number"))
        name = QStringLiteral("serial_number");
    else if (operation == QLatin1String("read_pcb_data"))
        name = QStringLiteral("pcb_data");
    else if (operation == QLatin1String("read_wavlet_state"))
        name = QStringLiteral("wavlet_state");
    else if (operation == QLatin1String("read_system_id"))
        name = QStringLiteral("system_id");
    else
        return;
    communication->readCharacteristic(name);
}

void BleLinkCommunicationManager::onReconnectDevice()
{
    // The argument replaces the interval set earlier. This planned reconnect does not count as an
    // error.
    retryTimer.start(reconnectDelayMs);
}

void BleLinkCommunicationManager::onErrorReceived(QString e)
{
    if (!reconnectEnabled) {
        emit errorOccurred(e);
        return;
    }
    // Further errors of a failure whose retry is already planned use up no budget.
    if (retryTimer.isActive())
        return;
    // The count is compared before it is raised: the first two errors see 0 and 1 and plan a
    // retry, the third sees 2 and is reported.
    if (errorCount++ >= 2) {
        reconnectEnabled = false;
        errorCount = 0;
        emit errorOccurred(e);
        return;
    }
    retryTimer.start(retryInterval);
}

void BleLinkCommunicationManager::onDisconnected()
{
    if (!reconnectEnabled)
        emit disconnected();
}

void BleLinkCommunicationManager::onReconnectTimerEvent()
{
    connectAgain();
}

void BleLinkCommunicationManager::onResponseDataReceived(QString ch, QByteArray data)
{
    if (ch == QLatin1String("communication")) {
        communicationBuffer.append(data);
        if (extractBleFrame(communicationBuffer, lastSentPacket.command)) {
            // Copied and cleared before the signal, so that a slot which sends the next command
            // finds an empty buffer for its reply.
            const QByteArray reply = communicationBuffer;
            communicationBuffer.clear();
            emit commandReceived(ch, reply);
        }
        return;
    }
    if (ch == QLatin1String("data")) {
        if (appendBleFragment(dataBuffer, data)) {
            const QByteArray transfer = dataBuffer;
            dataBuffer.clear();
            emit commandReceived(ch, transfer);
        }
        return;
    }
    emit commandReceived(ch, data);
}

void BleLinkCommunicationManager::connectAgain()
{
    communicationBuffer.clear();
    dataBuffer.clear();
    communication->connectToDevice(device);
}
