// velda-blesim: simulated Bluetooth LE peripherals for the station, served on a local socket.
#include "blesimconsole.h"
#include "blesimserver.h"
#include "blesimulator.h"
#include "simtallo.h"
#include "toolprogram.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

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
    const QCommandLineOption quiet(QStringLiteral("quiet"),
                                   QStringLiteral("Print no operation log."));
    parser.addOptions({tallo, talloSecond, pin, interval, mtu, quiet});
    parser.process(app);

    BleSimulator simulator;
    simulator.setConnectionIntervalMs(parser.value(interval).toInt());
    simulator.setMtu(parser.value(mtu).toInt());
    QStringList tallos = parser.values(tallo);
    const QStringList seconds = parser.values(talloSecond);
    if (tallos.isEmpty() && seconds.isEmpty())
        tallos << QStringLiteral("C0:FF:EE:00:11:01");
    int n = 1;
    for (const QString& address : qAsConst(tallos))
        simulator.addPeripheral(std::make_unique<SimTallo>(
            address, QStringLiteral("Tallo %1").arg(n++), parser.value(pin)));
    for (const QString& address : seconds)
        simulator.addPeripheral(std::make_unique<SimTallo>(
            address, QStringLiteral("Tallo %1").arg(n++), parser.value(pin), true));

    BleSimServer server(simulator);
    if (!server.listen()) {
        std::fprintf(stderr, "velda-blesim: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    if (!parser.isSet(quiet))
        QObject::connect(&simulator.log(), &SimOperationLog::logged, [](const SimLogEntry& entry) {
            std::printf("%s\n", qPrintable(SimOperationLog::format(entry)));
            std::fflush(stdout);
        });
    for (SimPeripheral* peripheral : simulator.peripherals())
        std::printf("%s %s \"%s\"\n", qPrintable(peripheral->family()),
                    qPrintable(peripheral->address()), qPrintable(peripheral->name()));
    QStringList modes;
    for (BleFailureMode::Value mode : allBleFailureModes())
        modes << bleFailureModeName(mode);
    std::printf("modes: %s\n", qPrintable(modes.join(QStringLiteral(", "))));
    std::printf("%s\nexport VELDA_BLE_SIMULATOR=%s\n", qPrintable(server.socketPath()),
                qPrintable(server.socketPath()));
    std::fflush(stdout);

    BleSimConsole console(simulator);
    QObject::connect(&console, &BleSimConsole::quitRequested, &app, &QCoreApplication::quit);
    // Stopped by a signal too, it removes its socket folder on the way out.
    quitOnStopSignals();
    return app.exec();
}
