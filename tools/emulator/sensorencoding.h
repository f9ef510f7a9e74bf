#pragma once

#include <QByteArray>
#include <QStringList>

// The unit's sensor reply seen through the station's sensor keys ("adc_trig",
// "adc_trig_overexposed", "digit_trig", "digit_trig_1", "adc_temp", "adc_sel", "digit_sel",
// ...): each key is encoded into the family's reply layout (sensorlayout.h) exactly as the
// station's decoder reads it back. An analogue channel with an overexposure flag holds five
// times the reading below its top bit; the Pelvar v2 selector channels hold five times the
// reading without a flag; every other key is its field's raw value.
namespace SensorEncoding {

// The keys a unit of this family reports (MosfetKind, MosfetVariant); none without sensors.
QStringList keys(int kind, int variant);
bool hasKey(int kind, int variant, const QString& key);
// The reading of a key as the station decodes it from the reply; -1 for a key the family lacks.
int read(int kind, int variant, const QByteArray& reply, const QString& key);
// Encodes the reading into the reply; false for a key the family lacks or a reading that does
// not fit (negative, or beyond the field). A reading beyond an analogue channel's range is
// refused, not clipped.
bool write(int kind, int variant, QByteArray& reply, const QString& key, int value);

} // namespace SensorEncoding
