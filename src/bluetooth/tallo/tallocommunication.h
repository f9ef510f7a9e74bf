#pragma once

#include "blelinkcommunication.h"
#include "bleservice.h"

// The GATT client of the Tallo accessory: one service, whose "communication" notification
// ends the chain with the PIN request.
class TalloCommunication : public BleLinkCommunication
{
    Q_OBJECT
public:
    explicit TalloCommunication(BleBackend& backend, QObject* parent = nullptr);

    BleService TalloService;

public slots:
    void onTalloServiceControllerDiscovered();

protected:
    QList<BleService*> familyServices() const override;
    void onFamilyDiscoveryFinished() override;
};
