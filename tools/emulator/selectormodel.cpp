/*
 * Simulates a fire selector: setters record its position and any readings a test wants, and
 * readings() turns them into the sensor values and position code for one reply. The unit's kind
 * and variant choose between the one-sensor and the two-sensor path, and thresholds are read from
 * the settings image on each call, so a changed calibration shows at once. The setters check their
 * input before changing anything. readings() does not look at the in-use flag; that is left to the
 * caller. Calibration and selector mode are read from settings profile 0, whichever profile is
 * active.
 */
#include "selectormodel.h"

#include "devicekinds.h"
#include "imagesettings.h"
#include "unitprofile.h"

namespace {
using N = SettingsList::Name;

// In rising order for positions 1 to 3; positionReadings reverses them for the Drevo.
constexpr int ownReadings[3] = {200, 500, 800};
// The two-sensor units' own sensors {safe, auto} in positions 1..3.
constexpr int pelvarSafe[3] = {100, 600, 600};
constexpr int pelvarAuto[3] = {100, 100, 900};
constexpr int orvikSafe[3] = {300, 600, 600};
constexpr int orvikAuto[3] = {600, 600, 100};

bool isDrevo(const UnitProfile& profile)
{
    return profile.kind == MosfetKind::Orvik && profile.variant == MosfetVariant::V2Drevo;
}

bool isV3(const UnitProfile& profile)
{
    return (profile.kind == MosfetKind::Orvik || profile.kind == MosfetKind::Pelvar) &&
           profile.variant == MosfetVariant::V3;
}

// The Drevo has a variant of its own and does not count here, although it is handled apart from
// the v3 models too.
bool isTwoSensor(const UnitProfile& profile)
{
    return (profile.kind == MosfetKind::Orvik || profile.kind == MosfetKind::Pelvar) &&
           profile.variant == MosfetVariant::V2;
}

// The code the firmware reports for a segment (0..2) of a single-sensor selector.
int segmentCode(const UnitProfile& profile, int segment, bool ak)
{
    if (segment == 0)
        return profile.kind == MosfetKind::Orvik && profile.variant == MosfetVariant::V3 ? 4 : 0;
    // The Drevo ends here with codes 0, 1 and 2 for its segments.
    if (!isV3(profile))
        return segment;
    const bool middle = segment == 1;
    // The comparison swaps the last two codes: on the Pelvar v3 the middle and last segments give
    // 2 and 1 with AK, 1 and 2 without; on the Orvik v3 it is the other way round.
    if (profile.kind == MosfetKind::Pelvar)
        return middle == ak ? 2 : 1;
    return middle == ak ? 1 : 2;
}
} // namespace

bool SelectorModel::setPosition(int position)
{
    if (position < 1 || position > 3)
        return false;
    used = true;
    current = position;
    return true;
}

bool SelectorModel::setReadings(const QList<int>& readings)
{
    if (!readings.isEmpty() && readings.size() != 3)
        return false;
    for (int reading : readings) {
        if (reading < 0)
            return false;
    }
    // An empty list also counts as use, and it clears earlier explicit readings.
    used = true;
    explicitReadings = readings;
    return true;
}

bool SelectorModel::setTwoSensorReadings(int position, int safeReading, int autoReading)
{
    if (position < 1 || position > 3 || safeReading < 0 || autoReading < 0)
        return false;
    used = true;
    safeReadings[position - 1] = safeReading;
    autoReadings[position - 1] = autoReading;
    return true;
}

QList<int> SelectorModel::positionReadings(const UnitProfile& profile, const QByteArray& image) const
{
    if (!explicitReadings.isEmpty())
        return explicitReadings;
    const bool falling = isDrevo(profile);
    const int min = storedSetting(profile, image, N::SELECTOR_COEFF_MIN);
    const int max = storedSetting(profile, image, N::SELECTOR_COEFF_MAX);
    const int t12 = storedSetting(profile, image, N::SELECTOR_COEFF_POSITION_12);
    // All comparisons are strict, so two equal values make the calibration incomplete and the
    // sensor's own readings apply.
    const int t23 = storedSetting(profile, image, N::SELECTOR_COEFF_POSITION_23);
    const bool inDirection = falling ? min < t23 && t23 < t12 && t12 < max
                                     : min < t12 && t12 < t23 && t23 < max;
    // With the order established, a positive minimum means all four values are set. For 100, 300,
    // 600 and 900 the positions read 100, 450 and 900, on the Drevo 900, 450 and 100.
    if (min > 0 && inDirection) {
        const int middle = (t12 + t23) / 2;
        return falling ? QList<int>{max, middle, min} : QList<int>{min, middle, max};
    }
    if (falling)
        return {ownReadings[2], ownReadings[1], ownReadings[0]};
    return {ownReadings[0], ownReadings[1], ownReadings[2]};
}

QHash<QString, int> SelectorModel::continuousReadings(const UnitProfile& profile,
                                                      const QByteArray& image) const
{
    const int reading = positionReadings(profile, image).at(current - 1);
    const int t12 = storedSetting(profile, image, N::SELECTOR_COEFF_POSITION_12);
    const int t23 = storedSetting(profile, image, N::SELECTOR_COEFF_POSITION_23);
    const bool ak = isV3(profile) && storedSetting(profile, image, N::SELECTOR_MODE) == 0;
    int segment = current - 1;
    // The two thresholds are enough here, even when minimum or maximum is missing; if either is 0
    // the segment follows the position.
    if (t12 > 0 && t23 > 0) {
        if (isDrevo(profile))
            segment = reading > t12 ? 0 : reading > t23 ? 1 : 2;
        else
            segment = reading < t12 ? 0 : reading < t23 ? 1 : 2;
    }
    return {{QStringLiteral("adc_sel"), reading},
            {QStringLiteral("adc_sel_overexposed"), overexposed ? 1 : 0},
            {QStringLiteral("digit_sel"), segmentCode(profile, segment, ak)}};
}

QHash<QString, int> SelectorModel::twoSensorReadings(const UnitProfile& profile,
                                                     const QByteArray& image,
                                                     int replyTemperature) const
{
    const bool orvik = profile.kind == MosfetKind::Orvik;
    const int i = current - 1;
    const int safe = safeReadings[i] >= 0 ? safeReadings[i] : orvik ? orvikSafe[i] : pelvarSafe[i];
    const int autoReading = autoReadings[i] >= 0 ? autoReadings[i] : orvik ? orvikAuto[i] : pelvarAuto[i];
    QHash<QString, int> keys{{QStringLiteral("adc_sel_safe"), safe},
                             {QStringLiteral("adc_sel_auto"), autoReading}};
    // The Pelvar keeps its safe and auto thresholds in the T12 and T23 settings, the Orvik in two
    // settings of its own.
    const N safeName = orvik ? N::SELECTOR_COEFF_SAFE_USER : N::SELECTOR_COEFF_POSITION_12;
    const N autoName = orvik ? N::SELECTOR_COEFF_AUTO_USER : N::SELECTOR_COEFF_POSITION_23;
    const int coeffSafe = storedSetting(profile, image, safeName);
    const int coeffAuto = storedSetting(profile, image, autoName);
    int code = 3; // the firmware's code for a selector without thresholds
    if (coeffSafe > 0 && coeffAuto > 0) {
        if (orvik) {
            // The Orvik v2 keeps its thresholds as ten times the ratio of the reading to the
            // temperature sensor's reading above 0.25 V (85.3 counts).
            const int temp = temperature >= 0 ? temperature : replyTemperature;
            const double d = temp - 0.25 * 1024 / 3;
            // A temperature reading at or below the offset would divide by zero or turn the sign,
            // so a huge ratio stands in for it, which ordinary thresholds do not reach, and the
            // code becomes 1.
            const double safeRatio = d > 0 ? safe * 10 / d : 1e9;
            const double autoRatio = d > 0 ? autoReading * 10 / d : 1e9;
            // At temperature 385 d is about 299.7, so the Orvik's own readings give safe and auto
            // ratios of 10 and 20, 20 and 20, then 20 and 3.3. With both thresholds at 15 the
            // codes are 0, 1 and 2.
            code = autoRatio <= coeffAuto ? 2 : safeRatio <= coeffSafe ? 0 : 1;
        } else {
            // Here a sensor counts from its threshold upwards. Auto is tested first because the
            // safe sensor reads 600 in both positions 2 and 3 and cannot tell them apart.
            code = autoReading >= coeffAuto ? 2 : safe >= coeffSafe ? 1 : 0;
        }
    }
    keys.insert(QStringLiteral("digit_sel"), code);
    // Added just for a temperature set by a test; otherwise the key is absent and the reply's own
    // value can stand.
    if (orvik && temperature >= 0)
        keys.insert(QStringLiteral("adc_temp"), temperature);
    return keys;
}

QHash<QString, int> SelectorModel::readings(const UnitProfile& profile, const QByteArray& image,
                                            int replyTemperature) const
{
    if (isTwoSensor(profile))
        return twoSensorReadings(profile, image, replyTemperature);
    if (isV3(profile) || isDrevo(profile))
        return continuousReadings(profile, image);
    return {};
}

// Leaves out "adc_temp", which the two-sensor path may return as well.
bool SelectorModel::isSelectorKey(const QString& key)
{
    return key == QLatin1String("adc_sel") || key == QLatin1String("adc_sel_overexposed") ||
           key == QLatin1String("adc_sel_safe") || key == QLatin1String("adc_sel_auto") ||
           key == QLatin1String("digit_sel");
}
