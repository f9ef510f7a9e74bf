#pragma once

#include "onewirecommand.h"
#include "portaccessnotice.h"
#include "portreadthreshold.h"

#include <QSerialPort>
#include <QStringList>

class QTimer;

// Drives the serial port of the Cordex adapter: finds and opens the adapter's port, writes one
// command at a time as a frame, waits for the matching reply, re-sends after time-outs and
// hands every finished command back. Lives on the serial thread.
class SerialPortManager : public QSerialPort
{
    Q_OBJECT
public:
    // Names extra ports (separated like PATH) to take as adapter ports besides the FTDI
    // bridges; pseudo-terminals of the emulator carry no USB ids.
    static constexpr const char* adapterPortsVariable = "VELDA_ADAPTER_PORTS";
    static constexpr quint16 adapterVendorId = 0x0403;
    static constexpr quint16 adapterProductId = 0x6015;

    SerialPortManager();
    ~SerialPortManager() override;

    // Creates the timers on the thread the manager lives on; run once when that thread starts.
    void createTimers();
    // Port names of the adapter: FTDI bridges first, then the existing ports named by
    // adapterPortsVariable.
    QStringList findAdapterPorts() const;

signals:
    void portConnected();
    void portAvailable();
    void portNotAvailable();
    void portDisconnected();
    void oneWireCommandReceived(OneWireCommand command);

public slots:
    void onSendOneWireCommand(OneWireCommand command);
    void onSerialPortManagerStateChanged(bool state);
    void onCheckAvailablePortsTimerTimeout();
    void onResponseTimerTimeout();
    void onDelayTimerTimeout();
    void onPortRead();
    void onErrorOccurred(QSerialPort::SerialPortError error);

private:
    void writeCurrentCommand();
    bool scanReplyFrame(const QByteArray& data);
    bool openPort(const QString& name);
    bool writeFrame(const QByteArray& frame);
    void closePort();
    void disconnectPortSignals();
    void finishCurrentCommand();

    static constexpr int gapAfterUnitReplyMs = 24;

    int scanIntervalMs = 500;
    bool scanEnabled = false;
    QTimer* scanTimer = nullptr;
    QTimer* gapTimer = nullptr;
    bool deferredSend = false;
    PortAccessNotice accessNotice;
    PortReadThreshold readThreshold;
    OneWireCommand commandInFlight;
    QByteArray receiveBuffer;
    QTimer* responseTimer = nullptr;
};
