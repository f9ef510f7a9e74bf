/*
 * Gives Bluetooth tests short calls for the station's pairing flow and for the simulator, acting
 * on objects that the caller owns. wireList has to run before pick, because its connections are
 * what carry the list's requests to the queue manager and the answers back. The fault and log
 * helpers touch only the simulator, and no state is kept here between calls.
 */
#include "blerig.h"

#include "blediscovery.h"
#include "blequeuemanager.h"
#include "blesimulator.h"
#include "discovereddeviceslistmanager.h"
#include "waitfor.h"

#include <QSignalSpy>

namespace BleRig {

void wireList(DiscoveredDevicesListManager& list, BleQueueManager& ble, PairedDeviceStore& store,
              QStringList& states)
{
    list.setPairedDeviceStore(&store);
    QObject::connect(&list, &DiscoveredDevicesListManager::connectRequest, &ble,
                     &BleQueueManager::onConnectionRequest);
    QObject::connect(&list, &DiscoveredDevicesListManager::disconnectRequest, &ble,
                     &BleQueueManager::onDisconnectRequest);
    QObject::connect(&ble, &BleQueueManager::pairDeviceRequest, &list,
                     &DiscoveredDevicesListManager::onPairDeviceRequest);
    QObject::connect(&ble, &BleQueueManager::deviceStateChanged, &list,
                     &DiscoveredDevicesListManager::onDeviceStateChanged);
    // This connection has no receiver object, so it lasts as long as ble does: states is held by
    // reference and must outlive the last state change ble emits.
    QObject::connect(&ble, &BleQueueManager::deviceStateChanged,
                     [&states](const QString& type, const QString& state, const QString& data) {
                         // Trimming drops the space left behind when data is empty, so a test
                         // compares with "type state" and not "type state ".
                         states << QStringLiteral("%1 %2 %3").arg(type, state, data).trimmed();
                     });
}

bool search(DiscoveredDevicesListManager& list)
{
    // The spy exists before the search starts, so an end signalled inside discover() is counted
    // too.
    QSignalSpy finished(list.discovery(), &BleDiscovery::devicesDiscoveryFinished);
    list.discover(true);
    return waitFor([&] { return finished.count() > 0; }, 5000);
}

void pick(DiscoveredDevicesListManager& list, const QString& address, const QString& typed)
{
    list.connectToAddress(address);
    list.connectToPin(QStringLiteral("not_set"));
    list.discover(false);
    list.connectToPin(typed);
    list.connectDevice();
}

void addFault(BleSimulator& simulator, BleFailureMode::Value mode, const QString& target,
              int occurrence, int times)
{
    BleFaultRule rule;
    rule.mode = mode;
    rule.target = target;
    rule.occurrence = occurrence;
    rule.times = times;
    simulator.faults().add(rule);
}

QStringList logTexts(BleSimulator& simulator, const QString& prefix)
{
    QStringList texts;
    for (const SimLogEntry& entry : simulator.log().matching(prefix))
        texts << entry.text;
    return texts;
}

QStringList timedLog(BleSimulator& simulator, const QStringList& statuses,
                     const QList<qint64>& statusTimes)
{
    QStringList lines;
    for (const SimLogEntry& entry : simulator.log().entries())
        lines << SimOperationLog::format(entry);
    // The two lists run in parallel, so statusTimes needs at least as many entries as statuses.
    // The statuses are appended, not merged by time: one at 5 still follows a log entry at 90.
    for (int i = 0; i < statuses.size(); ++i)
        lines << QStringLiteral("%1 %2").arg(statusTimes.at(i)).arg(statuses.at(i));
    return lines;
}

} // namespace BleRig
