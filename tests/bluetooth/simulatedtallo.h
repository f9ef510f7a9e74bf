/*
 * Puts a simulated peripheral, the backend that reaches it and the connection manager under test
 * into one object, with spies attached before a test can act. A test usually calls connectUpToPin,
 * sends pinPacket through manager and reads the answer from the spies. Faults injected beforehand
 * go to the same simulator, whose log tells what happened on its side.
 */
#pragma once

#include "blebackend.h"
#include "blerig.h"
#include "blesiminprocess.h"
#include "blesimulator.h"
#include "simtallo.h"
#include "tallocommunicationmanager.h"
#include "waitfor.h"

#include <QBluetoothAddress>
#include <QSignalSpy>

#include <memory>

// A simulated Tallo hosted in process, and the Tallo family's connection keeper reaching it
// through the in-process backend.
struct SimulatedTallo
{
    // Both the peripheral and device() use this address, which lets a test connect without
    // scanning first.
    static constexpr const char* address = "C0:FF:EE:00:00:01";
    static constexpr const char* pin = "A1B2C3";

    explicit SimulatedTallo(bool secondUuidOnly = false, int intervalMs = 2)
    {
        simulator.setConnectionIntervalMs(intervalMs);
        simulator.addPeripheral(std::make_unique<SimTallo>(QString::fromLatin1(address),
                                                           QStringLiteral("Tallo 1"),
                                                           QString::fromLatin1(pin),
                                                           secondUuidOnly));
    }

    static QBluetoothDeviceInfo device()
    {
        QBluetoothDeviceInfo info(QBluetoothAddress(QString::fromLatin1(address)),
                                  QStringLiteral("Tallo 1"), 0);
        // An info built by hand names no core configuration, so it is marked as Low Energy here.
        info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
        return info;
    }

    static TalloCommandPacket pinPacket(const QByteArray& pinText = pin)
    {
        TalloCommandPacket packet;
        packet.kind = BleLinkPacketKind::Frame;
        packet.command.headerLow = 5;
        packet.command.command = 0xB0;
        // Text beyond six bytes is cut and shorter text is not padded: "A1B2C3D" is sent as
        // "A1B2C3".
        packet.command.payload = pinText.left(6);
        packet.command.characteristic = QStringLiteral("communication");
        packet.timeoutMs = 1500;
        packet.responseId = 1;
        return packet;
    }

    // Connects and waits for the PIN request; false when it did not come.
    bool connectUpToPin(int timeoutMs = 3000)
    {
        // The spy keeps counting over the object's life, so a second connect has to see the count
        // rise: after one earlier request it waits for the second.
        const int before = pinRequests.count();
        manager.connectToDevice(device());
        return waitFor([&] { return pinRequests.count() > before; }, timeoutMs);
    }

    QStringList logTexts()
    {
        QStringList texts;
        for (const SimLogEntry& entry : simulator.log().entries())
            texts << entry.text;
        return texts;
    }

    void inject(BleFailureMode::Value mode, const QString& target = QStringLiteral("*"),
                int occurrence = 1, int times = 1)
    {
        BleRig::addFault(simulator, mode, target, occurrence, times);
    }

    // The declaration order matters: the backend is built on the simulator and the manager on the
    // backend, and destruction runs the other way. The constructor's body adds the peripheral only
    // after all of these exist.
    BleSimulator simulator;
    std::unique_ptr<BleBackend> backend = createInProcessBleBackend(simulator);
    TalloCommunicationManager manager{*backend};
    QSignalSpy pinRequests{&manager, &BleLinkCommunicationManager::pinAuthorizationRequested};
    QSignalSpy replies{&manager, &BleLinkCommunicationManager::commandReceived};
    QSignalSpy errors{&manager, &BleLinkCommunicationManager::errorOccurred};
    QSignalSpy lost{&manager, &BleLinkCommunicationManager::disconnected};
    // Listens to the manager's inner communication object, not to the manager as the other spies
    // do.
    QSignalSpy connectionErrors{&manager.communication, &BleLinkCommunication::connectionError};
};
