#pragma once

#include "onewirecommand.h"

#include <QByteArray>

class DeviceManager;
class Mosfet;
struct FirmwareUpload;

// A command factory of the wired link. It holds nothing but the device manager and its kind
// (0 the adapter's factory, 1 a unit factory): it builds commands from, and its resolvers
// write replies into, the device objects of the manager. This base builds the firmware-update
// commands that the adapter and the units share.
class DeviceCommand
{
public:
    enum FactoryKind { AdapterFactory = 0, UnitFactory = 1 };

    DeviceCommand(DeviceManager* owner, int kind);
    virtual ~DeviceCommand();
    DeviceCommand(const DeviceCommand&) = delete;
    DeviceCommand& operator=(const DeviceCommand&) = delete;

    // OneWireTarget of this factory's commands: 0 for the adapter; the current unit's kind
    // plus one for a unit factory; 6 without a current unit or with a kind out of range.
    int target() const;

    OneWireCommand startUpdateCommand() const;
    OneWireCommand eraseCommand() const;
    OneWireCommand verifyCommand() const;
    // Also clears the fast-mode and degraded flags of the current unit, if there is one.
    OneWireCommand finishUpdateCommand() const;
    // The block of the first pending index of the upload record (the adapter's or the current
    // unit's); the index stays pending until the reply acknowledges it. Without a pending
    // block there is nothing to send: a default command that is not valid.
    OneWireCommand dataBlockCommand() const;

    DeviceManager* const owner;
    const int kind;

protected:
    // The unit that is current in the device manager, or nullptr.
    Mosfet* currentUnit() const;
    // Whether the current unit is in fast mode (false without a current unit).
    bool unitFast() const;
    // The upload record this factory sends from: the adapter's or the current unit's.
    FirmwareUpload* uploadRecord() const;
    // A command to target() with its payload, time-out and re-send limit.
    OneWireCommand makeCommand(int commandKind, quint8 letter, qint16 timeoutMs, int retryLimit,
                               const QByteArray& payload = QByteArray()) const;
};

// Sets the re-send limit of a command (mode 2, counting up from 0).
void setRetryLimit(OneWireCommand& command, int limit);
