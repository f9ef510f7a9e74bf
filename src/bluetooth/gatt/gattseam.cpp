/*
 * Defines the destructors of the backend interface classes out of line, in one place.
 */
#include "blebackend.h"
#include "gattcontroller.h"
#include "gattdiscoveryagent.h"
#include "gattservice.h"

BleBackend::~BleBackend() = default;
GattService::~GattService() = default;
GattController::~GattController() = default;
GattDiscoveryAgent::~GattDiscoveryAgent() = default;
