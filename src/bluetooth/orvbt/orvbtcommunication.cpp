/*
 * Takes a unit from service discovery to a finished connection, each step started by the signal of
 * the one before. With the main program running, the order is device information details, command
 * service details, notifications, PIN authorization, update service details. In the update mode
 * only the last of these is done. Failures leave through connectionError, and packets are routed
 * to whichever service has the named characteristic.
 */
#include "orvbtcommunication.h"

#include <QTime>

namespace {
const QString deviceInformationUuid = QStringLiteral("{0000180a-0000-1000-8000-00805f9b34fb}");
const QString otaUuid = QStringLiteral("{1d14d6ee-fd63-4fa1-bfa4-8f47b42119f0}");
const QString nortakUuid = QStringLiteral("{3597e709-96a6-4f2d-8d58-5c2fd2238687}");
// Used both as the key in the service's table and for enabling notifications, so the two cannot
// drift apart.
const QString communication = QStringLiteral("communication");
} // namespace

OrvBtCommunication::OrvBtCommunication(BleBackend& backend, QObject* parent)
    : BleLinkCommunication(backend, parent),
      DeviceInformationService(deviceInformationUuid,
                               {{QStringLiteral("system_id"),
                                 QStringLiteral("{00002a23-0000-1000-8000-00805f9b34fb}")}}),
      OtaService(otaUuid,
                 {{QStringLiteral("ota_control"),
                   QStringLiteral("{f7bf3564-fb6d-4e53-88a4-5e37e0326063}")},
                  {QStringLiteral("ota_data"),
                   QStringLiteral("{984227f3-34fc-4045-a5d0-2c581f81a153}")}}),
      NortakService(nortakUuid,
                    {{communication, QStringLiteral("{4206770e-1d45-43cd-a80c-c6bc051e3435}")}})
{
    // Without this the timer, started with 0 ms, would fire again on every pass of the event loop.
    disconnectionDelayTimer.setSingleShot(true);
    connect(&disconnectionDelayTimer, &QTimer::timeout, this,
            &OrvBtCommunication::onDisconnectionDelayTimerTimeout);
    connect(&DeviceInformationService, &BleService::serviceDiscovered, this,
            &OrvBtCommunication::onDeviceInformationServiceControllerDiscovered);
    connect(&OtaService, &BleService::serviceDiscovered, this,
            &OrvBtCommunication::onOTAServiceControllerDiscovered);
    connect(&NortakService, &BleService::serviceDiscovered, this,
            &OrvBtCommunication::onNORTAKServiceControllerDiscovered);
    for (BleService* service : {&DeviceInformationService, &OtaService, &NortakService})
        connect(service, &BleService::characteristicDataUpdated, this,
                &BleLinkCommunication::serviceCharacteristicDataChanged);
    // Confirmed writes are passed on here for the update service only.
    connect(&OtaService, &BleService::characteristicDataWritten, this,
            &OrvBtCommunication::characteristicDataWritten);
    // A service error (a detail discovery that fails, a refused write) would otherwise leave
    // the attempt waiting for ever: it goes the way of the connection errors.
    for (BleService* service : {&DeviceInformationService, &OtaService, &NortakService})
        connect(service, &BleService::error, this, &BleLinkCommunication::connectionError);
}

// Matched in this order: the update service, the command service, the device information.
QList<BleService*> OrvBtCommunication::familyServices() const
{
    // The method is const, but callers need pointers through which they can change the services.
    auto* self = const_cast<OrvBtCommunication*>(this);
    return {&self->OtaService, &self->NortakService, &self->DeviceInformationService};
}

void OrvBtCommunication::onFamilyDiscoveryFinished()
{
    // The update service is required in both modes, so its absence ends the attempt before the
    // mode is decided.
    if (!OtaService.hasService()) {
        emit connectionError(
            stamped(QStringLiteral("onDiscoveryFinished(): at least one service invalid")));
        return;
    }
    if (NortakService.hasService() && DeviceInformationService.hasService()) {
        DeviceInformationService.discoverDetails();
    } else if (NortakService.hasService()) {
        // The main program without its device information: taken for the update mode, it
        // would be connected without its PIN.
        emit connectionError(
            stamped(QStringLiteral("onDiscoveryFinished(): at least one service invalid")));
    } else {
        // Reached when the command service is absent, with or without the device information: this
        // is the update mode, which goes on without asking for a PIN.
        OtaService.discoverDetails();
    }
}

void OrvBtCommunication::onDeviceInformationServiceControllerDiscovered()
{
    // Details are discovered one service at a time; this step starts when the device information
    // is done.
    NortakService.discoverDetails();
}

void OrvBtCommunication::onNORTAKServiceControllerDiscovered()
{
    if (!NortakService.hasService()) {
        emit connectionError(QStringLiteral("invalid m_testServiceController [2]"));
        return;
    }
    // Notifications are turned on before the PIN is requested, so no authorization starts on a
    // characteristic that cannot notify.
    if (NortakService.enableNotification(communication))
        emit requestPinAuthorization();
    else
        emit connectionError(
            QStringLiteral("unable to set notification on communication characteristic"));
}

// Resumes the chain that stopped at requestPinAuthorization. Until this is called, the update
// service's details are not discovered and the connection is not finished.
void OrvBtCommunication::finishPinAuthorization()
{
    responseTime = elapsedMs();
    emit updateConnectionTime(connectionTime, responseTime);
    if (NortakService.hasService())
        OtaService.discoverDetails();
    else
        emit connectionError(QStringLiteral("invalid m_nortakServiceController"));
}

void OrvBtCommunication::onOTAServiceControllerDiscovered()
{
    // Both modes end here. The first argument is true for the main program and false for the
    // update mode, where the command service was not found.
    emit finishConnectionProcedure(NortakService.hasService(), assumedMtu);
}

void OrvBtCommunication::connectToDevice(const QBluetoothDeviceInfo& device)
{
    // A disconnection still pending from disconnectFromDevice() would otherwise fire after this
    // call and end the new connection.
    disconnectionDelayTimer.stop();
    BleLinkCommunication::connectToDevice(device);
}

void OrvBtCommunication::disconnectFromDevice()
{
    // Zero delay means the link is dropped from the event loop, after the caller has returned, and
    // not inside a signal that may have led here. Repeated calls restart the timer and give one
    // disconnection.
    disconnectionDelayTimer.start(0);
}

void OrvBtCommunication::onDisconnectionDelayTimerTimeout()
{
    BleLinkCommunication::disconnectFromDevice();
}

void OrvBtCommunication::onDeviceDisconnected()
{
    // Nothing more of this controller reaches the link: an error it reports after its
    // disconnection belongs to the loss already reported.
    if (GattController* controller = currentController())
        controller->disconnect(this);
    BleLinkCommunication::onDeviceDisconnected();
}

void OrvBtCommunication::writePacket(const BleLinkCommandPacket& packet)
{
    const QString name = packet.command.characteristic;
    // A timeout of -1 is a marker, not a duration: it asks write() to await the written
    // confirmation and makes this method emit writeWithNoResponseFinished once write() returns.
    const bool awaitWritten = packet.timeoutMs == -1;
    const QByteArray bytes = packetBytes(packet);
    if (bytes.isEmpty())
        return;
    // The command service comes first, so it would win if both had a characteristic of this name.
    // A name that neither has is dropped without a signal.
    for (BleService* service : {&NortakService, &OtaService}) {
        if (service->hasService() && service->characteristics.contains(name)) {
            service->write(name, bytes, awaitWritten);
            if (awaitWritten)
                emit writeWithNoResponseFinished();
            return;
        }
    }
}

// Rewrites the base class's messages into this family's wording. "Controller: onErrorReceived():
// timeout" loses its first prefix and becomes a time stamp followed by ":
// OrvBtCommunication::onErrorReceived(): timeout". Service discovery texts get the class name but
// no time, and unknown texts pass unchanged.
QString OrvBtCommunication::errorText(const QString& text) const
{
    static const QString controllerError = QStringLiteral("Controller: onErrorReceived(): ");
    if (text == QLatin1String("invalid controller"))
        return stamped(QStringLiteral("onDeviceConnected() -> invalid controller"));
    if (text.startsWith(controllerError))
        return stamped(QStringLiteral("onErrorReceived(): ") + text.mid(controllerError.size()));
    if (text.startsWith(QLatin1String("onServiceDiscovered(): ")))
        return QStringLiteral("OrvBtCommunication::") + text;
    return text;
}

void OrvBtCommunication::afterControllerError()
{
    GattController* controller = currentController();
    // Goes to the controller directly, without the delay timer. A controller that is already
    // unconnected has no link to end.
    if (controller && controller->state() != QLowEnergyController::UnconnectedState)
        controller->disconnectFromDevice();
}

// Puts the local time with milliseconds in front, as in "09:05:03.007: OrvBtCommunication::" and
// then the text.
QString OrvBtCommunication::stamped(const QString& text)
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz"))
        + QStringLiteral(": OrvBtCommunication::") + text;
}
