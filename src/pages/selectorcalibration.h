#pragma once

#include <QObject>
#include <QString>

// The reading store of the selector calibration wizard and the switching thresholds computed
// from it. The two-sensor units keep their readings in volts and get a pair of thresholds
// with calibrate(); the single-sensor units keep the raw reading of each selector position
// and get the range and the two midpoints with calibrate2().
class SelectorCalibration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString task READ task WRITE setTask NOTIFY taskChanged)
public:
    explicit SelectorCalibration(QObject* parent = nullptr);

    QString task() const { return currentTask; }
    void setTask(const QString& task);

    // The setters of the two-sensor units take a raw converter reading and store it in volts.
    Q_INVOKABLE void setSafeMinValue(int value);
    Q_INVOKABLE void setAutoMinValue(int value);
    Q_INVOKABLE void setSafeMaxValue(int value);
    Q_INVOKABLE void setAutoMaxValue(int value);
    Q_INVOKABLE void setSafeValue(int value);
    Q_INVOKABLE void setAutoValue(int value);
    Q_INVOKABLE void setTempValue(int value);
    // 0 AK, 1 G36, 2 AUG, 3 AR15, 4 SCAR.
    Q_INVOKABLE void setSelectorType(uint type);
    Q_INVOKABLE uint getSelectorType() const { return selectorType; }
    // position is "1", "2a" (reached from 1), "3" or "2b" (reached from 3); others are ignored.
    Q_INVOKABLE void setSelectorValue(const QString& position, uint value);
    // device is the unit's full name; an unknown name computes nothing.
    Q_INVOKABLE void calculateCoefficients(const QString& device);
    // Forgets the volt readings and sets the task to "none" without telling; the selector type
    // and the positions stay.
    Q_INVOKABLE void reset();

signals:
    void taskChanged();
    void calibrate(uint coeffSafe, uint coeffAuto);
    void calibrate2(uint min, uint max, uint coeff12, uint coeff23);

private:
    void calculateTwoSensorPelvar();
    void calculateTwoSensorOrvik();
    void calculatePositions(bool fallingReading);

    QString currentTask = QStringLiteral("none");
    double safeMin = -1.0;
    double autoMin = -1.0;
    double safeMax = -1.0;
    double autoMax = -1.0;
    double safe = -1.0;
    double autoReading = -1.0;
    double temp = -1.0;
    uint selectorType = 0;
    uint position1 = 0;
    uint position2a = 0;
    uint position3 = 0;
    uint position2b = 0;
};
