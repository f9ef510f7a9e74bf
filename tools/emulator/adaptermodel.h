#pragma once

#include "answer.h"
#include "firmwarestore.h"
#include "framecodec.h"

#include <QString>

// The Cordex adapter's own firmware: its program (version, serial number, PCB data, the mode
// byte, the line power and fast mode) and its bootloader (firmware upload). It answers its own
// letters; the unit's letters it relays while its program runs (the emulator does the relay).
//
// Reset 'R' drops the line power and starts the bootloader; a 'v' or 'c' within the
// bootloader window keeps it there until 'N' starts the program again, otherwise the program
// starts by itself when the window has passed (and at once after power-up). While it
// restarts, the adapter answers nothing.
class AdapterModel
{
public:
    static constexpr int bootMs = 20;
    static constexpr int bootloaderWindowMs = 300;

    struct Identity
    {
        QString programVersion = QStringLiteral("0.6");
        QString bootloaderVersion = QStringLiteral("0.4");
        char editionSuffix = 'a'; // 'a' advanced; 0 (no suffix) basic
        QString serial = QStringLiteral("CX19110427");
        QString pcb = QStringLiteral("2019_11_02_C_1.2");
    };

    Identity identity;
    FirmwareStore firmware;

    // Plugged in: the program runs, mode 2, line on, fast mode off.
    void powerUp(qint64 nowNs);
    // Whether the adapter itself takes a request with this letter now.
    bool takesLetter(quint8 letter, qint64 nowNs);
    // Whether the program runs, so that unit letters reach the line.
    bool relays(qint64 nowNs);
    Answer handle(const Frame& request, qint64 nowNs);

    LinePower linePower() const { return line; }
    quint8 modeByte() const { return mode; }
    bool fastMode() const { return fast; }
    bool inBootloader(qint64 nowNs);
    bool fastModeSupported() const;
    // The adapter's own working time for a command with this letter.
    int replyTimeMs(quint8 letter) const;
    // The adapter's share of a relayed unit command.
    static constexpr int relayMs = 1;

private:
    void settle(qint64 nowNs);
    bool restarting(qint64 nowNs) const { return nowNs < restartedAtNs + qint64(bootMs) * 1000000; }
    void reset(qint64 nowNs);
    void startProgram(qint64 atNs);
    Answer handleProgram(const Frame& request, qint64 nowNs);
    Answer handleBootloader(const Frame& request, qint64 nowNs);
    QByteArray versionText() const;

    bool bootloader = false;
    bool held = false;        // the station spoke to the bootloader within its window
    bool programValid = true; // false from the start of an upload until a verified finish
    qint64 restartedAtNs = -1000000000;
    quint8 mode = 2;
    bool fast = false;
    LinePower line;
};
