#pragma once

#include <QBluetoothUuid>
#include <QLowEnergyCharacteristic>
#include <QMetaType>

// One characteristic of a remote service as the GATT layers see it: its place in the
// service's list, UUID, validity, properties and whether its Client Characteristic
// Configuration descriptor (0x2902) is valid.
struct GattCharacteristic
{
    int index = -1;
    QBluetoothUuid uuid;
    bool valid = false;
    QLowEnergyCharacteristic::PropertyTypes properties;
    bool notifyDescriptorValid = false;
};

Q_DECLARE_METATYPE(GattCharacteristic)
