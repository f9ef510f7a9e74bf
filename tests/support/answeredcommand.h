#pragma once

#include "onewirecommand.h"

#include <QByteArray>

// A command as the serial port manager hands it back once a reply with this payload was
// accepted after measuredMs.
inline OneWireCommand answered(OneWireCommand command, const QByteArray& payload,
                               int measuredMs = -1)
{
    command.reply.payload = payload;
    command.reply.valid = true;
    command.measuredMs = measuredMs;
    return command;
}
