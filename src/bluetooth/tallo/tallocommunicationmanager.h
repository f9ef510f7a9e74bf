#pragma once

#include "blelinkcommunicationmanager.h"
#include "tallocommunication.h"

// The connection keeper of the Tallo family.
class TalloCommunicationManager : public BleLinkCommunicationManager
{
    Q_OBJECT
public:
    explicit TalloCommunicationManager(BleBackend& backend, QObject* parent = nullptr);

    TalloCommunication communication;
};
