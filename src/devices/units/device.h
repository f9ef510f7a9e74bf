#pragma once

#include "firmwareupload.h"
#include "firmwareversion.h"

#include <QString>

// Versions and edition of a device's firmware. A device in its bootloader reports only the
// bootloader version.
struct FirmwareInfo
{
    FirmwareVersion program;
    FirmwareVersion bootloader;
    int edition = 3; // FirmwareEdition
};

// What every device on the wired link has: the adapter and the unit behind it.
class Device
{
public:
    Device() = default;
    virtual ~Device();

    // form 1: the last six characters, except "Unknown" and "PREVIEW", which stay whole;
    // any other form: the full text.
    QString serialNumber(int form = 0) const;
    void setSerialNumber(const QString& text) { serial = text; }

    // Back to a device that was never identified; the firmware type stays.
    void resetState();
    // The link to the device has ended.
    virtual void resetConnection();

    bool connected = false;
    bool fastModeSupported = false;
    bool fastMode = false;
    bool inBootloader = true;
    FirmwareInfo firmwareInfo;
    int firmwareType = 0; // FirmwareType
    QString pcbData;
    FirmwareUpload firmwareUpload;

private:
    QString serial;
};
