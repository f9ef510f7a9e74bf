// velda-emulator: the Cordex adapter and a unit on its line, served on a pseudo-terminal so
// that the station's wired road runs without hardware.
#include "devicekinds.h"
#include "emulator.h"
#include "emulatorconsole.h"
#include "toolprogram.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

// Builds a unit profile from the command line, puts the unit on the emulated line and runs the
// event loop until something quits it. Options are checked before the emulator is created, so a
// wrong name ends the program before a terminal is opened. The console holds on to the emulator
// and is declared after it, so it is destroyed first.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velda-emulator"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Plays the Cordex adapter and a unit on its line on a pseudo-terminal. Prints the port "
        "name and the line that exports it to VELDA_ADAPTER_PORTS, then every frame.\n"
        "Commands on standard input: unit out, unit in, adapter out, adapter in, quit; "
        "offer unit|adapter VERSION IMAGE-FILE (an upload of that image runs and reports "
        "VERSION), firmware (the versions and installed images)."));
    parser.addHelpOption();
    const QCommandLineOption unitOption(
        "unit",
        "Unit on the line: orvik_v2, orvik_v3, orvik_v2_drevo, pelvar_v2, pelvar_v3, "
        "kestro, wavlet or unknown_device (default orvik_v3).",
        "type", "orvik_v3");
    const QCommandLineOption editionOption(
        "edition",
        "Firmware edition of an Orvik or Pelvar unit: basic, advanced or expert "
        "(default expert).",
        "edition", "expert");
    const QCommandLineOption pinOption("pin", "PIN of the Wavlet (default 123456).", "pin",
                                       "123456");
    const QCommandLineOption serialOption("serial", "Serial number of the unit.", "text");
    const QCommandLineOption noUnitOption("no-unit", "No unit on the line.");
    const QCommandLineOption bootloaderOption(
        "bootloader", "The unit's program is missing: it stays in its bootloader.");
    const QCommandLineOption basicAdapterOption("basic-adapter",
                                                "The adapter reports the basic edition.");
    const QCommandLineOption noPacingOption("no-pacing",
                                            "Pass bytes at once instead of at 57600 baud.");
    const QCommandLineOption quietOption("quiet", "Do not print the frames.");
    parser.addOptions({unitOption, editionOption, pinOption, serialOption, noUnitOption,
                       bootloaderOption, basicAdapterOption, noPacingOption, quietOption});
    // Handles --help and unknown options itself by printing a message and ending the program, so
    // the code below sees parsed options alone.
    parser.process(app);

    // The edition comes first because the profile is built from it; a negative number marks an
    // unknown name.
    const int edition = UnitProfile::editionFromText(parser.value(editionOption));
    if (edition < 0)
        return failStart("unknown edition " + parser.value(editionOption));
    auto profile = UnitProfile::forDeviceType(parser.value(unitOption), edition);
    if (!profile)
        return failStart("unknown unit " + parser.value(unitOption));
    // Tested with isSet rather than read through the option's default, so without --pin the PIN
    // that forDeviceType put into the profile stays.
    if (parser.isSet(pinOption))
        profile->pin = parser.value(pinOption);
    if (parser.isSet(serialOption))
        profile->serial = parser.value(serialOption);
    // Has to be set before plugUnit below, which is handed the finished profile.
    profile->programValid = !parser.isSet(bootloaderOption);

    Emulator emulator;
    if (!emulator.isReady())
        return failStart("cannot open a pseudo-terminal");
    emulator.setPacing(!parser.isSet(noPacingOption));
    if (parser.isSet(basicAdapterOption))
        emulator.adapter().identity.editionSuffix = 0;
    // Without a unit the adapter is still served, and the port name is printed all the same.
    if (!parser.isSet(noUnitOption))
        emulator.plugUnit(*profile);
    EmulatorConsole console(emulator, !parser.isSet(quietOption));

    std::printf("%s\n%s\n", qPrintable(emulator.portName()), qPrintable(emulator.exportLine()));
    // Standard output into a pipe is buffered in blocks, so without the flush a script waiting for
    // the port name could wait until much later output fills the buffer.
    std::fflush(stdout);

    quitOnStopSignals();
    return app.exec();
}
