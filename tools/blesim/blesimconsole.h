#pragma once

#include <QObject>
#include <QSocketNotifier>

class BleSimulator;

// The commands velda-blesim takes on standard input:
//   drop                      every connected link loses its connection
//   restart                   drop, then every peripheral's firmware starts again
//   pin ADDRESS PIN           the PIN the peripheral accepts from now on
//   sensors ADDRESS MS [HEX]  a Wavlet adapter sends its readings every MS ms (0: never),
//                             from now on HEX (hex digits, spaces allowed) when given
//   inject MODE [TARGET] [N] [TIMES]  a fault (modes as listed at start; TARGET "*" for all)
//   clear                     forget the injected faults
//   quit
class BleSimConsole : public QObject
{
    Q_OBJECT
public:
    explicit BleSimConsole(BleSimulator& simulator, QObject* parent = nullptr);

    // Carries out one command line; the answer to print.
    QString execute(const QString& line);

signals:
    void quitRequested();

private:
    void onReadable();

    BleSimulator& simulator;
    QSocketNotifier notifier;
};
