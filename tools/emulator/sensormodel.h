#pragma once

#include "selectormodel.h"
#include "triggermodel.h"

#include <QByteArray>
#include <QString>

struct UnitProfile;

// What a unit's sensors report: the family's fixed sensor reply (UnitProfile::sensorReply,
// whose raw fields sensorlayout.h names), readings set under the station's keys
// (sensorencoding.h), and the moving parts that take over their keys in every reply they are
// in use for: the trigger now; further parts (the fire selector) join as siblings of `trigger`
// and add their keys in reply().
class SensorModel
{
public:
    TriggerModel trigger;
    SelectorModel selector;

    // The reply sent at nowNs for this unit and settings image, built on its fixed reply.
    QByteArray reply(const UnitProfile& profile, const QByteArray& image, qint64 nowNs);
    // Whether the trigger takes this station key over while it is in use.
    static bool isTriggerKey(const QString& key);
};
