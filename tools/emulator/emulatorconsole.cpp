#include "emulatorconsole.h"

#include "emulator.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {

const char* addresseeName(Addressee addressee)
{
    switch (addressee) {
    case Addressee::Adapter:
        return "adapter";
    case Addressee::Unit:
        return "unit";
    case Addressee::Nobody:
        break;
    }
    return "nobody";
}

QByteArray letterText(quint8 letter)
{
    return letter >= 0x21 && letter < 0x7F ? QByteArray(1, char(letter))
                                           : "0x" + QByteArray::number(letter, 16);
}

} // namespace

EmulatorConsole::EmulatorConsole(Emulator& emulator, bool printFrames, QObject* parent)
    : QObject(parent), emulator(emulator),
      input(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this))
{
    if (printFrames)
        connect(&emulator, &Emulator::frameLogged, this, &EmulatorConsole::onFrameLogged);
    connect(input, &QSocketNotifier::activated, this, &EmulatorConsole::onInput);
}

void EmulatorConsole::onFrameLogged(const FrameLogEntry& entry)
{
    const bool request = entry.direction == FrameLogEntry::Request;
    std::printf(
        "%10.3f ms %s %s %s%s%s\n", entry.startMs(), request ? "->" : "<-",
        letterText(entry.frame.letter).constData(), entry.frame.payload.toHex(' ').constData(),
        request ? (QByteArray(" [") + addresseeName(entry.addressee) + "]").constData() : "",
        entry.fault == FailureMode::None
            ? ""
            : (QByteArray(" (") + failureModeName(entry.fault) + ")").constData());
    std::fflush(stdout);
}

void EmulatorConsole::onInput()
{
    char chunk[256];
    const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (n <= 0) {
        input->setEnabled(false); // end of input: the emulator runs on until it is stopped
        return;
    }
    pending.append(chunk, int(n));
    int end;
    while ((end = pending.indexOf('\n')) >= 0) {
        run(pending.left(end).trimmed());
        pending.remove(0, end + 1);
    }
}

void EmulatorConsole::run(const QByteArray& command)
{
    if (command == "unit out")
        emulator.unplugUnit();
    else if (command == "unit in")
        emulator.replugUnit();
    else if (command == "adapter out")
        emulator.unplugAdapter();
    else if (command == "adapter in")
        emulator.replugAdapter();
    else if (command == "quit")
        QCoreApplication::quit();
    else if (!command.isEmpty())
        std::fprintf(stderr, "unknown command: %s\n", command.constData());
}
