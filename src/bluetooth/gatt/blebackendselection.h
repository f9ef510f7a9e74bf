#pragma once

#include <QString>

#include <memory>

class BleBackend;

// The environment variable that names the local socket of velda-blesim.
constexpr const char* bleSimulatorVariable = "VELDA_BLE_SIMULATOR";

// The simulator socket to use: VELDA_BLE_SIMULATOR when set and not empty, else the
// configured one (the [bluetooth] simulator key); empty for the host's radio.
QString bleSimulatorSocket(const QString& configured);

// The backend for a simulator socket: the simulated peripherals behind it, or Qt Bluetooth
// when the socket name is empty.
std::unique_ptr<BleBackend> createBleBackend(const QString& simulatorSocket);
