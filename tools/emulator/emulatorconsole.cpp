/*
 * Drives a running emulator by hand from a terminal. A notifier on standard input wakes onInput,
 * which gathers bytes in pending, cuts them into lines and passes them to run; run acts on the
 * emulator directly or splits the line into words for the sensor, trigger, selector and firmware
 * handlers. Refused and unknown commands are reported on standard error. Logged frames come the
 * other way, through the frameLogged signal, and share standard output with the firmware replies.
 */
#include "emulatorconsole.h"

#include "emulator.h"
#include "firmwarecommand.h"
#include "selectorcommand.h"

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

// Characters from '!' to '~' stand for themselves; the rest, space included, become hex without a
// leading zero, so 0x20 gives "0x20" and 0x05 gives "0x5".
QByteArray letterText(quint8 letter)
{
    return letter >= 0x21 && letter < 0x7F ? QByteArray(1, char(letter))
                                           : "0x" + QByteArray::number(letter, 16);
}

} // namespace

// The console keeps a reference to the emulator, so the emulator must outlive it.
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
    // The temporary byte arrays behind these constData() pointers live until the end of the whole
    // statement. Building one in an earlier expression and keeping just its pointer would leave
    // printf reading freed memory.
    std::printf(
        "%10.3f ms %s %s %s%s%s\n", entry.startMs(), request ? "->" : "<-",
        letterText(entry.frame.letter).constData(), entry.frame.payload.toHex(' ').constData(),
        request ? (QByteArray(" [") + addresseeName(entry.addressee) + "]").constData() : "",
        entry.fault == FailureMode::None
            ? ""
            : (QByteArray(" (") + failureModeName(entry.fault) + ")").constData());
    // Output to a pipe or file is block-buffered, so without the flush frames would show up late
    // and in bursts.
    std::fflush(stdout);
}

void EmulatorConsole::onInput()
{
    char chunk[256];
    const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
    // At end of input the descriptor stays readable, so a notifier left enabled would fire again
    // and again and keep the event loop busy.
    if (n <= 0) {
        input->setEnabled(false); // end of input: the emulator runs on until it is stopped
        return;
    }
    pending.append(chunk, int(n));
    int end;
    // One read may hold several commands or end inside one: "unit out\nuni" runs "unit out" and
    // leaves "uni" in pending until its line is complete.
    while ((end = pending.indexOf('\n')) >= 0) {
        run(pending.left(end).trimmed());
        pending.remove(0, end + 1);
    }
}

bool EmulatorConsole::runTriggerCommand(const QList<QByteArray>& words)
{
    UnitModel* unit = emulator.unit();
    if (!unit || words.size() < 2)
        return false;
    TriggerModel& trigger = unit->sensors().trigger;
    // Movements are timed on the emulator's own clock, the one the log uses, so steps and frames
    // can be compared directly.
    const qint64 now = emulator.elapsedNs();
    const QByteArray what = words.at(1);
    bool ok = true;
    const auto number = [&](int i) { return i < words.size() ? words.at(i).toDouble(&ok) : (ok = false, 0.0); };
    if (what == "move") {
        QList<TriggerModel::Step> steps;
        int i = 2;
        // Words are taken in pairs of position and milliseconds. "trigger move 0 100 1 200 loop"
        // gives two steps and leaves i at 6, on "loop"; a single leftover word other than that
        // refuses the command.
        for (; i + 1 < words.size(); i += 2)
            steps << TriggerModel::Step{number(i), int(number(i + 1))};
        const bool loop = i < words.size() && words.at(i) == "loop";
        if (!ok || steps.isEmpty() || (i < words.size() && !loop))
            return false;
        trigger.move(steps, loop, now);
    } else if (what == "travel") {
        const double release = number(2);
        const double press = number(3);
        if (ok)
            trigger.setTravel(int(release), int(press));
    } else if (what == "noise") {
        const double counts = number(2);
        if (ok)
            trigger.setNoise(int(counts));
    } else if (what == "saturated") {
        ok = words.size() == 3 && (words.at(2) == "on" || words.at(2) == "off");
        if (ok)
            trigger.setSaturated(words.at(2) == "on");
    } else if (what == "covered") {
        const double zones = number(2);
        if (ok)
            trigger.setCoveredZones(int(zones));
    } else {
        // What is no keyword has to be a bare position: "trigger 0.5" sets it, while "trigger 0.5
        // 1" is refused without touching the trigger.
        const double position = number(1);
        if (ok && words.size() == 2)
            trigger.setPosition(position);
        ok = ok && words.size() == 2;
    }
    return ok;
}

void EmulatorConsole::runSensorCommand(const QList<QByteArray>& words)
{
    // Starts as false so that a wrong word count or an absent unit falls through to the one
    // refusal message below.
    bool ok = false;
    if (words.first() == "trigger") {
        ok = runTriggerCommand(words);
    } else if (words.first() == "selector") {
        ok = emulator.unit() && runSelectorCommand(emulator.unit()->sensors().selector, words);
    } else if (words.size() == 3 && emulator.unit()) {
        const int value = words.at(2).toInt(&ok);
        ok = ok && emulator.unit()->setSensor(QString::fromLatin1(words.at(1)), value);
    }
    if (!ok)
        std::fprintf(stderr, "refused: %s\n", words.join(' ').constData());
}

void EmulatorConsole::runFirmware(const QList<QByteArray>& words)
{
    QString reply;
    if (!runFirmwareCommand(emulator, words, &reply)) {
        std::fprintf(stderr, "refused: %s\n", words.join(' ').constData());
        return;
    }
    std::printf("%s\n", qPrintable(reply));
    std::fflush(stdout);
}

void EmulatorConsole::run(const QByteArray& command)
{
    // The fixed commands must match the whole trimmed line, while the prefixes include their
    // space, so "trigger" alone is unknown rather than refused. Splitting is at single spaces, so
    // a doubled space adds an empty word. Quitting merely asks the event loop to end: lines
    // already in pending are still run.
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
    else if (command == "adapter edition basic" || command == "adapter edition advanced")
        emulator.adapter().identity.editionSuffix = command.endsWith("basic") ? 0 : 'a';
    else if (command.startsWith("offer ") || command == "firmware")
        runFirmware(command.split(' '));
    else if (command.startsWith("sensor ") || command.startsWith("trigger ") ||
             command.startsWith("selector "))
        runSensorCommand(command.split(' '));
    else if (!command.isEmpty())
        std::fprintf(stderr, "unknown command: %s\n", command.constData());
}
