#pragma once

#include "device.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

// The Cordex USB adapter: the wired link's own device. It counts as being in fast mode until
// its replies say otherwise, so that starting the link switches fast mode off first.
class Cordex : public Device
{
public:
    Cordex();

    // Ends the link; versions, serial number, PCB data and mode byte stay.
    void resetConnection() override;
    // The adapter is gone with its port: the next one plugged in starts in its power-on state
    // (mode byte 2, fast mode counted as on), whatever this one was set to.
    void forgetAdapterState();
    // The adapter's check of a decoded package [type byte, header, image]: header 'P',
    // edition letters 'S' and 'X', images up to 32 blocks. The upload record is reset first,
    // so a refused package leaves it empty; an accepted one leaves its plan.
    bool prepareFirmware(const QList<QByteArray>& parts);

    quint8 modeByte = 2;    // the last mode the adapter acknowledged
    bool activated = false; // the user chose the adapter while a Bluetooth device is connected
    quint8 lineByte = 0;    // the last line value the adapter acknowledged
    int linkId = -1;        // the cloud's link identifier of the adapter, -1 while unknown
};
