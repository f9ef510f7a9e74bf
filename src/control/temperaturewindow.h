#pragma once

#include <QList>
#include <QString>

// The running average of the last 32 temperature readings, with the minimum and maximum of the
// averages and a copy of both for an undo. Every answer is truncated toward zero.
class TemperatureWindow
{
public:
    static constexpr int capacity = 32;

    double average(const QString& action, double temperature);
    int readingCount() const { return readings.size(); }

private:
    double addReading(double temperature);

    QList<double> readings;
    double sum = 0;
    double mean = 0;
    double minimum = 0;
    double maximum = 0;
    double lastResult = 0;
    double restoreMinimum = 0;
    double restoreMaximum = 0;
};
