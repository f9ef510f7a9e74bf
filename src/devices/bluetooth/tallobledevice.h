#pragma once

#include "bledevice.h"

// The record of the Tallo Bluetooth accessory. Its reset is the base one: the link times and
// the state byte keep what the last connection stored.
class TalloBleDevice : public BleDevice
{
    Q_OBJECT
public:
    TalloBleDevice();

    int connectionTime = -1;
    int responseTime = -1;
    quint8 stateByte = 0; // first byte of a state characteristic, when one arrives
};
