#include "selectorcalibration.h"

#include <QtGlobal>

#include <algorithm>

namespace {

double toVolts(int counts)
{
    return counts * 3.0 * (1.0 / 1024);
}

// Truncates toward zero to 64 bits and keeps the low 32 bits. Readings of 32-bit counts keep
// every result far inside the 64-bit range: the temperature offset is never exactly zero,
// since 0.25 V is not a whole number of counts.
uint truncated(double value)
{
    return static_cast<uint>(static_cast<qint64>(value));
}

} // namespace

SelectorCalibration::SelectorCalibration(QObject* parent) : QObject(parent) {}

void SelectorCalibration::setTask(const QString& task)
{
    if (task == currentTask)
        return;
    currentTask = task;
    emit taskChanged();
}

void SelectorCalibration::setSafeMinValue(int value)
{
    safeMin = toVolts(value);
}

void SelectorCalibration::setAutoMinValue(int value)
{
    autoMin = toVolts(value);
}

void SelectorCalibration::setSafeMaxValue(int value)
{
    safeMax = toVolts(value);
}

void SelectorCalibration::setAutoMaxValue(int value)
{
    autoMax = toVolts(value);
}

void SelectorCalibration::setSafeValue(int value)
{
    safe = toVolts(value);
}

void SelectorCalibration::setAutoValue(int value)
{
    autoReading = toVolts(value);
}

void SelectorCalibration::setTempValue(int value)
{
    temp = toVolts(value);
}

void SelectorCalibration::setSelectorType(uint type)
{
    selectorType = type;
}

void SelectorCalibration::setSelectorValue(const QString& position, uint value)
{
    if (position == QLatin1String("1"))
        position1 = value;
    else if (position == QLatin1String("2a"))
        position2a = value;
    else if (position == QLatin1String("3"))
        position3 = value;
    else if (position == QLatin1String("2b"))
        position2b = value;
}

void SelectorCalibration::calculateCoefficients(const QString& device)
{
    if (device == QLatin1String("pelvar_v2"))
        calculateTwoSensorPelvar();
    else if (device == QLatin1String("orvik_v2"))
        calculateTwoSensorOrvik();
    else if (device == QLatin1String("pelvar_v3") || device == QLatin1String("orvik_v3"))
        calculatePositions(false);
    else if (device == QLatin1String("orvik_v2_drevo"))
        calculatePositions(true);
}

void SelectorCalibration::reset()
{
    currentTask = QStringLiteral("none");
    safeMin = autoMin = safeMax = autoMax = -1.0;
    safe = autoReading = temp = -1.0;
}

// The safe sensor switches 55 % of the way from its safe to its semi reading, the auto sensor
// 75 % of the way from its safe to its auto reading; both back in converter counts.
void SelectorCalibration::calculateTwoSensorPelvar()
{
    const double coeffSafe = ((safeMax - safeMin) * 55 / 100 + safeMin) * 1024 / 3;
    const double coeffAuto = ((autoMax - autoMin) * 75 / 100 + autoMin) * 1024 / 3;
    emit calibrate(truncated(coeffSafe), truncated(coeffAuto));
}

// The readings relative to the temperature sensor's voltage above 0.25 V, in tenths.
void SelectorCalibration::calculateTwoSensorOrvik()
{
    const double d = temp - 0.25;
    const double coeffSafe = (safe / d + 0.05) * 10;
    const double coeffAuto = (autoReading / d + 0.05) * 10;
    emit calibrate(truncated(coeffSafe), truncated(coeffAuto));
}

// Each threshold lies halfway between neighbouring positions; the middle position is read
// twice (from either end) and the reading nearer each end is used for that end's threshold.
void SelectorCalibration::calculatePositions(bool fallingReading)
{
    const uint lo = std::min(position2a, position2b);
    const uint hi = std::max(position2a, position2b);
    const uint coeff12 = (position1 + (fallingReading ? hi : lo)) / 2;
    const uint coeff23 = ((fallingReading ? lo : hi) + position3) / 2;
    const uint min = std::min({position1, position2a, position3, position2b});
    const uint max = std::max({position1, position2a, position3, position2b});
    emit calibrate2(min, max, coeff12, coeff23);
}
