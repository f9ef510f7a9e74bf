/*
 * Takes a discovered Tallo through its GATT set-up one signal at a time: the end of discovery asks
 * for the service's details, their arrival turns on the "communication" notification, and its
 * success leads to the PIN request. A step that cannot go on reports an error instead of leaving
 * the chain silent.
 */
#include "tallocommunication.h"

TalloCommunication::TalloCommunication(BleBackend& backend, QObject* parent)
    : BleLinkCommunication(backend, parent),
      TalloService(QStringLiteral("{426f0666-f2ae-bb9e-5947-3972490ef624}"),
                   {{QStringLiteral("communication"),
                     QStringLiteral("{426f0001-f2ae-bb9e-5947-3972490ef624}")}})
{
    connect(&TalloService, &BleService::serviceDiscovered, this,
            &TalloCommunication::onTalloServiceControllerDiscovered);
    connect(&TalloService, &BleService::characteristicDataUpdated, this,
            &BleLinkCommunication::serviceCharacteristicDataChanged);
    // A service error (a detail discovery that fails, a refused write) would otherwise leave
    // the attempt waiting for ever: it goes the way of the connection errors.
    connect(&TalloService, &BleService::error, this, &BleLinkCommunication::connectionError);
}

void TalloCommunication::onTalloServiceControllerDiscovered()
{
    // The notification comes first because the answer to the PIN is read from this characteristic.
    if (TalloService.enableNotification(QStringLiteral("communication")))
        emit requestPinAuthorization();
    else
        reportError(QStringLiteral("unable to set notification on communication characteristic"));
}

QList<BleService*> TalloCommunication::familyServices() const
{
    // The method is const but the list holds mutable pointers, hence the cast.
    return {const_cast<BleService*>(&TalloService)};
}

void TalloCommunication::onFamilyDiscoveryFinished()
{
    if (TalloService.hasService())
        TalloService.discoverDetails();
    else
        reportError(QStringLiteral("onDiscoveryFinished(): at least one service invalid"));
}
