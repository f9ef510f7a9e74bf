/*
 * Plays the adapter's firmware as a state machine without timers: the caller passes the time in
 * nanoseconds, and settle catches up on a program start that fell due since the last call. handle
 * settles first, stays silent during a restart and otherwise passes the request to the program or
 * the bootloader. A reset leads from the program to the bootloader; 'N' or the end of the window
 * leads back through startProgram.
 */
#include "adaptermodel.h"

#include "checksums.h"
#include "firmwareversion.h"

namespace {
constexpr qint64 nsPerMs = 1000000;
const QByteArray ok = QByteArrayLiteral("OK");
const QByteArray refused = QByteArrayLiteral("ER");
} // namespace

void AdapterModel::powerUp(qint64 nowNs)
{
    bootloader = held = false;
    // Dating the restart bootMs back makes restarting() false at once, so the adapter answers from
    // nowNs on.
    restartedAtNs = nowNs - qint64(bootMs) * nsPerMs;
    fast = false;
    startProgram(nowNs);
}

void AdapterModel::startProgram(qint64 atNs)
{
    bootloader = held = false;
    mode = 2;
    line = {true, atNs, mode};
}

void AdapterModel::reset(qint64 nowNs)
{
    bootloader = true;
    held = false;
    restartedAtNs = nowNs;
    fast = false;
    line.on = false;
}

// After a reset at 1000 ms the window ends at 1000 + 20 + 300 = 1320 ms. A first call at 1500 ms
// still starts the program as of 1320 ms, so the line's power-on time does not depend on when
// someone asks.
void AdapterModel::settle(qint64 nowNs)
{
    const qint64 windowEnd = restartedAtNs + qint64(bootMs + bootloaderWindowMs) * nsPerMs;
    if (bootloader && !held && programValid && nowNs >= windowEnd)
        startProgram(windowEnd);
}

bool AdapterModel::inBootloader(qint64 nowNs)
{
    settle(nowNs);
    return bootloader;
}

bool AdapterModel::fastModeSupported() const
{
    return FirmwareVersion(identity.programVersion) >= FirmwareVersion("0.5");
}

bool AdapterModel::takesLetter(quint8 letter, qint64 nowNs)
{
    // '6' is accepted here but has no case in handleProgram; Emulator::execute deals with it
    // without calling handle.
    static const QByteArray programLetters = QByteArrayLiteral("v2345tR6");
    static const QByteArray bootloaderLetters = QByteArrayLiteral("vRcDFCN");
    return (inBootloader(nowNs) ? bootloaderLetters : programLetters).contains(char(letter));
}

bool AdapterModel::relays(qint64 nowNs)
{
    return !inBootloader(nowNs) && !restarting(nowNs);
}

int AdapterModel::replyTimeMs(quint8 letter) const
{
    switch (letter) {
    case 'F':
        return 100;
    case 'C':
        return 10;
    case 'D':
        return 8;
    case 'c':
        return 5;
    default:
        return 1;
    }
}

QByteArray AdapterModel::versionText() const
{
    // The default identity gives p0.6a for the program and P0.4 for the bootloader.
    QByteArray text(1, bootloader ? 'P' : 'p');
    text.append((bootloader ? identity.bootloaderVersion : identity.programVersion).toUtf8());
    if (!bootloader && identity.editionSuffix)
        text.append(identity.editionSuffix);
    return text;
}

Answer AdapterModel::handle(const Frame& request, qint64 nowNs)
{
    settle(nowNs);
    if (restarting(nowNs))
        return Answer::silent();
    return bootloader ? handleBootloader(request, nowNs) : handleProgram(request, nowNs);
}

Answer AdapterModel::handleProgram(const Frame& request, qint64 nowNs)
{
    const int ms = replyTimeMs(request.letter);
    const int value = request.payload.isEmpty() ? -1 : quint8(request.payload.at(0));
    switch (request.letter) {
    case 'v':
        return Answer::with(versionText(), ms);
    case '4':
        return Answer::with(identity.serial.toUtf8(), ms);
    case '5':
        return Answer::with(identity.pcb.toUtf8(), ms);
    case '2':
        if (value < 0 || value > 4)
            return Answer::with(refused, ms);
        mode = quint8(value);
        return Answer::with(ok, ms);
    case '3':
        if (value != 0 && value != 1)
            return Answer::with(refused, ms);
        // Switching on a line that is already on keeps its start time and mode, so a new mode byte
        // reaches modeAtPowerOn only after the line was switched off and on again.
        if (value == 1 && !line.on)
            line = {true, nowNs, mode};
        line.on = value == 1;
        return Answer::with(ok, ms);
    case 't':
        if (value < 0)
            return Answer::with(refused, ms);
        // The reply gives the resulting state: with a program version below 0.5, a request for 1
        // is answered with 0.
        fast = value != 0 && fastModeSupported();
        return Answer::with(QByteArray(1, char(fast ? 1 : 0)), ms);
    case 'R':
        reset(nowNs);
        return Answer::silent();
    default:
        return Answer::silent();
    }
}

Answer AdapterModel::handleBootloader(const Frame& request, qint64 nowNs)
{
    const int ms = replyTimeMs(request.letter);
    switch (request.letter) {
    case 'v':
        held = true;
        return Answer::with(versionText(), ms);
    case 'c':
        held = true;
        // From here on neither the end of the window nor 'N' starts the program until an image
        // verifies.
        programValid = false;
        firmware.begin();
        return Answer::with(ok, ms);
    case 'D':
        if (request.payload.size() != 1 + FirmwareStore::blockLength)
            return Answer::with(refused, ms);
        firmware.storeBlock(quint8(request.payload.at(0)), request.payload.mid(1));
        return Answer::with(QByteArray(1, char(xorChecksum(request.payload.mid(1)))), ms);
    case 'F':
        return Answer::with(ok, ms);
    case 'C':
        return Answer::with(firmware.checksums(), ms);
    case 'N':
        if (const auto image = firmware.verify()) {
            firmware.install();
            programValid = true;
            if (!image->version.isEmpty())
                identity.programVersion = image->version;
            if (image->edition >= 0)
                identity.editionSuffix = image->edition == 1 ? 'a' : 0;
        }
        // Without an upload 'N' just starts the program that is there; after a 'c' whose image
        // does not verify, the adapter stays in the bootloader. The start is dated 20 ms ahead,
        // and restarting() keeps the adapter silent until then.
        if (programValid) {
            restartedAtNs = nowNs;
            startProgram(nowNs + qint64(bootMs) * nsPerMs);
        }
        return Answer::silent();
    case 'R':
        reset(nowNs);
        return Answer::silent();
    default:
        return Answer::silent();
    }
}
