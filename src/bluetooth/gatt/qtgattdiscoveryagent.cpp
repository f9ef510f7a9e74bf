/*
 * Runs Bluetooth LE scans through a Qt discovery agent held as a child. Calls and queries are
 * forwarded and the agent's signals re-emitted unchanged, so the list of found devices and the
 * active state live in the agent alone.
 */
#include "qtgattdiscoveryagent.h"

QtGattDiscoveryAgent::QtGattDiscoveryAgent() : agent(new QBluetoothDeviceDiscoveryAgent(this))
{
    connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
            &GattDiscoveryAgent::deviceDiscovered);
    connect(agent, &QBluetoothDeviceDiscoveryAgent::finished, this,
            &GattDiscoveryAgent::finished);
    connect(agent, &QBluetoothDeviceDiscoveryAgent::canceled, this,
            &GattDiscoveryAgent::canceled);
    connect(agent,
            QOverload<QBluetoothDeviceDiscoveryAgent::Error>::of(
                &QBluetoothDeviceDiscoveryAgent::error),
            this, &GattDiscoveryAgent::errorOccurred);
}

QtGattDiscoveryAgent::~QtGattDiscoveryAgent()
{
    // The child agent is deleted later, by the QObject destructor; until then none of its signals
    // may reach this partly destroyed object.
    agent->disconnect(this);
}

void QtGattDiscoveryAgent::start()
{
    // Limits the scan to LE, the only method to which the timeout set below applies.
    agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void QtGattDiscoveryAgent::stop()
{
    agent->stop();
}

bool QtGattDiscoveryAgent::isActive() const
{
    return agent->isActive();
}

QList<QBluetoothDeviceInfo> QtGattDiscoveryAgent::discoveredDevices() const
{
    return agent->discoveredDevices();
}

QString QtGattDiscoveryAgent::errorString() const
{
    return agent->errorString();
}

void QtGattDiscoveryAgent::setLowEnergyDiscoveryTimeout(int ms)
{
    agent->setLowEnergyDiscoveryTimeout(ms);
}

int QtGattDiscoveryAgent::lowEnergyDiscoveryTimeout() const
{
    return agent->lowEnergyDiscoveryTimeout();
}
