#include "simwavletoptions.h"

#include "blesimulator.h"
#include "simwavlet.h"

#include <QFile>

namespace {
QString faultNames()
{
    QStringList names;
    for (SimWavlet::Fault fault : SimWavlet::allFaults())
        names << SimWavlet::faultName(fault);
    return names.join(QStringLiteral(", "));
}
} // namespace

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
            QStringLiteral("name"))
{
}

QList<QCommandLineOption> SimWavletOptions::all() const
{
    return {wavlet, bootloader, image, version, fault};
}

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
    const auto add = [&](const QString& address, bool inBootloader) {
        const QString serial = QString(address).remove(QLatin1Char(':')).right(6).toUpper();
        auto adapter = std::make_unique<SimWavlet>(address, QStringLiteral("WAVLET ") + serial,
                                                   serial, pin, inBootloader);
        adapter->setRestartMs(restartMs);
        adapter->setExpectedImage(expected);
        adapter->setUpdateVersion(parser.value(version));
        for (SimWavlet::Fault planned : qAsConst(faults))
            adapter->addFault(planned);
        simulator.addPeripheral(std::move(adapter));
    };
    for (const QString& address : parser.values(wavlet))
        add(address, false);
    for (const QString& address : parser.values(bootloader))
        add(address, true);
    return true;
}
