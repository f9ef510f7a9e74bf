#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class Emulator;

// The console's firmware commands, words split at spaces:
//   offer unit|adapter VERSION IMAGE-FILE   an upload of that image (as a package decodes to)
//                                           runs and then reports VERSION; once anything is
//                                           offered, only offered images run
//   firmware                                what the unit and the adapter run and hold
// False for a command it does not take; *reply is the text to print.
bool runFirmwareCommand(Emulator& emulator, const QList<QByteArray>& words, QString* reply);

// One line per device: "firmware unit 3.6 image 3072 bytes sha256 <hex>" (the version it
// reports and the image the last upload installed; "image none" before any upload).
QString describeFirmware(Emulator& emulator);
