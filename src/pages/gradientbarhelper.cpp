#include "gradientbarhelper.h"

#include <QtGlobal>

namespace {

int blend(int lower, int upper, double t)
{
    // Truncated toward zero, as the scale has always been drawn.
    return static_cast<int>(lower * (1.0 - t) + upper * t);
}

} // namespace

GradientBarHelper::GradientBarHelper(QObject* parent) : QObject(parent) {}

void GradientBarHelper::setColorStep(double value, const QColor& color)
{
    m_steps.append({value, color});
}

QColor GradientBarHelper::getColor(double ratio) const
{
    if (m_steps.isEmpty())
        return QColor(200, 200, 200, 255);
    const double r = qMin(ratio, 1.0);
    if (m_steps.size() == 1 || r < m_steps.first().ratio)
        return m_steps.first().color;

    int upper = 1;
    while (upper < m_steps.size() - 1 && !(m_steps.at(upper).ratio > r))
        ++upper;
    const Step& low = m_steps.at(upper - 1);
    const Step& high = m_steps.at(upper);
    // Two steps of one ratio, or a ratio past the last step, take the upper step's colour;
    // t stays within [0, 1] so that every channel stays a valid 0..255 value.
    const double span = high.ratio - low.ratio;
    const double t = span > 0.0 ? qBound(0.0, (r - low.ratio) / span, 1.0) : 1.0;
    return QColor(blend(low.color.red(), high.color.red(), t),
                  blend(low.color.green(), high.color.green(), t),
                  blend(low.color.blue(), high.color.blue(), t), 255);
}

void GradientBarHelper::reset()
{
    m_steps.clear();
}
