#pragma once

#include <QByteArray>
#include <QVariantMap>

// The sensor map of an Orvik sensor reply ('A') for the unit's variant; a v2 unit's selector
// byte depends on its image structure. The v2 and v3 layouts take 11 bytes, the v2_drevo
// layout 8; a longer reply is read as far as the layout goes. Returns false, leaving map
// untouched, when the reply is shorter than the layout. A variant without a layout gives an
// empty map.
bool readOrvikSensors(int variant, bool expertStructure, const QByteArray& reply, QVariantMap& map);
