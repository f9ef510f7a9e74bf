/*
 * Reads text commands from standard input inside the Qt event loop and turns each line into calls
 * on the simulator. The socket notifier wakes onReadable, which gathers bytes into lines and
 * passes each to execute; an answer that is not empty goes to standard output and is flushed at
 * once. execute works on the given line alone and does not touch the input, so it can also be
 * called directly.
 */
#include "blesimconsole.h"

#include "blesimulator.h"
#include "simwavlet.h"
#include "simwavletoptions.h"

#include <QTextStream>

#include <cstdio>
#include <unistd.h>

BleSimConsole::BleSimConsole(BleSimulator& simulator, QObject* parent)
    : QObject(parent), simulator(simulator), notifier(STDIN_FILENO, QSocketNotifier::Read)
{
    connect(&notifier, &QSocketNotifier::activated, this, &BleSimConsole::onReadable);
}

void BleSimConsole::onReadable()
{
    char buffer[1024];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // Zero is the end of input, which leaves the descriptor readable for good: with the notifier
    // still on, this slot would be called over and over. The simulator runs on without its
    // console.
    if (n <= 0) {
        notifier.setEnabled(false);
        return;
    }
    static QByteArray pending;
    pending.append(buffer, int(n));
    // The loop below takes out every finished line, so at most one unfinished line is carried over
    // to the next call. The limit keeps input without a newline from growing the buffer without
    // end.
    if (pending.size() > 4096)
        pending.clear();
    int end;
    while ((end = pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(pending.left(end)).trimmed();
        pending.remove(0, end + 1);
        const QString answer = execute(line);
        if (!answer.isEmpty()) {
            std::fputs(qPrintable(answer + QLatin1Char('\n')), stdout);
            std::fflush(stdout);
        }
    }
}

QString BleSimConsole::execute(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QString();
    const QString command = words.first();
    if (command == QLatin1String("quit")) {
        // The empty answer prints nothing. Lines already read after this one are still carried out
        // by the loop in onReadable.
        emit quitRequested();
        return QString();
    }
    if (command == QLatin1String("drop")) {
        simulator.dropAll();
        return QStringLiteral("dropped");
    }
    if (command == QLatin1String("restart")) {
        simulator.restart();
        return QStringLiteral("restarted");
    }
    if (command == QLatin1String("clear")) {
        simulator.faults().clear();
        return QStringLiteral("faults cleared");
    }
    if (command == QLatin1String("pin") && words.size() == 3) {
        SimPeripheral* peripheral = simulator.peripheral(words.at(1));
        if (!peripheral || !peripheral->setPin(words.at(2)))
            return QStringLiteral("no peripheral with a PIN at ") + words.at(1);
        return QStringLiteral("PIN of %1 set").arg(peripheral->address());
    }
    if (command == QLatin1String("sensors") && words.size() >= 3) {
        auto* adapter = dynamic_cast<SimWavlet*>(simulator.peripheral(words.at(1)));
        if (!adapter)
            return QStringLiteral("no Wavlet adapter at ") + words.at(1);
        bool ok = false;
        const int period = words.at(2).toInt(&ok);
        const QByteArray readings =
            words.size() > 3 ? simWavletSensorsFromHex(words.mid(3).join(QString()))
                             : adapter->sensorValue();
        // toInt gives 0 for text that is not a number, and 0 is a valid period, so ok has to be
        // tested as well. Both values are checked before either is set: a refused line changes
        // nothing.
        if (!ok || period < 0 || readings.isEmpty())
            return QStringLiteral("sensors ADDRESS MS [HEX]: MS a number (0: never), HEX digits");
        adapter->setSensorValue(readings);
        adapter->setSensorsPeriodMs(period);
        return QStringLiteral("readings of %1 %2: %3")
            .arg(adapter->address(),
                 period > 0 ? QStringLiteral("every %1 ms").arg(period) : QStringLiteral("never"),
                 QString::fromLatin1(readings.toHex(' ')));
    }
    if (command == QLatin1String("inject") && words.size() >= 2 && words.size() <= 5) {
        BleFaultRule rule;
        rule.mode = bleFailureModeFromName(words.at(1));
        if (rule.mode == BleFailureMode::None)
            return QStringLiteral("unknown mode ") + words.at(1);
        bool ok = true;
        if (words.size() > 2)
            rule.target = words.at(2);
        if (words.size() > 3)
            rule.occurrence = words.at(3).toInt(&ok);
        // Reading TIMES after a bad N would overwrite the failure held in ok. With N 2 and TIMES
        // 3, the first matching event passes and the second to the fourth are hit.
        if (ok && words.size() > 4)
            rule.times = words.at(4).toInt(&ok);
        if (!ok)
            return QStringLiteral("occurrence and times are numbers");
        simulator.faults().add(rule);
        return QStringLiteral("fault %1 on %2 planned").arg(words.at(1), rule.target);
    }
    return QStringLiteral("commands: drop, restart, pin ADDRESS PIN, sensors ADDRESS MS [HEX], "
                          "inject MODE [TARGET] [N] [TIMES], clear, quit");
}
