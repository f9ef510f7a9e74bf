#pragma once

#include "blefailuremode.h"

#include <QList>
#include <QString>
#include <QStringList>

class BleQueueManager;
class BleSimulator;
class DiscoveredDevicesListManager;
class PairedDeviceStore;

// What the Bluetooth rigs share: the device list and the Bluetooth queue manager wired as the
// program wires them, the connect page's steps, and the simulator's fault plan and log.
namespace BleRig {

// The list with its pairing store, connected both ways to the queue manager; every state
// change is also recorded in states as "<type> <state> <data>".
void wireList(DiscoveredDevicesListManager& list, BleQueueManager& ble, PairedDeviceStore& store,
              QStringList& states);

// The list's search, until it ends; false when it did not end within 5 s.
bool search(DiscoveredDevicesListManager& list);

// Picks the found unit at address with the typed PIN, as the connect page does.
void pick(DiscoveredDevicesListManager& list, const QString& address, const QString& typed);

// Plans a fault: the mode at target's occurrence-th operation, times in a row.
void addFault(BleSimulator& simulator, BleFailureMode::Value mode, const QString& target,
              int occurrence, int times);

// The texts of the simulator's log entries that start with the prefix.
QStringList logTexts(BleSimulator& simulator, const QString& prefix);

// The simulator's log with its times, then each upload status after its time.
QStringList timedLog(BleSimulator& simulator, const QStringList& statuses,
                     const QList<qint64>& statusTimes);

} // namespace BleRig
