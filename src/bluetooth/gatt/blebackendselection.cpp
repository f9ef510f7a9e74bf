/*
 * Settles the simulator socket name, then picks the backend from whether that name is empty.
 */
#include "blebackendselection.h"

#include "blesimbackend.h"
#include "blesimsocketchannel.h"
#include "qtblebackend.h"

QString bleSimulatorSocket(const QString& configured)
{
    const QString fromEnvironment = qEnvironmentVariable(bleSimulatorVariable);
    return fromEnvironment.isEmpty() ? configured.trimmed() : fromEnvironment;
}

std::unique_ptr<BleBackend> createBleBackend(const QString& simulatorSocket)
{
    if (simulatorSocket.isEmpty())
        return std::make_unique<QtBleBackend>();
    // The lambda keeps its own copy of the name, since it runs after this call has returned.
    return std::make_unique<BleSimBackend>(
        [simulatorSocket] { return new BleSimSocketChannel(simulatorSocket); });
}
