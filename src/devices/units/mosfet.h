#pragma once

#include "device.h"
#include "eeprom.h"
#include "retrycounter.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

// A control unit on the one-wire line behind the adapter. The unit families derive from it;
// the device manager holds one object per family and reuses it for every unit of that kind.
class Mosfet : public Device
{
public:
    ~Mosfet() override;
    Mosfet(const Mosfet&) = delete;
    Mosfet& operator=(const Mosfet&) = delete;

    // Back to a unit that was never identified; kind, variant and firmware type stay. The link
    // identifier belonged to the link that ended and is cleared. The settings image is emptied,
    // queued changes included.
    virtual void reset();
    // The family's check of a decoded package [type byte, header, image]: true when it fits
    // this unit, and the upload record then holds its plan. False leaves the record as it was.
    virtual bool prepareFirmware(const QList<QByteArray>& parts) = 0;
    // The codes that describe the unit to the cloud: "device_type", "device_firmware_type"
    // and "r_sensors"; an empty text for any other key.
    virtual QString reportValue(const QString& key) const = 0;

    // The sensor value under key as an integer; 0 when absent or not a number.
    int getSensorData(const QString& key) const;
    // Turns this object into a preview unit from the built-in default image of device
    // ("orvik" or "pelvar") for the variant ("v2", "v3", "v2_drevo") and edition texts.
    void setUpPreview(const QString& device, const QString& deviceVariant,
                      const QString& firmwareEdition);
    // Running its program, the unit reports a version of its lock firmware.
    bool runsLockFirmware() const;

    const int kind;  // MosfetKind
    int variant = 0; // MosfetVariant
    RetryCounter identifyCounter{4, 0, 2};
    RetryCounter linkErrorCounter{6, 0, 2};
    bool degraded = false;
    bool supported = false;
    bool locked = false;
    bool updatePending = false;
    bool virtualUnit = false;
    Eeprom eeprom;
    QString pin;
    int profile = 0;
    QList<int> restoreList;
    QVariantMap sensorMap;
    int linkId = -1;

protected:
    explicit Mosfet(int kind);
    // An Orvik or Pelvar package of that edition and version: the mode of the edition change
    // and the settings layouts now and after the upload.
    void planEditionChange(int packageEdition, const FirmwareVersion& target);
};

// Whole degrees from a raw temperature reading of a unit (0 for units without a formula).
int temperatureFromAdc(int kind, int variant, int raw);
// Whether a firmware of that edition and version gives the unit the expert image structure.
bool usesExpertEepromStructure(int kind, int variant, int edition, const FirmwareVersion& version);
