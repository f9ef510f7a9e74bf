#include "serialportmanager.h"

#include "onewiretypes.h"
#include "replyframescan.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

SerialPortManager::SerialPortManager() : QSerialPort(nullptr) {}

SerialPortManager::~SerialPortManager()
{
    closePort();
    for (QTimer* timer : {responseTimer, gapTimer, scanTimer}) {
        if (timer)
            timer->stop();
    }
}

void SerialPortManager::createTimers()
{
    scanTimer = new QTimer(this);
    responseTimer = new QTimer(this);
    responseTimer->setSingleShot(true);
    gapTimer = new QTimer(this);
    gapTimer->setSingleShot(true);
    gapTimer->setTimerType(Qt::PreciseTimer);
    connect(scanTimer, &QTimer::timeout, this, &SerialPortManager::onCheckAvailablePortsTimerTimeout);
    connect(responseTimer, &QTimer::timeout, this, &SerialPortManager::onResponseTimerTimeout);
    connect(gapTimer, &QTimer::timeout, this, &SerialPortManager::onDelayTimerTimeout);
}

QStringList SerialPortManager::findAdapterPorts() const
{
    QStringList ports;
    const auto infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : infos) {
        if (info.hasVendorIdentifier() && info.vendorIdentifier() == adapterVendorId
            && info.hasProductIdentifier() && info.productIdentifier() == adapterProductId)
            ports.append(info.portName());
    }
    const QString extra = qEnvironmentVariable(adapterPortsVariable);
    const auto named = extra.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& name : named) {
        if (QFileInfo::exists(name) && !ports.contains(name))
            ports.append(name);
    }
    return ports;
}

void SerialPortManager::onSerialPortManagerStateChanged(bool state)
{
    if (state == scanEnabled)
        return;
    scanEnabled = state;
    if (state) {
        scanTimer->start(scanIntervalMs);
        return;
    }
    deferredSend = false;
    responseTimer->stop();
    disconnectPortSignals();
    scanTimer->stop();
    if (isOpen()) {
        closePort();
        emit portDisconnected();
    }
}

void SerialPortManager::onCheckAvailablePortsTimerTimeout()
{
    if (isOpen())
        return;
    const QStringList ports = findAdapterPorts();
    if (ports.isEmpty()) {
        accessNotice.onScanFinished({});
        return;
    }
    emit portAvailable();
    QStringList refused;
    for (const QString& name : ports) {
        if (openPort(name)) {
#ifdef Q_OS_UNIX
            readThreshold.attach(handle());
#endif
            accessNotice.onScanFinished(refused);
            connect(this, &QSerialPort::readyRead, this, &SerialPortManager::onPortRead);
            connect(this, &QSerialPort::errorOccurred, this, &SerialPortManager::onErrorOccurred);
            scanTimer->stop();
            emit portConnected();
            return;
        }
        if (PortAccessNotice::isAccessRefused(name, error()))
            refused.append(name);
    }
    accessNotice.onScanFinished(refused);
    emit portNotAvailable();
}

bool SerialPortManager::openPort(const QString& name)
{
    clearError();
    setPortName(name);
    setBaudRate(57600);
    setDataBits(QSerialPort::Data8);
    setFlowControl(QSerialPort::NoFlowControl);
    setParity(QSerialPort::NoParity);
    setStopBits(QSerialPort::OneStop);
    return open(QIODevice::ReadWrite);
}

void SerialPortManager::closePort()
{
    readThreshold.attach(-1);
    if (isOpen())
        close();
}

void SerialPortManager::disconnectPortSignals()
{
    disconnect(this, &QSerialPort::readyRead, this, &SerialPortManager::onPortRead);
    disconnect(this, &QSerialPort::errorOccurred, this, &SerialPortManager::onErrorOccurred);
}

void SerialPortManager::onSendOneWireCommand(OneWireCommand command)
{
    if (!command.request.valid) {
        command.done = true;
        emit oneWireCommandReceived(command);
        return;
    }
    commandInFlight = command;
    receiveBuffer.clear();
    writeCurrentCommand();
}

void SerialPortManager::writeCurrentCommand()
{
    const bool firstAttempt = commandInFlight.retries.current == commandInFlight.retries.start;
    const bool hasPreDelay = commandInFlight.preDelayMs != -1;
    if (hasPreDelay) {
        if (firstAttempt)
            QThread::msleep(ulong(commandInFlight.preDelayMs));
    } else if (commandInFlight.target != OneWireTarget::Cordex && gapTimer->isActive()) {
        deferredSend = true;
        return;
    }

    // Whatever arrived before this write (during the pre-send sleep, for instance) cannot be
    // the reply to it.
    if (isOpen())
        clear(QSerialPort::Input);
    receiveBuffer.clear();
    if (commandInFlight.timeoutMs != -1)
        readThreshold.set(bytesUntilFrameCanEnd(receiveBuffer, commandInFlight.reply.startByte));

    // A command that cannot be written (the port closed meanwhile, or the write failed at once)
    // comes back as finished without a reply, so that the link is never left waiting for it.
    if (!isOpen() || !writeFrame(commandInFlight.toFrame())) {
        finishCurrentCommand();
        return;
    }

    if (commandInFlight.timeoutMs == -1)
        finishCurrentCommand();
    else
        responseTimer->start(commandInFlight.timeoutMs);
}

// A frame is a few bytes into an empty output queue: written straight to the port it leaves at
// once, without the port's write buffer switching its write notification on and off, which
// wakes this thread twice more per frame. What the port does not take at once goes through
// that buffer, and so do the frames behind such a rest.
bool SerialPortManager::writeFrame(const QByteArray& frame)
{
    qint64 written = 0;
#ifdef Q_OS_UNIX
    if (bytesToWrite() == 0) {
        ssize_t result = -1;
        do {
            result = ::write(handle(), frame.constData(), size_t(frame.size()));
        } while (result < 0 && errno == EINTR);
        // A failure other than a full queue is left to the port's buffered write, which
        // reports it as a port error.
        written = qMax<ssize_t>(result, 0);
        if (written == frame.size())
            return true;
    }
#endif
    if (write(frame.mid(int(written))) == -1)
        return false;
    flush();
    return true;
}

void SerialPortManager::finishCurrentCommand()
{
    commandInFlight.done = true;
    emit oneWireCommandReceived(commandInFlight);
}

void SerialPortManager::onDelayTimerTimeout()
{
    if (!deferredSend)
        return;
    deferredSend = false;
    writeCurrentCommand();
}

void SerialPortManager::onResponseTimerTimeout()
{
    if (!scanEnabled)
        return;
    receiveBuffer.clear();
    if (commandInFlight.retries.isExhausted()) {
        finishCurrentCommand();
        return;
    }
    commandInFlight.retries.step();
    writeCurrentCommand();
}

void SerialPortManager::onPortRead()
{
    const QByteArray data = readAll();
    if (!responseTimer->isActive() || commandInFlight.done)
        return;
    if (!scanReplyFrame(data)) {
        readThreshold.set(bytesUntilFrameCanEnd(receiveBuffer, commandInFlight.reply.startByte));
        return;
    }
    commandInFlight.measuredMs = commandInFlight.timeoutMs - responseTimer->remainingTime();
    responseTimer->stop();
    if (commandInFlight.target != OneWireTarget::Cordex)
        gapTimer->start(gapAfterUnitReplyMs);
    finishCurrentCommand();
}

bool SerialPortManager::scanReplyFrame(const QByteArray& data)
{
    receiveBuffer.append(data);
    return ::scanReplyFrame(receiveBuffer, commandInFlight.reply);
}

void SerialPortManager::onErrorOccurred(QSerialPort::SerialPortError error)
{
    // The port also signals NoError when an error state is cleared; that is no failure.
    if (error == QSerialPort::NoError)
        return;
    deferredSend = false;
    disconnectPortSignals();
    closePort();
    responseTimer->stop();
    scanTimer->start(scanIntervalMs);
    emit portDisconnected();
}
