/*
 * Tracks the adapter's link state and turns a checked package into its upload plan, dropping any
 * earlier plan before the check starts.
 */
#include "cordex.h"

#include "firmwarepackagecheck.h"

Cordex::Cordex()
{
    fastMode = true;
}

void Cordex::resetConnection()
{
    // Fast mode and mode byte are left to forgetAdapterState.
    connected = false;
    activated = false;
    linkId = -1;
}

void Cordex::forgetAdapterState()
{
    modeByte = 2;
    fastMode = true;
}

bool Cordex::prepareFirmware(const QList<QByteArray>& parts)
{
    static const PackageRules rules{"P", "SX", 4223};
    firmwareUpload.reset();
    PackageContents package;
    if (!readFirmwarePackage(parts, rules, package))
        return false;
    loadFirmwareUpload(firmwareUpload, package);
    return true;
}
