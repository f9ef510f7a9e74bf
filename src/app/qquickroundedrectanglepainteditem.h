/*
 * Declares a QML item whose look is set entirely through properties and which draws itself with
 * QPainter. Writes arrive through the public slots, and a real change is announced by the matching
 * signal, which also triggers the repaint. The polygons are working storage for painting and carry
 * no setting of their own.
 */
#pragma once

#include <QColor>
#include <QPolygonF>
#include <QQuickPaintedItem>

// A rectangle with its own radius per corner and its own border width per side (QML
// "RoundedRectangle"). Negative per-corner radii and per-side widths fall back to `radius` and
// `borderSize`. Paints the inner area in the fill colour and the ring between the outer and
// the inner outline in the line colour.
class QQuickRoundedRectanglePaintedItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lineColorChanged)
    Q_PROPERTY(int borderSize READ borderSize WRITE setBorderSize NOTIFY borderSizeChanged)
    Q_PROPERTY(
        int topBorderSize READ topBorderSize WRITE setTopBorderSize NOTIFY topBorderSizeChanged)
    Q_PROPERTY(
        int leftBorderSize READ leftBorderSize WRITE setLeftBorderSize NOTIFY leftBorderSizeChanged)
    Q_PROPERTY(int rightBorderSize READ rightBorderSize WRITE setRightBorderSize NOTIFY
                   rightBorderSizeChanged)
    Q_PROPERTY(int bottomBorderSize READ bottomBorderSize WRITE setBottomBorderSize NOTIFY
                   bottomBorderSizeChanged)
    Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(
        int topLeftRadius READ topLeftRadius WRITE setTopLeftRadius NOTIFY topLeftRadiusChanged)
    Q_PROPERTY(
        int topRightRadius READ topRightRadius WRITE setTopRightRadius NOTIFY topRightRadiusChanged)
    Q_PROPERTY(int bottomLeftRadius READ bottomLeftRadius WRITE setBottomLeftRadius NOTIFY
                   bottomLeftRadiusChanged)
    Q_PROPERTY(int bottomRightRadius READ bottomRightRadius WRITE setBottomRightRadius NOTIFY
                   bottomRightRadiusChanged)
public:
    // Connects the notify signals of this class's properties to update(), so the setters need no
    // repaint call.
    explicit QQuickRoundedRectanglePaintedItem(QQuickItem* parent = nullptr);
    ~QQuickRoundedRectanglePaintedItem() override;

    // Called by Qt Quick when the item needs drawing; it rebuilds the polygons first, so they
    // always fit the present size.
    void paint(QPainter* painter) override;

    QColor fillColor() const { return m_fillColor; }
    QColor lineColor() const { return m_lineColor; }
    int borderSize() const { return m_borderSize; }
    // The per-side and per-corner getters return the stored number, which is -1 by default, and
    // not the width or radius that painting falls back to.
    int topBorderSize() const { return m_topBorderSize; }
    int leftBorderSize() const { return m_leftBorderSize; }
    int rightBorderSize() const { return m_rightBorderSize; }
    int bottomBorderSize() const { return m_bottomBorderSize; }
    int radius() const { return m_radius; }
    int topLeftRadius() const { return m_topLeftRadius; }
    int topRightRadius() const { return m_topRightRadius; }
    int bottomLeftRadius() const { return m_bottomLeftRadius; }
    int bottomRightRadius() const { return m_bottomRightRadius; }

public slots:
    // Each setter compares before storing and emits its signal only on a difference.
    void setFillColor(const QColor& color);
    void setLineColor(const QColor& color);
    void setBorderSize(int size);
    void setTopBorderSize(int size);
    void setLeftBorderSize(int size);
    void setRightBorderSize(int size);
    void setBottomBorderSize(int size);
    void setRadius(int radius);
    void setTopLeftRadius(int radius);
    void setTopRightRadius(int radius);
    void setBottomLeftRadius(int radius);
    void setBottomRightRadius(int radius);

signals:
    // These signals serve both QML bindings and repainting; a property without one would change
    // without being redrawn.
    void fillColorChanged();
    void lineColorChanged();
    void borderSizeChanged();
    void topBorderSizeChanged();
    void leftBorderSizeChanged();
    void rightBorderSizeChanged();
    void bottomBorderSizeChanged();
    void radiusChanged();
    void topLeftRadiusChanged();
    void topRightRadiusChanged();
    void bottomLeftRadiusChanged();
    void bottomRightRadiusChanged();

private:
    // Refills outer and inner from width(), height() and the sizes below; paint() relies on it
    // before drawing.
    void buildPolygons();

    // Left at its defaults, the item is a white rectangle with square corners and a black border
    // of width 1.
    QColor m_fillColor{Qt::white};
    QColor m_lineColor{Qt::black};
    int m_borderSize = 1;
    // -1 means "not set" for the four sides; 0 would remove the border on that side.
    int m_topBorderSize = -1;
    int m_leftBorderSize = -1;
    int m_rightBorderSize = -1;
    int m_bottomBorderSize = -1;
    int m_radius = 0;
    // The corners use the same convention: -1 follows m_radius, 0 forces a square corner.
    int m_topLeftRadius = -1;
    int m_topRightRadius = -1;
    int m_bottomLeftRadius = -1;
    int m_bottomRightRadius = -1;
    // Edge of the whole shape, valid only after buildPolygons().
    QPolygonF outer;
    // Edge of the filled area, set in from the outer one by the border widths.
    QPolygonF inner;
};
