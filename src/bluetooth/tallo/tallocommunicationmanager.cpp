/*
 * Attaches the Tallo's GATT client to the keeper once both are constructed.
 */
#include "tallocommunicationmanager.h"

TalloCommunicationManager::TalloCommunicationManager(BleBackend& backend, QObject* parent)
    : BleLinkCommunicationManager(parent), communication(backend)
{
    attach(&communication);
}
