#pragma once

#include <QObject>

// The argument of DoubleValuePreview's preview signal: the value about to be stored, which a
// handler may replace (or set back to the stored value to refuse the change).
class QDoubleValueArg : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue)
public:
    explicit QDoubleValueArg(double value, QObject* parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value) { m_value = value; }

private:
    double m_value;
};
