#include "qmldoublevaluepreview.h"

#include "qdoublevaluearg.h"

#include <QQmlEngine>

QmlDoubleValuePreview::QmlDoubleValuePreview(QObject* parent) : QObject(parent) {}

// Comparisons are plain double comparisons, so NaN never equals the stored value.
void QmlDoubleValuePreview::setValue(double value)
{
    if (value == m_value)
        return;
    // The argument belongs to this side; QML may still hold a reference to it after the
    // handlers ran, so it goes only once control is back in the event loop.
    auto* preview = new QDoubleValueArg(value);
    QQmlEngine::setObjectOwnership(preview, QQmlEngine::CppOwnership);
    emit valuePreview(preview);
    const double previewed = preview->value();
    preview->deleteLater();
    if (previewed != m_value) {
        m_value = previewed;
        emit valueChanged();
    }
}

void QmlDoubleValuePreview::setValueDirect(double value)
{
    if (value != m_value) {
        m_value = value;
        emit valueChanged();
    }
}

// Up to four integer digits, then, for decimals > 0, an optional "." or "," followed by up to
// `decimals` fraction digits, then the unit as pattern text. Fraction digits only count after
// a separator, so the integer part never grows beyond four digits.
QRegularExpression QmlDoubleValuePreview::getRegExp(ushort decimals, const QString& unit) const
{
    QString pattern = QStringLiteral("^(\\d){0,4}");
    if (decimals != 0)
        pattern += QStringLiteral("((\\.|,)(\\d){0,") + QString::number(decimals) +
                   QStringLiteral("}){0,1}");
    pattern += unit + QStringLiteral("$");
    return QRegularExpression(pattern);
}
