#pragma once

#include "framelog.h"

#include <QList>
#include <QObject>

class Emulator;
class QSocketNotifier;

// The by-hand side of velda-emulator: prints every frame of the log and takes commands from
// standard input, one a line: "unit out", "unit in", "adapter out", "adapter in", "quit", and
// for the running unit's sensors:
//   sensor <name> <value>        a raw reply field or a station key (UnitModel::setSensor)
//   trigger <position>           the trigger held at 0 (released) .. 1 (pulled)
//   trigger move <pos> <ms> ... [loop]   timed steps, optionally repeated
//   trigger travel <release> <press>     the sensor's travel in counts (-1: the unit's own)
//   trigger noise <counts> | trigger saturated on|off | trigger covered <zones>
//   selector <1|2|3> | selector readings ... | ... (selectorcommand.h)
//   adapter edition basic|advanced       the adapter's edition from its next start
//   offer unit|adapter <version> <image file> | firmware   (firmwarecommand.h)
class EmulatorConsole : public QObject
{
    Q_OBJECT
public:
    EmulatorConsole(Emulator& emulator, bool printFrames, QObject* parent = nullptr);

private:
    void onFrameLogged(const FrameLogEntry& entry);
    void onInput();
    void run(const QByteArray& command);
    void runSensorCommand(const QList<QByteArray>& words);
    bool runTriggerCommand(const QList<QByteArray>& words);
    void runFirmware(const QList<QByteArray>& words);

    Emulator& emulator;
    QSocketNotifier* input;
    QByteArray pending;
};
