/*
 * Sets up the two GATT services of a Wavlet and judges whether its application is supported. The
 * services are detailed one after the other, each signal starting the next step, until the
 * "communication" notification is on and the PIN is requested. The chain then pauses while the
 * queue manager proves the PIN and reads the state; finishStateRead() takes it up again and ends
 * it with the support verdict.
 */
#include "wavletcommunication.h"

// Names, not UUIDs: each must match a key of the WavletService map below, or
// checkCharacteristics() could not find it.
const QStringList WavletCommunication::checkedCharacteristics{
    QStringLiteral("data"),      QStringLiteral("wavlet_state"), QStringLiteral("device_list"),
    QStringLiteral("etu_state"), QStringLiteral("etu_info1"),    QStringLiteral("etu_info2"),
    QStringLiteral("etu_info3"), QStringLiteral("etu_sensors"),  QStringLiteral("telemetry")};

WavletCommunication::WavletCommunication(BleBackend& backend, QObject* parent)
    : BleLinkCommunication(backend, parent),
      DeviceInformationService(
          QStringLiteral("{0000180a-0000-1000-8000-00805f9b34fb}"),
          {{QStringLiteral("serial_number"), QStringLiteral("{00002a25-0000-1000-8000-00805f9b34fb}")},
           {QStringLiteral("pcb_data"), QStringLiteral("{00002a24-0000-1000-8000-00805f9b34fb}")}}),
      WavletService(
          QStringLiteral("{ff6f13be-a69d-4a1f-a1b6-896dc451680f}"),
          {{QStringLiteral("communication"), QStringLiteral("{80a5bb24-7274-41ad-961f-964858081c4d}")},
           {QStringLiteral("data"), QStringLiteral("{6df1c356-28d0-456a-bbfc-8b4db8b2156a}")},
           {QStringLiteral("wavlet_state"), QStringLiteral("{87438961-11c0-4807-bd4d-04bc409ac439}")},
           {QStringLiteral("device_list"), QStringLiteral("{adda637d-cbc4-4e7c-8c79-77a289164e82}")},
           {QStringLiteral("etu_state"), QStringLiteral("{90e71f80-1314-480b-bc05-6a11dae4e752}")},
           {QStringLiteral("etu_info1"), QStringLiteral("{457d4649-4734-463b-985f-f5fc8a8b1e30}")},
           {QStringLiteral("etu_info2"), QStringLiteral("{b1b76f75-41e2-40b1-a56f-7d0a029cd1c5}")},
           {QStringLiteral("etu_info3"), QStringLiteral("{956dbf95-1da5-490f-a8d3-e5495f8e5816}")},
           {QStringLiteral("etu_sensors"), QStringLiteral("{245eb57f-55cc-4262-a715-44bd88b393ef}")},
           {QStringLiteral("telemetry"), QStringLiteral("{8d57e3e8-3f97-4f15-8cca-5cf9af1d302a}")}})
{
    connect(&DeviceInformationService, &BleService::serviceDiscovered, this,
            &WavletCommunication::onDeviceInformationServiceControllerDiscovered);
    connect(&WavletService, &BleService::serviceDiscovered, this,
            &WavletCommunication::onWavletServiceControllerDiscovered);
    for (BleService* service : {&DeviceInformationService, &WavletService}) {
        connect(service, &BleService::characteristicDataUpdated, this,
                &BleLinkCommunication::serviceCharacteristicDataChanged);
        // A failed detail discovery or a refused write would leave the attempt waiting.
        connect(service, &BleService::error, this, &BleLinkCommunication::connectionError);
    }
}

QList<BleService*> WavletCommunication::familyServices() const
{
    // The method is const but the list holds mutable pointers, hence the casts.
    return {const_cast<BleService*>(&DeviceInformationService),
            const_cast<BleService*>(&WavletService)};
}

void WavletCommunication::onFamilyDiscoveryFinished()
{
    // Both services are required before either is detailed, so an incomplete device fails here and
    // not halfway through the chain.
    if (DeviceInformationService.hasService() && WavletService.hasService())
        DeviceInformationService.discoverDetails();
    else
        reportError(QStringLiteral("onDiscoveryFinished(): at least one service invalid"));
}

void WavletCommunication::onDeviceInformationServiceControllerDiscovered()
{
    // The second service waits for the first one's details, so the two discoveries do not overlap.
    WavletService.discoverDetails();
}

void WavletCommunication::onWavletServiceControllerDiscovered()
{
    if (!WavletService.hasService())
        return;
    if (WavletService.enableNotification(QStringLiteral("communication")))
        emit requestPinAuthorization();
    else
        reportError(QStringLiteral("unable to set notification on communication characteristic"));
}

void WavletCommunication::finishStateRead(bool applicationRunning)
{
    // Taken before the notifications are turned on, so their set-up is not counted in the response
    // time.
    responseTime = elapsedMs();
    emit updateConnectionTime(connectionTime, responseTime);
    if (!WavletService.hasService()) {
        reportError(QStringLiteral("invalid m_wavletServiceController"));
        return;
    }
    // Until here "communication" is the one characteristic this class has turned on; the others
    // follow now that the state has been read.
    WavletService.enableAllNotifications();
    DeviceInformationService.enableAllNotifications();
    // Without a running application the characteristics are not checked and the device counts as
    // supported, which lets a unit in its bootloader finish connecting and receive firmware.
    emit finishConnectionProcedure(applicationRunning ? checkCharacteristics() : true);
}

bool WavletCommunication::checkCharacteristics() const
{
    // One missing name is enough to make the application unsupported.
    for (const QString& name : checkedCharacteristics)
        if (!WavletService.hasCharacteristic(name))
            return false;
    return true;
}

QString WavletCommunication::errorText(const QString& text) const
{
    // Texts are rewritten to carry this class's name. For example, "Controller: onErrorReceived():
    // X" becomes "WavletCommunication::onErrorReceived(): X": the prefix is cut off by its length
    // and the rest kept.
    static const QString controllerPrefix = QStringLiteral("Controller: onErrorReceived(): ");
    if (text == QLatin1String("invalid controller"))
        return QStringLiteral("WavletCommunication::onDeviceConnected() -> invalid controller");
    if (text.startsWith(controllerPrefix))
        return QStringLiteral("WavletCommunication::onErrorReceived(): ")
            + text.mid(controllerPrefix.size());
    // Matches a text that begins with a handler name: "onDiscoveryFinished(): at least one service
    // invalid" gets "WavletCommunication::" put in front. Texts without such a start pass
    // unchanged.
    if (text.startsWith(QLatin1String("on")))
        return QStringLiteral("WavletCommunication::") + text;
    return text;
}

void WavletCommunication::afterControllerError()
{
    disconnectFromDevice();
}
