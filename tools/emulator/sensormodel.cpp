/*
 * Builds a sensor reply on a copy of the profile's fixed one, letting the trigger and then the
 * selector overwrite their keys while in use, so that the fixed reply itself stays unchanged.
 */
#include "sensormodel.h"

#include "sensorencoding.h"
#include "unitprofile.h"

QByteArray SensorModel::reply(const UnitProfile& profile, const QByteArray& image, qint64 nowNs)
{
    QByteArray payload = profile.sensorReply;
    if (trigger.inUse()) {
        const QHash<QString, int> keys = trigger.readings(profile, image, nowNs);
        // The hash order does not matter, since each key is written once; a key the family lacks
        // is refused by write() and skipped.
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            SensorEncoding::write(profile.kind, profile.variant, payload, it.key(), it.value());
    }
    if (selector.inUse()) {
        // Taken from the payload because the selector's readings depend on the temperature this
        // same reply reports.
        const int temperature = SensorEncoding::read(profile.kind, profile.variant, payload,
                                                     QStringLiteral("adc_temp"));
        const QHash<QString, int> keys = selector.readings(profile, image, temperature);
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            SensorEncoding::write(profile.kind, profile.variant, payload, it.key(), it.value());
    }
    return payload;
}

bool SensorModel::isTriggerKey(const QString& key)
{
    return key == QLatin1String("adc_trig") || key == QLatin1String("adc_trig_overexposed") ||
           key == QLatin1String("digit_trig") || key == QLatin1String("digit_trig_1") ||
           key == QLatin1String("digit_trig_2");
}
