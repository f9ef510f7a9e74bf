#pragma once

#include "device.h"

#include <QtGlobal>

// The Cordex USB adapter: the wired link's own device. It counts as being in fast mode until
// its replies say otherwise, so that starting the link switches fast mode off first.
class Cordex : public Device
{
public:
    Cordex();

    // Ends the link; versions, serial number, PCB data and mode byte stay.
    void resetConnection() override;

    quint8 modeByte = 2;    // the last mode the adapter acknowledged
    bool activated = false; // the user chose the adapter while a Bluetooth device is connected
    quint8 lineByte = 0;    // the last line value the adapter acknowledged
    int linkId = -1;        // the cloud's link identifier of the adapter, -1 while unknown
};
