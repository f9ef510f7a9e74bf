#pragma once

#include "devicecommandset.h"
#include "devicemanager.h"
#include "onewirecommand.h"

#include <QtTest>

// The device manager with the unit object of one kind current, the factory set over it, and
// that unit's object and factory (Factory: the command class the set picks for the kind).
template <typename Factory> struct UnitFixture
{
    explicit UnitFixture(int kind)
        : unit(select(kind)), factory(static_cast<Factory&>(*commands.current()))
    {
    }

    DeviceManager manager;
    DeviceCommandSet commands{&manager};
    Mosfet& unit;
    Factory& factory;

private:
    Mosfet& select(int kind)
    {
        manager.selectMosfet(kind);
        return *manager.currentMosfet();
    }
};

// Checks a built command: valid, to target, of kind, with exactly this frame (letter, payload,
// length and checksum), time-out and re-send limit, and without a pre-send delay.
inline void checkBuiltCommand(const OneWireCommand& command, int target, int kind,
                              const QByteArray& frame, int timeoutMs, int retryLimit)
{
    QVERIFY(command.request.valid);
    QCOMPARE(command.target, target);
    QCOMPARE(command.kind, kind);
    QCOMPARE(command.toFrame().toHex(), frame.toHex());
    QCOMPARE(int(command.timeoutMs), timeoutMs);
    QCOMPARE(command.retries.limit, retryLimit);
    QCOMPARE(command.preDelayMs, -1);
}
