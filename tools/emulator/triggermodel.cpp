/*
 * Turns a timed trigger position into the values a sensor reply carries. setPosition() and move()
 * lay down the path, and position() works out where the trigger stands at a given time without
 * changing anything. readings() maps that place to zone bits or to a noisy analogue value, then
 * compares it with the stored thresholds to get the stage flags. Thresholds and stored travel are
 * looked up in the image on each call, so a changed setting shows in the next reading. Each setter
 * also marks the model as in use.
 */
#include "triggermodel.h"

#include "devicekinds.h"
#include "imagesettings.h"
#include "unitprofile.h"

#include <QtGlobal>

#include <cmath>

namespace {
using N = SettingsList::Name;
constexpr double nsPerMs = 1e6;
constexpr int zoneCount = 5;
// An analogue channel holds five times the reading in 15 bits, so 32767 / 5 gives 6553 as the
// largest that fits. Larger values would be refused by the encoder.
constexpr int largestReading = 0x7FFF / 5;

bool isZoneSensor(const UnitProfile& profile)
{
    return profile.kind == MosfetKind::Orvik && profile.variant == MosfetVariant::V2;
}

int stageValue(const UnitProfile& profile)
{
    return profile.kind == MosfetKind::Orvik && profile.variant == MosfetVariant::V3 ? 133 : 1;
}
} // namespace

void TriggerModel::setPosition(double position)
{
    used = true;
    start = qBound(0.0, position, 1.0);
    steps.clear();
    loop = false;
}

void TriggerModel::move(const QList<Step>& newSteps, bool repeat, qint64 nowNs)
{
    // Must be taken before the old steps are cleared, so that a new movement continues from where
    // the trigger is now instead of jumping.
    const double from = position(nowNs);
    used = true;
    start = from;
    steps.clear();
    for (Step step : newSteps) {
        step.position = qBound(0.0, step.position, 1.0);
        step.ms = qMax(0, step.ms);
        steps << step;
    }
    loop = repeat;
    startNs = nowNs;
}

double TriggerModel::position(qint64 nowNs) const
{
    if (steps.isEmpty())
        return start;
    double total = 0;
    for (const Step& step : steps)
        total += step.ms;
    double t = qMax(0.0, (nowNs - startNs) / nsPerMs);
    double from = start;
    if (t >= total) {
        // A loop whose steps take no time at all has no period to wrap by, so it rests at its last
        // position like a finished movement.
        if (!loop || total <= 0)
            return steps.last().position;
        // From the second round on, the path starts at the last step's end, not at start. With
        // steps to 1 and back to 0 of 100 ms each, 250 ms is 50 ms into round two, which gives
        // 0.5.
        t = std::fmod(t - total, total);
        from = steps.last().position;
    }
    for (const Step& step : steps) {
        // The strict comparison also skips steps of 0 ms, which keeps the division below from
        // dividing by zero; such a step is a jump.
        if (t < step.ms)
            return from + (step.position - from) * (t / step.ms);
        t -= step.ms;
        from = step.position;
    }
    return steps.last().position;
}

bool TriggerModel::moving(qint64 nowNs) const
{
    if (steps.isEmpty())
        return false;
    if (loop)
        return true;
    double total = 0;
    for (const Step& step : steps)
        total += step.ms;
    return (nowNs - startNs) / nsPerMs < total;
}

void TriggerModel::setTravel(int releaseReading, int pressReading)
{
    used = true;
    explicitRelease = releaseReading < 0 ? -1 : qMin(releaseReading, largestReading);
    // Pressing depends on the release value alone: a negative release clears both, so travel()
    // needs to test only explicitRelease.
    explicitPress = releaseReading < 0 ? -1 : qBound(0, pressReading, largestReading);
}

void TriggerModel::setNoise(int counts)
{
    used = true;
    noise = qMax(0, counts);
}

void TriggerModel::setSaturated(bool on)
{
    used = true;
    overexposed = on;
}

void TriggerModel::setCoveredZones(int zones)
{
    used = true;
    covered = qBound(0, zones, zoneCount);
}

bool TriggerModel::falls(const UnitProfile& profile, const QByteArray& image)
{
    if (profile.kind == MosfetKind::Orvik)
        return profile.variant == MosfetVariant::V2Drevo;
    if (profile.kind == MosfetKind::Pelvar && profile.variant == MosfetVariant::V2)
        return storedSetting(profile, image, N::TRIGGER_TYPE) != 1;
    return false;
}

QPair<int, int> TriggerModel::travel(const UnitProfile& profile, const QByteArray& image) const
{
    if (explicitRelease >= 0)
        return {explicitRelease, explicitPress};
    const bool down = falls(profile, image);
    const int release = storedSetting(profile, image, N::TRIGGER_POSITION_RELEASE);
    const int press = storedSetting(profile, image, N::TRIGGER_POSITION_PRESS);
    // Stored ends count only when both are positive and more than 2 counts apart in the right
    // direction. On a rising sensor 300 and 302 are passed over for 200 and 700, while 300 and 303
    // are used.
    if ((down ? release - press : press - release) > 2 && release > 0 && press > 0)
        return {release, press};
    return down ? qMakePair(int(defaultHighReading), int(defaultLowReading))
                : qMakePair(int(defaultLowReading), int(defaultHighReading));
}

int TriggerModel::noiseNow()
{
    if (noise == 0)
        return 0;
    // xorshift32: the same noise in every run.
    noiseState ^= noiseState << 13;
    noiseState ^= noiseState >> 17;
    noiseState ^= noiseState << 5;
    // The remainder covers 2 * noise + 1 values and is then centred on zero: with noise 3 it runs
    // from 0 to 6, giving -3 to 3.
    return int(noiseState % quint32(2 * noise + 1)) - noise;
}

QHash<QString, int> TriggerModel::readings(const UnitProfile& profile, const QByteArray& image,
                                           qint64 nowNs)
{
    QHash<QString, int> keys;
    const double at = position(nowNs);
    const int active = activeProfile(profile, image);
    const bool twoStages = storedSetting(profile, image, N::TRIGGER_MODE, active) == 1;
    const int on = stageValue(profile);
    if (isZoneSensor(profile)) {
        // Adding 0.5 puts each switching point half a zone early. Position 0.5 gives floor(3.0) =
        // 3 zones and the bits 00111. Covered zones set a floor under the level and are not added
        // to it.
        const int level = qMax(covered, qBound(0, int(std::floor(at * zoneCount + 0.5)), zoneCount));
        keys.insert(QStringLiteral("digit_trig"), (1 << level) - 1);
        const auto reached = [&](N name) {
            // The level has to exceed the stored value, so a threshold of 2 is met from three
            // zones on and a threshold of 0 from one.
            return level > storedSetting(profile, image, name, active);
        };
        keys.insert(QStringLiteral("digit_trig_1"),
                    (twoStages ? reached(N::TRIGGER_VALUE_1) : reached(N::TRIGGER_VALUE)) ? on : 0);
        keys.insert(QStringLiteral("digit_trig_2"), twoStages && reached(N::TRIGGER_VALUE_2) ? on : 0);
        return keys;
    }
    const QPair<int, int> ends = travel(profile, image);
    // The same formula serves both directions, as the difference is negative on a falling sensor:
    // halfway from 700 to 200 is 450. Noise is added before the clamp, so the result still fits
    // the channel.
    const int reading = qBound(0, int(std::lround(ends.first + at * (ends.second - ends.first))) + noiseNow(),
                               largestReading);
    keys.insert(QStringLiteral("adc_trig"), reading);
    keys.insert(QStringLiteral("adc_trig_overexposed"), overexposed ? 1 : 0);
    const bool down = falls(profile, image);
    const auto beyond = [&](N name) {
        const int threshold = storedSetting(profile, image, name, active);
        // A threshold of 0 switches the stage off; otherwise a falling sensor would compare
        // against it and a rising one would always be past it. The comparison uses the noisy
        // reading that is sent, so noise near a threshold toggles the flag too.
        return threshold > 0 && (down ? reading <= threshold : reading >= threshold);
    };
    keys.insert(QStringLiteral("digit_trig_1"),
                (twoStages ? beyond(N::TRIGGER_SENSITIVITY_1) : beyond(N::TRIGGER_SENSITIVITY)) ? on : 0);
    keys.insert(QStringLiteral("digit_trig_2"), twoStages && beyond(N::TRIGGER_SENSITIVITY_2) ? on : 0);
    return keys;
}
