#pragma once

#include <QByteArray>

// One half of a one-wire exchange: the request that is sent, or the reply that is expected
// (start byte and letter) and, once accepted, its payload.
struct OneWirePacket
{
    OneWirePacket() = default;

    void setValid(bool valid);
    void clearPayload();

    bool valid = false;
    quint8 startByte = 0;
    quint8 letter = 0;
    QByteArray payload;
};
