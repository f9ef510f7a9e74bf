#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <limits>

// The sample collector of the trigger calibration wizard. The wizard stores the reading with
// the trigger pulled and then feeds release readings; once twenty are held, every further
// reading reports both end positions with calibrate(). The release position is the extreme of
// the samples after the first, in the direction the sensor moves when the trigger is released.
class TriggerCalibration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString task READ task WRITE setTask NOTIFY taskChanged)
public:
    static constexpr int sampleCount = 20;
    static constexpr int unsetPress = std::numeric_limits<int>::min();
    static constexpr int unsetRelease = std::numeric_limits<int>::max();

    explicit TriggerCalibration(QObject* parent = nullptr);

    QString task() const { return currentTask; }
    void setTask(const QString& task);

    // A reading of 0 is stored as 1.
    Q_INVOKABLE void setPressValue(int value);
    // triggerType is "decreasing" (the reading falls when the trigger is pulled) or "growing";
    // any other text is ignored.
    Q_INVOKABLE void updateReleaseValue(const QString& triggerType, int value);
    // Forgets the samples and both positions, and sets the task to "none" without telling.
    Q_INVOKABLE void reset();
    Q_INVOKABLE int releaseValue() const { return release; }
    Q_INVOKABLE int pressValue() const { return press; }

signals:
    void taskChanged();
    void calibrate(int pressValue, int releaseValue);

private:
    QString currentTask = QStringLiteral("none");
    int press = unsetPress;
    int release = unsetRelease;
    QList<int> samples;
};
