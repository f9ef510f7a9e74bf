/*
 * Turns command line options into simulated Wavlet adapters. The constructor declares the options,
 * all() hands them over for registration, and addTo reads the parsed values back and gives the
 * simulator one adapter per address. Image, faults, period and readings are checked before the
 * first adapter is made, so a false return leaves the simulator as it was, with the reason in
 * error. Those settings are shared by the adapters of one call; address, serial number and start
 * mode differ.
 */
#include "simwavletoptions.h"

#include "blesimulator.h"
#include "simwavlet.h"

#include <QFile>

namespace {
// Built from SimWavlet's own list, so the help text and the names faultFromName is asked about
// have one source.
QString faultNames()
{
    QStringList names;
    for (SimWavlet::Fault fault : SimWavlet::allFaults())
        names << SimWavlet::faultName(fault);
    return names.join(QStringLiteral(", "));
}
} // namespace

// The version and period options carry defaults, so addTo can read their values without asking
// whether they are set. Image and readings have none and need isSet.
SimWavletOptions::SimWavletOptions()
    : wavlet(QStringLiteral("wavlet"),
             QStringLiteral("A Wavlet adapter running its application at this address "
                            "(repeatable); its serial number is the address's last six digits."),
             QStringLiteral("address")),
      bootloader(QStringLiteral("wavlet-bootloader"),
                 QStringLiteral("A Wavlet adapter that starts in its bootloader (repeatable)."),
                 QStringLiteral("address")),
      image(QStringLiteral("wavlet-image"),
            QStringLiteral("The image the Wavlet adapters should assemble; each finished "
                           "transfer is compared with it."),
            QStringLiteral("file")),
      version(QStringLiteral("wavlet-version"),
              QStringLiteral("The version a Wavlet adapter runs after an upload (default 3.13)."),
              QStringLiteral("version"), QStringLiteral("3.13")),
      fault(QStringLiteral("wavlet-fault"),
            QStringLiteral("A fault of the Wavlet adapters (repeatable): %1.").arg(faultNames()),
            QStringLiteral("name")),
      sensorsPeriod(QStringLiteral("wavlet-sensors-period"),
                    QStringLiteral("How often a connected Wavlet adapter in its application "
                                   "sends the unit's readings (\"etu_sensors\"), in "
                                   "milliseconds; 0 (the default): never."),
                    QStringLiteral("ms"), QStringLiteral("0")),
      sensors(QStringLiteral("wavlet-sensors"),
              QStringLiteral("The readings the Wavlet adapters send, as hex digits (default "
                             "01f48064000a011c000507)."),
              QStringLiteral("hex"))
{
}

// "01 F4" becomes "01f4", survives the round trip and gives two bytes. "1f4" decodes to the same
// two bytes but comes back as "01f4", so it is refused.
QByteArray simWavletSensorsFromHex(const QString& text)
{
    // Lower case is needed because toHex writes lower case; "F4" would otherwise fail the
    // comparison.
    const QByteArray digits = QString(text).remove(QLatin1Char(' ')).toLower().toLatin1();
    const QByteArray value = QByteArray::fromHex(digits);
    // fromHex skips what is not a digit: only a faithful round trip is hex.
    return value.toHex() == digits ? value : QByteArray();
}

QList<QCommandLineOption> SimWavletOptions::all() const
{
    return {wavlet, bootloader, image, version, fault, sensorsPeriod, sensors};
}

// Only the two address options count: the others merely configure adapters and create none.
bool SimWavletOptions::any(const QCommandLineParser& parser) const
{
    return parser.isSet(wavlet) || parser.isSet(bootloader);
}

bool SimWavletOptions::addTo(BleSimulator& simulator, const QCommandLineParser& parser,
                             const QString& pin, int restartMs, QString* error) const
{
    QByteArray expected;
    if (parser.isSet(image)) {
        QFile file(parser.value(image));
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read ") + parser.value(image);
            return false;
        }
        expected = file.readAll();
    }
    QList<SimWavlet::Fault> faults;
    for (const QString& name : parser.values(fault)) {
        SimWavlet::Fault planned;
        if (!SimWavlet::faultFromName(name, planned)) {
            *error = QStringLiteral("unknown Wavlet fault ") + name;
            return false;
        }
        faults << planned;
    }
    // The flag catches text such as "1s", which toInt turns into 0, a valid period; the sign test
    // catches "-5".
    bool periodOk = false;
    const int period = parser.value(sensorsPeriod).toInt(&periodOk);
    if (!periodOk || period < 0) {
        *error = QStringLiteral("the Wavlet readings period is a number of ms (0: never): ")
            + parser.value(sensorsPeriod);
        return false;
    }
    const QByteArray readings = parser.isSet(sensors)
        ? simWavletSensorsFromHex(parser.value(sensors))
        : QByteArray();
    // Empty readings mean "not given" further down, so a given but unusable value has to stop
    // here, or the adapters would silently keep their default readings.
    if (parser.isSet(sensors) && readings.isEmpty()) {
        *error = QStringLiteral("the Wavlet readings are hex digits: ") + parser.value(sensors);
        return false;
    }
    // For "AA:BB:CC:12:34:5f" the serial is "12345F" and the name "WAVLET 12345F"; the address
    // itself is passed on as written.
    const auto add = [&](const QString& address, bool inBootloader) {
        const QString serial = QString(address).remove(QLatin1Char(':')).right(6).toUpper();
        auto adapter = std::make_unique<SimWavlet>(address, QStringLiteral("WAVLET ") + serial,
                                                   serial, pin, inBootloader);
        adapter->setRestartMs(restartMs);
        adapter->setExpectedImage(expected);
        adapter->setUpdateVersion(parser.value(version));
        adapter->setSensorsPeriodMs(period);
        if (!readings.isEmpty())
            adapter->setSensorValue(readings);
        for (SimWavlet::Fault planned : qAsConst(faults))
            adapter->addFault(planned);
        // The simulator takes ownership and adapter is null afterwards, so all settings must be
        // made before this line.
        simulator.addPeripheral(std::move(adapter));
    };
    // Adapters running their application are added before those in the bootloader, whatever their
    // order on the command line.
    for (const QString& address : parser.values(wavlet))
        add(address, false);
    for (const QString& address : parser.values(bootloader))
        add(address, true);
    return true;
}
