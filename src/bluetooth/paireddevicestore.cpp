/*
 * Gives the abstract store its defaulted destructor out of line, here.
 */
#include "paireddevicestore.h"

PairedDeviceStore::~PairedDeviceStore() = default;
