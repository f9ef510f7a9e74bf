/*
 * Paints a bordered rectangle from two polygons, the outer outline and the inner edge of the
 * border. A setter that changes a value emits its notify signal, which the constructor has wired
 * to update(), and the resulting paint() rebuilds both polygons from the current size and
 * properties before drawing. Because nothing is computed in the setters, the order in which
 * properties are set does not matter.
 */
#include "qquickroundedrectanglepainteditem.h"

#include <QMetaMethod>
#include <QPainter>

#include <array>
#include <cmath>

namespace {

// (cos k°, sin k°) for k = 0..359, filled once; the arcs are built from it in 1° steps.
const std::array<QPointF, 360>& angleTable()
{
    // Built on the first call and shared by all items afterwards.
    static const std::array<QPointF, 360> table = [] {
        std::array<QPointF, 360> entries;
        for (int k = 0; k < 360; ++k) {
            const double angle = k * M_PI / 180.0;
            entries[k] = QPointF(std::cos(angle), std::sin(angle));
        }
        entries[0] = QPointF(1.0, 0.0);
        return entries;
    }();
    return table;
}

// Returns true only when the value really changed; the setters emit their signal on that result,
// so writing the same value again causes neither a signal nor a repaint.
template <typename T> bool assign(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// Zero counts as an own value: with a common value of 4, an own value of -1 gives 4 while 0 gives
// 0, which allows one square corner or one side without border.
int effective(int own, int common)
{
    return own >= 0 ? own : common;
}

} // namespace

QQuickRoundedRectanglePaintedItem::QQuickRoundedRectanglePaintedItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    // Every property change repaints the item.
    const QMetaObject* meta = &staticMetaObject;
    // Notify signals are available here only as QMetaMethod, so the slot has to be one too;
    // indexOfSlot also finds the inherited update().
    const QMetaMethod repaint = meta->method(meta->indexOfSlot("update()"));
    // Starting at propertyOffset() skips inherited properties. A property added to this class is
    // covered automatically, provided it has a notify signal.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        connect(this, meta->property(i).notifySignal(), this, repaint);
}

QQuickRoundedRectanglePaintedItem::~QQuickRoundedRectanglePaintedItem() = default;

// The outline runs clockwise from the top-left corner. A rounded corner adds 90 points to each
// polygon, one per degree from its start angle; its inner arc shares the outer arc's centre and
// is an ellipse arc when the two adjacent borders differ. A square corner adds one point.
void QQuickRoundedRectanglePaintedItem::buildPolygons()
{
    const double w = width();
    const double h = height();
    const int bT = effective(m_topBorderSize, m_borderSize);
    const int bL = effective(m_leftBorderSize, m_borderSize);
    const int bR = effective(m_rightBorderSize, m_borderSize);
    const int bB = effective(m_bottomBorderSize, m_borderSize);
    const int rTL = effective(m_topLeftRadius, m_radius);
    const int rTR = effective(m_topRightRadius, m_radius);
    const int rBR = effective(m_bottomRightRadius, m_radius);
    const int rBL = effective(m_bottomLeftRadius, m_radius);

    // The polygons are members and still hold the points of the previous paint.
    outer.clear();
    inner.clear();
    // Enough for the largest case, four rounded corners with 90 points each, which makes 360.
    outer.reserve(364);
    inner.reserve(364);
    const std::array<QPointF, 360>& table = angleTable();
    // Both polygons receive the same number of points per corner, in the same direction. Since y
    // grows downwards, rising angles run clockwise on screen.
    auto addCorner = [&](int r, int startAngle, const QPointF& centre, int borderX, int borderY,
                         const QPointF& outerSquare, const QPointF& innerSquare) {
        if (r == 0) {
            outer.append(outerSquare);
            inner.append(innerSquare);
            return;
        }
        // The arc stops one degree short of its end; the straight line to the next corner's first
        // point closes that gap. The largest index is 270 + 89 = 359.
        for (int step = 0; step < 90; ++step) {
            const QPointF& cs = table[(startAngle + step) % 360];
            outer.append(centre + QPointF(r * cs.x(), r * cs.y()));
        }
        for (int step = 0; step < 90; ++step) {
            const QPointF& cs = table[(startAngle + step) % 360];
            inner.append(centre + QPointF((r - borderX) * cs.x(), (r - borderY) * cs.y()));
        }
    };
    // With radius 10, left border 2 and top border 3, the first step at 180° has cosine -1 and
    // sine 0: the outer point is (0, 10) and the inner one (10 - 8, 10) = (2, 10).
    addCorner(rTL, 180, QPointF(rTL, rTL), bL, bT, QPointF(0, 0), QPointF(bL, bT));
    addCorner(rTR, 270, QPointF(w - rTR, rTR), bR, bT, QPointF(w, 0), QPointF(w - bR, bT));
    addCorner(rBR, 0, QPointF(w - rBR, h - rBR), bR, bB, QPointF(w, h), QPointF(w - bR, h - bB));
    addCorner(rBL, 90, QPointF(rBL, h - rBL), bL, bB, QPointF(0, h), QPointF(bL, h - bB));
}

void QQuickRoundedRectanglePaintedItem::paint(QPainter* painter)
{
    buildPolygons();
    // A pen would stroke the polygon edges and widen the shape beyond the computed outlines.
    painter->setPen(Qt::NoPen);
    painter->setRenderHint(QPainter::Antialiasing, true);
    // A fully transparent colour is skipped, so the area keeps what lies behind the item.
    if (m_fillColor.alpha() > 0) {
        painter->setBrush(QBrush(m_fillColor, Qt::SolidPattern));
        painter->drawPolygon(inner, Qt::OddEvenFill);
    }
    if (m_lineColor.alpha() > 0) {
        painter->setBrush(QBrush(m_lineColor, Qt::SolidPattern));
        // Subtracting the inner polygon leaves just the border, so a translucent line colour does
        // not cover the filled area. With all widths at 0 the two outlines coincide and no ring
        // remains.
        painter->drawPolygon(outer.subtracted(inner), Qt::OddEvenFill);
    }
}

void QQuickRoundedRectanglePaintedItem::setFillColor(const QColor& color)
{
    if (assign(m_fillColor, color))
        emit fillColorChanged();
}

void QQuickRoundedRectanglePaintedItem::setLineColor(const QColor& color)
{
    if (assign(m_lineColor, color))
        emit lineColorChanged();
}

// Sides with a negative width of their own follow this value at the next paint, without a signal
// of their own.
void QQuickRoundedRectanglePaintedItem::setBorderSize(int size)
{
    if (assign(m_borderSize, size))
        emit borderSizeChanged();
}

// A negative size hands the top side back to borderSize.
void QQuickRoundedRectanglePaintedItem::setTopBorderSize(int size)
{
    if (assign(m_topBorderSize, size))
        emit topBorderSizeChanged();
}

void QQuickRoundedRectanglePaintedItem::setLeftBorderSize(int size)
{
    if (assign(m_leftBorderSize, size))
        emit leftBorderSizeChanged();
}

void QQuickRoundedRectanglePaintedItem::setRightBorderSize(int size)
{
    if (assign(m_rightBorderSize, size))
        emit rightBorderSizeChanged();
}

void QQuickRoundedRectanglePaintedItem::setBottomBorderSize(int size)
{
    if (assign(m_bottomBorderSize, size))
        emit bottomBorderSizeChanged();
}

// Reaches only the corners whose own radius is negative.
void QQuickRoundedRectanglePaintedItem::setRadius(int radius)
{
    if (assign(m_radius, radius))
        emit radiusChanged();
}

void QQuickRoundedRectanglePaintedItem::setTopLeftRadius(int radius)
{
    if (assign(m_topLeftRadius, radius))
        emit topLeftRadiusChanged();
}

void QQuickRoundedRectanglePaintedItem::setTopRightRadius(int radius)
{
    if (assign(m_topRightRadius, radius))
        emit topRightRadiusChanged();
}

void QQuickRoundedRectanglePaintedItem::setBottomLeftRadius(int radius)
{
    if (assign(m_bottomLeftRadius, radius))
        emit bottomLeftRadiusChanged();
}

// Any negative radius returns this corner to the common one; 0 makes it square.
void QQuickRoundedRectanglePaintedItem::setBottomRightRadius(int radius)
{
    if (assign(m_bottomRightRadius, radius))
        emit bottomRightRadiusChanged();
}
