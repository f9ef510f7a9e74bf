/*
 * Collects a fixed batch of release readings and reports it with the stored pulled reading as a
 * calibration pair; reset() must come before a new run, because a full batch is never replaced.
 */
#include "triggercalibration.h"

#include <algorithm>

TriggerCalibration::TriggerCalibration(QObject* parent) : QObject(parent) {}

void TriggerCalibration::setTask(const QString& task)
{
    if (task == currentTask)
        return;
    currentTask = task;
    emit taskChanged();
}

void TriggerCalibration::setPressValue(int value)
{
    press = value == 0 ? 1 : value;
}

void TriggerCalibration::updateReleaseValue(const QString& triggerType, int value)
{
    const bool decreasing = triggerType == QLatin1String("decreasing");
    if (!decreasing && triggerType != QLatin1String("growing"))
        return;
    // The reading that finds the list full is not stored; it only triggers the calculation.
    if (samples.size() < sampleCount) {
        samples.append(value);
        return;
    }
    // The first sample is taken while the trigger may still be moving: it never counts.
    int result = decreasing ? unsetRelease : unsetPress;
    // With "growing" and samples 90, 12, 15 and nothing higher after them, the result is 15.
    for (int i = 1; i < samples.size(); ++i)
        result = decreasing ? std::min(result, samples.at(i)) : std::max(result, samples.at(i));
    release = result;
    emit calibrate(press, release);
}

void TriggerCalibration::reset()
{
    samples.clear();
    press = unsetPress;
    release = unsetRelease;
    currentTask = QStringLiteral("none");
}
