#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The named fields of a unit's sensor reply ('A'), so that a test can move one sensor while
// the unit is polled. A field is `bits` bits from bit `shift` up of the big-endian value at
// `offset`, one byte wide or, for the 16-bit analogue channels, two (whose top bit is the
// channel's overexposure flag). Values are raw, as the unit sends them. Each family's fields,
// named for what the unit measures ("temperature", "trigger", "selector_position", ...), are
// the tables of sensorlayout.cpp; units other than Orvik and Pelvar report no sensors.
struct SensorField
{
    QString name;
    int offset = 0;
    int width = 1; // bytes: 1 or 2
    int shift = 0;
    int bits = 8;

    int maximum() const { return (1 << bits) - 1; }
    int read(const QByteArray& reply) const;
    // False when the value does not fit the field or the reply is too short for it.
    bool write(QByteArray& reply, int value) const;
};

// The fields of a unit family's sensor reply (MosfetKind, MosfetVariant); none for a unit
// without sensors.
QList<SensorField> sensorLayout(int kind, int variant);
