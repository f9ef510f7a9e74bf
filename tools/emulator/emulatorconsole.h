#pragma once

#include "framelog.h"

#include <QObject>

class Emulator;
class QSocketNotifier;

// The by-hand side of velda-emulator: prints every frame of the log and takes commands from
// standard input, one a line: "unit out", "unit in", "adapter out", "adapter in", "quit".
class EmulatorConsole : public QObject
{
    Q_OBJECT
public:
    EmulatorConsole(Emulator& emulator, bool printFrames, QObject* parent = nullptr);

private:
    void onFrameLogged(const FrameLogEntry& entry);
    void onInput();
    void run(const QByteArray& command);

    Emulator& emulator;
    QSocketNotifier* input;
    QByteArray pending;
};
