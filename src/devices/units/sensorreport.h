#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

// The sensor summary that the usage reports carry for Orvik and Pelvar units, built from a
// unit's sensor map. A missing sensor key reads as 0.

// expertStructure tells the two image structures of a v2 unit apart, whose sensor replies
// code the selector and trigger switches differently. An unknown variant gives {}.
QJsonObject orvikSensorSummary(const QVariantMap& sensors, int variant, bool expertStructure);
// v2 and v3; any other variant gives {}.
QJsonObject pelvarSensorSummary(const QVariantMap& sensors, int variant);
// Compact JSON in the local 8-bit encoding, as Base64 without the trailing "=".
QString encodeSensorSummary(const QJsonObject& summary);
