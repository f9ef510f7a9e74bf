#pragma once

#include <QByteArray>
#include <QList>

class SelectorModel;

// The console's selector commands, words split at spaces:
//   selector <1|2|3>                     the selector moved to a position
//   selector readings <r1> <r2> <r3>     the single sensor's readings per position
//   selector readings own                back to the stored calibration's or the sensor's own
//   selector sensors <pos> <safe> <auto> the two-sensor units' readings in one position
//   selector temperature <reading>       the Orvik v2's temperature reading
//   selector saturated on|off
// False for a command it does not take.
bool runSelectorCommand(SelectorModel& selector, const QList<QByteArray>& words);
