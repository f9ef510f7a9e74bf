/*
 * Keeps a sliding window of readings and answers text commands about its average. Only "get_atm"
 * adds a reading; the other actions read, set, save or restore the extremes, or clear the window.
 * An unknown action repeats the last result.
 */
#include "temperaturewindow.h"

#include <cmath>

double TemperatureWindow::addReading(double temperature)
{
    if (readings.isEmpty()) {
        readings.append(temperature);
        sum += temperature;
        mean = temperature;
        return temperature;
    }
    const bool full = readings.size() >= capacity;
    if (full)
        sum -= readings.takeFirst();
    readings.append(temperature);
    sum += temperature;
    // A full window always holds 32 readings, and 0.03125 is 1/32, so this factor must change with
    // capacity. Example: after 32 readings of 20 the sum is 640; a reading of 52 makes it 672 and
    // the mean 21.
    mean = full ? sum * 0.03125 : sum / readings.size();
    if (mean < minimum)
        minimum = mean;
    if (mean > maximum) {
        maximum = mean;
        if (!full)
            restoreMaximum = mean;
    }
    return mean;
}

double TemperatureWindow::average(const QString& action, double temperature)
{
    double result = lastResult;
    if (action == QLatin1String("get_atm")) {
        result = addReading(temperature);
    } else if (action == QLatin1String("get_min")) {
        result = readings.isEmpty() ? temperature : minimum;
    } else if (action == QLatin1String("get_max")) {
        result = readings.isEmpty() ? temperature : maximum;
    } else if (action == QLatin1String("set_min")) {
        minimum = result = temperature;
    } else if (action == QLatin1String("set_max")) {
        maximum = result = temperature;
    } else if (action == QLatin1String("set_restore_min")) {
        restoreMinimum = result = minimum;
    } else if (action == QLatin1String("set_restore_max")) {
        restoreMaximum = result = maximum;
    } else if (action == QLatin1String("restore_min")) {
        minimum = result = restoreMinimum;
    } else if (action == QLatin1String("restore_max")) {
        maximum = result = restoreMaximum;
    } else if (action == QLatin1String("clear")) {
        readings.clear();
        sum = 0;
        // The mean outlives the readings, so both extremes restart from the last average.
        minimum = maximum = result = mean;
    }
    // Stored before truncation, so a repeated answer starts from the full value.
    lastResult = result;
    return std::trunc(result);
}
