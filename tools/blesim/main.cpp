// velda-blesim: simulated Bluetooth LE peripherals for the station, served on a local socket.
#include "blesimconsole.h"
#include "blesimserver.h"
#include "blesimulator.h"
#include "simadverts.h"
#include "simorvbt.h"
#include "simtallo.h"
#include "simwavletoptions.h"
#include "toolprogram.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

// Reads the options, fills the simulator, starts the server, prints what a client needs and then
// runs the event loop. The exit code is 2 for an argument that cannot be used, 1 if the socket
// cannot be opened, and otherwise that of the event loop.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velda-blesim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated Bluetooth LE peripherals"));
    parser.addHelpOption();
    const QCommandLineOption tallo(QStringLiteral("tallo"),
                                   QStringLiteral("A Tallo at this address (repeatable)."),
                                   QStringLiteral("address"));
    const QCommandLineOption talloSecond(
        QStringLiteral("tallo-second-uuid"),
        QStringLiteral("A Tallo that has only the second service UUID (repeatable)."),
        QStringLiteral("address"));
    // One PIN serves all peripherals made here: it is passed to each Tallo, each Orvik unit and
    // the Wavlet options. The console can change it later for a single address.
    const QCommandLineOption pin(QStringLiteral("pin"),
                                 QStringLiteral("The PIN of the peripherals (default 123456)."),
                                 QStringLiteral("pin"), QStringLiteral("123456"));
    const QCommandLineOption interval(
        QStringLiteral("interval"),
        QStringLiteral("Connection interval in milliseconds (default 15)."), QStringLiteral("ms"),
        QStringLiteral("15"));
    const QCommandLineOption mtu(QStringLiteral("mtu"),
                                 QStringLiteral("ATT MTU in bytes (default 23)."),
                                 QStringLiteral("bytes"), QStringLiteral("23"));
    const QCommandLineOption advert(
        QStringLiteral("advert"),
        QStringLiteral("An advert that scans see, as FAMILY,ADDRESS[,NAME] (repeatable, in "
                       "order). FAMILY wavlet, tallo or orvbt: that family's service, nameless "
                       "without NAME; name: NAME without services; ota: an Orvik Bluetooth "
                       "unit in its update mode, NAME its serial number."),
        QStringLiteral("family,address[,name]"));
    const QCommandLineOption quiet(QStringLiteral("quiet"),
                                   QStringLiteral("Print no operation log."));
    const QCommandLineOption orvbt(
        QStringLiteral("orvbt"),
        QStringLiteral("An Orvik Bluetooth unit in its main program at this address (repeatable); "
                       "its serial number is the address's last six digits."),
        QStringLiteral("address"));
    const QCommandLineOption orvbtOta(
        QStringLiteral("orvbt-ota"),
        QStringLiteral("An Orvik Bluetooth unit that starts in its update mode (repeatable)."),
        QStringLiteral("address"));
    const QCommandLineOption orvbtImage(
        QStringLiteral("orvbt-image"),
        QStringLiteral("The image file the Orvik units should receive; each ended transfer is "
                       "compared with it."),
        QStringLiteral("file"));
    // The help text takes its names from SimOrvBt itself, so a fault added to allFaults shows up
    // here without a change.
    QStringList orvbtFaultNames;
    for (SimOrvBt::Fault fault : SimOrvBt::allFaults())
        orvbtFaultNames << SimOrvBt::faultName(fault);
    const QCommandLineOption orvbtFault(
        QStringLiteral("orvbt-fault"),
        QStringLiteral("A fault of the Orvik units (repeatable): %1.")
            .arg(orvbtFaultNames.join(QStringLiteral(", "))),
        QStringLiteral("name"));
    // The same value is also handed to the Wavlet options further down.
    const QCommandLineOption restart(
        QStringLiteral("restart"),
        QStringLiteral("How long an Orvik unit's restart takes, in milliseconds (default 300)."),
        QStringLiteral("ms"), QStringLiteral("300"));
    parser.addOptions({tallo, talloSecond, pin, interval, mtu, advert, quiet, orvbt, orvbtOta,
                       orvbtImage, orvbtFault, restart});
    // This object both declares the Wavlet options and reads them back after parsing, so it has to
    // live until addTo has run.
    const SimWavletOptions wavletOptions;
    parser.addOptions(wavletOptions.all());
    // process ends the program itself for the help option and for options it does not know, so the
    // code below sees only arguments that could be parsed.
    parser.process(app);

    BleSimulator simulator;
    // Text that is not a number reads as 0, and the setters limit the range: an interval is at
    // least 0 and an MTU at least 23. With the defaults a packet carries 20 bytes, so a write of
    // 50 bytes takes 3 packets, or 45 ms.
    simulator.setConnectionIntervalMs(parser.value(interval).toInt());
    simulator.setMtu(parser.value(mtu).toInt());
    QStringList tallos = parser.values(tallo);
    const QStringList seconds = parser.values(talloSecond);
    // The default Tallo is added only if no option asks for a peripheral. An advert does not count
    // as one: with nothing but adverts given, the default Tallo is there too.
    if (tallos.isEmpty() && seconds.isEmpty() && !parser.isSet(orvbt) && !parser.isSet(orvbtOta)
        && !wavletOptions.any(parser))
        tallos << QStringLiteral("C0:FF:EE:00:11:01");
    // The number runs on through both loops: after two plain Tallos, the first one with only the
    // second UUID is named "Tallo 3".
    int n = 1;
    for (const QString& address : qAsConst(tallos))
        simulator.addPeripheral(std::make_unique<SimTallo>(
            address, QStringLiteral("Tallo %1").arg(n++), parser.value(pin)));
    for (const QString& address : seconds)
        simulator.addPeripheral(std::make_unique<SimTallo>(
            address, QStringLiteral("Tallo %1").arg(n++), parser.value(pin), true));

    QByteArray expectedImage;
    // Without the option the expected image stays empty. The file is read once, before any unit is
    // made, and every unit gets the same bytes.
    if (parser.isSet(orvbtImage)) {
        QFile file(parser.value(orvbtImage));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "velda-blesim: cannot read %s\n",
                         qPrintable(parser.value(orvbtImage)));
            return 2;
        }
        expectedImage = file.readAll();
    }
    QList<SimOrvBt::Fault> faults;
    // One unknown name ends the program before any Orvik unit is made. The faults are not tied to
    // an address: each unit gets all of them.
    for (const QString& name : parser.values(orvbtFault)) {
        SimOrvBt::Fault fault;
        if (!SimOrvBt::faultFromName(name, fault)) {
            std::fprintf(stderr, "velda-blesim: unknown Orvik fault %s\n", qPrintable(name));
            return 2;
        }
        faults << fault;
    }
    // The image and the faults are captured by reference, so both have to be filled in before the
    // first call.
    const auto addOrvBt = [&](const QString& address, bool inUpdateMode) {
        // An address that ends in 00:11:01 gives the serial number 001101. The upper case makes
        // the result independent of how the address was typed.
        const QString serial = QString(address).remove(QLatin1Char(':')).right(6).toUpper();
        auto unit = std::make_unique<SimOrvBt>(address, serial, parser.value(pin), inUpdateMode);
        unit->setRestartMs(parser.value(restart).toInt());
        unit->setExpectedImage(expectedImage);
        for (SimOrvBt::Fault fault : qAsConst(faults))
            unit->addFault(fault);
        simulator.addPeripheral(std::move(unit));
    };
    // Units in their main program are added before those in update mode, whatever their order on
    // the command line; scans list them in this order.
    for (const QString& address : parser.values(orvbt))
        addOrvBt(address, false);
    for (const QString& address : parser.values(orvbtOta))
        addOrvBt(address, true);
    QString wavletError;
    // The Wavlets are added last, so they follow the Tallos and Orvik units in the list and in
    // scans. On failure, wavletError holds the reason that is printed.
    if (!wavletOptions.addTo(simulator, parser, parser.value(pin), parser.value(restart).toInt(),
                             &wavletError)) {
        std::fprintf(stderr, "velda-blesim: %s\n", qPrintable(wavletError));
        return 2;
    }

    for (const QString& given : parser.values(advert)) {
        const QStringList parts = given.split(QLatin1Char(','));
        const QString family = parts.value(0);
        const QString address = parts.value(1);
        // The name is everything after the second comma, so it may contain commas itself:
        // "name,ADDRESS,Lab,2" gives the name "Lab,2". Without a third part it is empty.
        const QString name = parts.mid(2).join(QLatin1Char(','));
        // value gives an empty string for a part that is not there, which is why the parts can be
        // read before their number is checked.
        if (parts.size() < 2 || address.isEmpty()) {
            std::fprintf(stderr, "velda-blesim: an advert is FAMILY,ADDRESS[,NAME]: %s\n",
                         qPrintable(given));
            return 2;
        }
        // The kinds "ota" and "name" have builders of their own. Any other text has to be a family
        // with a known service, and this is checked before nameless or named is called with it.
        if (family == QLatin1String("ota"))
            simulator.addAdvert(SimAdverts::orvBtOta(address, name));
        else if (family == QLatin1String("name"))
            simulator.addAdvert(SimAdverts::nameOnly(address, name));
        else if (SimAdverts::serviceOf(family).isNull()) {
            std::fprintf(stderr, "velda-blesim: unknown advert family %s\n", qPrintable(family));
            return 2;
        } else if (name.isEmpty())
            simulator.addAdvert(SimAdverts::nameless(family, address));
        else
            simulator.addAdvert(SimAdverts::named(family, address, name));
    }

    // Declared after the simulator, so it is destroyed first: the server keeps a reference to the
    // simulator. It listens before anything is printed, so the path shown below can already be
    // connected to; such connections are taken up once the event loop runs.
    BleSimServer server(simulator);
    if (!server.listen()) {
        std::fprintf(stderr, "velda-blesim: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    // Connected only now, so operations logged during the setup above are not printed. Each entry
    // is flushed, as standard output to a pipe would otherwise hold the lines back.
    if (!parser.isSet(quiet))
        QObject::connect(&simulator.log(), &SimOperationLog::logged, [](const SimLogEntry& entry) {
            std::printf("%s\n", qPrintable(SimOperationLog::format(entry)));
            std::fflush(stdout);
        });
    // The name shown is the one a scan would see first. A peripheral without adverts is listed
    // under its own name, since first must not be called on an empty list.
    for (SimPeripheral* peripheral : simulator.peripherals())
        std::printf("%s %s \"%s\"\n", qPrintable(peripheral->family()),
                    qPrintable(peripheral->address()),
                    qPrintable(peripheral->adverts().isEmpty() ? peripheral->name()
                                                               : peripheral->adverts().first().name));
    for (const SimAdvert& seen : simulator.adverts().mid(simulator.peripherals().size()))
        std::printf("advert %s \"%s\"\n", qPrintable(seen.address), qPrintable(seen.name));
    QStringList modes;
    // The modes the console can inject; the peripherals' own faults are options.
    for (BleFailureMode::Value mode : allBleFailureModes())
        if (!isPeripheralFault(mode))
            modes << bleFailureModeName(mode);
    std::printf("modes: %s\n", qPrintable(modes.join(QStringLiteral(", "))));
    // The path is printed twice: alone, for a program that reads it, and as a shell line that can
    // be pasted to set the variable.
    std::printf("%s\nexport VELDA_BLE_SIMULATOR=%s\n", qPrintable(server.socketPath()),
                qPrintable(server.socketPath()));
    // Without the flush, a reader at the other end of a pipe could wait for the path while the
    // event loop is already running.
    std::fflush(stdout);

    BleSimConsole console(simulator);
    QObject::connect(&console, &BleSimConsole::quitRequested, &app, &QCoreApplication::quit);
    // Stopped by a signal too, it removes its socket folder on the way out.
    quitOnStopSignals();
    // When the loop ends, the local objects go in reverse order: first the console, then the
    // server with its socket folder, then the simulator they both refer to.
    return app.exec();
}
