#pragma once

#include <QColor>
#include <QObject>
#include <QVector>

// Interpolates a colour from an ordered list of (ratio, colour) steps, as a coloured scale
// from the first step to the last. Callers add the steps in ascending order of ratio.
class GradientBarHelper : public QObject
{
    Q_OBJECT
public:
    explicit GradientBarHelper(QObject* parent = nullptr);

    // Appends a step; steps keep the order in which they were added.
    Q_INVOKABLE void setColorStep(double value, const QColor& color);
    // The colour at ratio (at most 1.0), linear between the two steps around it; grey
    // without steps, the first step's colour below it, the last step's colour beyond it.
    Q_INVOKABLE QColor getColor(double ratio) const;
    // Removes every step.
    Q_INVOKABLE void reset();

private:
    struct Step
    {
        double ratio;
        QColor color;
    };
    QVector<Step> m_steps;
};
