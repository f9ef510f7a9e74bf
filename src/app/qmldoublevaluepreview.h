#pragma once

#include <QObject>
#include <QRegularExpression>
#include <QString>

class QDoubleValueArg;

// A real number for QML number editors (QML "DoubleValuePreview"): every write of `value`
// first goes through valuePreview, whose handlers may veto or replace the new value.
class QmlDoubleValuePreview : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
public:
    explicit QmlDoubleValuePreview(QObject* parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);

    Q_INVOKABLE void setValueDirect(double value);
    Q_INVOKABLE QRegularExpression getRegExp(ushort decimals, const QString& unit) const;

signals:
    void valueChanged();
    void valuePreview(QDoubleValueArg* preview);

private:
    double m_value = 0.0;
};
