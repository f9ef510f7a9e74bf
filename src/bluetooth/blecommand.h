#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

// One framed command of a Bluetooth link: header nibbles, command code, arguments, and the
// characteristic (by the family service's name for it) that the frame is written to.
struct BleCommand
{
    int headerHigh = 6;
    int headerLow = 0;
    quint8 command = 0;
    QByteArray payload;
    QString characteristic;
    // A 0x00 byte goes in front of the frame (the Wavlet's packets on "data").
    bool leadingZero = false;
};
Q_DECLARE_METATYPE(BleCommand)
