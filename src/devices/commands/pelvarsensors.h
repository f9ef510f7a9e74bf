#pragma once

#include <QByteArray>
#include <QVariantMap>

// Length of every Pelvar sensor reply ('A').
constexpr int pelvarSensorReplySize = 17;

// The sensor map of a Pelvar sensor reply for the unit's variant. Returns false, leaving map
// untouched, when the reply is not exactly 17 bytes long. A variant without a layout gives an
// empty map.
bool readPelvarSensors(int variant, const QByteArray& reply, QVariantMap& map);
