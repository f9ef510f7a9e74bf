#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

struct UnitProfile;

// A unit's fire selector as its sensors see it. The selector stands in position 1, 2 or 3
// (1 safe; 2 the middle position, auto on an AK selector, else semi; 3 the last one); each
// sensor reply reads it anew:
// - one continuous sensor ("adc_sel", with "adc_sel_overexposed") on the v3 models and the
//   Orvik v2 Drevo: the reading of the position, rising from position 1 to 3, falling on the
//   Drevo. The readings are the stored calibration's (MIN, the middle of T12 and T23, MAX)
//   when it is complete and in the model's direction, otherwise the sensor's own (200, 500,
//   800; the Drevo's in reverse), or the ones a test sets;
// - two sensors ("adc_sel_safe", "adc_sel_auto") on the v2 models, and on the Orvik v2 the
//   temperature ("adc_temp") its thresholds are relative to, once a test sets one;
// - the position code ("digit_sel") the unit's firmware derives from its stored thresholds:
//   the v3 models and the Drevo from the reading against T12 and T23 (by position without a
//   complete calibration; AK turns the Pelvar v3's codes 1 and 2 and the Orvik v3's codes 1
//   and 2 round, the Orvik v3's safe code is 4); the v2 models 3 while a threshold is 0;
// - saturation sets "adc_sel_overexposed" while it lasts.
// The selector takes over those keys of the reply from its first use on.
class SelectorModel
{
public:
    bool inUse() const { return used; }
    void release() { used = false; }

    // Position 1, 2 or 3; false for any other.
    bool setPosition(int position);
    int position() const { return current; }
    // The continuous sensor's readings in positions 1, 2 and 3; an empty list goes back to
    // the stored or the sensor's own. False for a list of another size or a negative reading.
    bool setReadings(const QList<int>& readings);
    // The two-sensor units' readings {safe sensor, auto sensor} in a position (1..3).
    bool setTwoSensorReadings(int position, int safeReading, int autoReading);
    // The Orvik v2's temperature reading; negative: the reply's own.
    void setTemperature(int reading) { temperature = reading; used = true; }
    void setSaturated(bool on) { overexposed = on; used = true; }
    bool saturated() const { return overexposed; }

    // The selector's keys for a reply whose own temperature reading is replyTemperature.
    QHash<QString, int> readings(const UnitProfile& profile, const QByteArray& image,
                                 int replyTemperature) const;
    // The continuous sensor's readings for this unit now.
    QList<int> positionReadings(const UnitProfile& profile, const QByteArray& image) const;
    static bool isSelectorKey(const QString& key);

private:
    QHash<QString, int> continuousReadings(const UnitProfile& profile, const QByteArray& image) const;
    QHash<QString, int> twoSensorReadings(const UnitProfile& profile, const QByteArray& image,
                                          int replyTemperature) const;

    bool used = false;
    int current = 1;
    QList<int> explicitReadings;
    // {safe, auto} per position, -1 for the model's own.
    int safeReadings[3] = {-1, -1, -1};
    int autoReadings[3] = {-1, -1, -1};
    int temperature = -1;
    bool overexposed = false;
};
