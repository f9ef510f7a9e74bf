/*
 * Compares what the rounded rectangle item paints with a shape worked out separately from the same
 * properties. paintItem draws the item into an image without a window, Shape sorts a point into
 * outside, ring or inner area, and paintsShape goes over the pixels and compares colours, leaving
 * out those that an edge crosses. The other tests pin the default look pixel by pixel and check
 * that a property signals a change once and stays quiet when the same value is written again.
 */
#include "guitestmain.h"
#include "qquickroundedrectanglepainteditem.h"

#include <QImage>
#include <QMetaProperty>
#include <QPainter>
#include <QtTest>

#include <cmath>

namespace {

enum class Region { Outside, Ring, Inner };

// The shape the item should paint, worked out from circles and ellipses rather than from the
// item's polygons: corner r is a quarter circle outside, a quarter ellipse with the semi-axes
// r − (adjacent border widths) inside.
struct Shape
{
    double w, h;
    int bT, bL, bR, bB;
    int rTL, rTR, rBR, rBL;

    // Copies the numbers, so it must be built after the item's size and properties are set.
    explicit Shape(const QQuickRoundedRectanglePaintedItem& item)
        : w(item.width()), h(item.height())
    {
        // A negative own value means "use the common one", while 0 is a real setting: radius 10
        // with topLeftRadius 0 gives one square corner and three round ones.
        auto pick = [](int own, int common) { return own >= 0 ? own : common; };
        bT = pick(item.topBorderSize(), item.borderSize());
        bL = pick(item.leftBorderSize(), item.borderSize());
        bR = pick(item.rightBorderSize(), item.borderSize());
        bB = pick(item.bottomBorderSize(), item.borderSize());
        rTL = pick(item.topLeftRadius(), item.radius());
        rTR = pick(item.topRightRadius(), item.radius());
        rBR = pick(item.bottomRightRadius(), item.radius());
        rBL = pick(item.bottomLeftRadius(), item.radius());
    }

    // Inside the ellipse around (cx, cy) for points in the corner square of that ellipse.
    static bool inCorner(double x, double y, double cx, double cy, double ax, double ay)
    {
        const double dx = (x - cx) / ax;
        const double dy = (y - cy) / ay;
        return dx * dx + dy * dy <= 1.0;
    }

    bool insideRounded(double x, double y, double left, double top, double right, double bottom,
                       bool innerOutline) const
    {
        if (x < left || x > right || y < top || y > bottom)
            return false;
        // The arrays share one order: top-left, top-right, bottom-right, bottom-left. bx holds the
        // width of the left or right border that meets the corner, by that of the top or bottom
        // one. Both outlines use the same centres; for 60 x 40 with radius 10 these are (10,10),
        // (50,10), (50,30) and (10,30).
        const int radii[4] = {rTL, rTR, rBR, rBL};
        const double cxs[4] = {double(rTL), w - rTR, w - rBR, double(rBL)};
        const double cys[4] = {double(rTL), double(rTR), h - rBR, h - rBL};
        const int bx[4] = {bL, bR, bR, bL};
        const int by[4] = {bT, bT, bB, bB};
        for (int i = 0; i < 4; ++i) {
            const int r = radii[i];
            if (r == 0)
                continue;
            const bool leftSide = i == 0 || i == 3;
            const bool topSide = i == 0 || i == 1;
            const bool inSquareX = leftSide ? x < cxs[i] : x > cxs[i];
            const bool inSquareY = topSide ? y < cys[i] : y > cys[i];
            // Only the square between a corner and its centre can be cut away; elsewhere the
            // bounds test has already decided.
            if (!inSquareX || !inSquareY)
                continue;
            // With radius 10, a top border of 4 and side borders of 1, the inner top corners have
            // semi-axes 9 and 6. A border as wide as the radius or wider would give zero or less,
            // but then the inner bounds start at or beyond the centre, no point reaches the corner
            // square, and nothing is divided by it.
            const double ax = innerOutline ? r - bx[i] : r;
            const double ay = innerOutline ? r - by[i] : r;
            if (!inCorner(x, y, cxs[i], cys[i], ax, ay))
                return false;
        }
        return true;
    }

    Region at(double x, double y) const
    {
        // The inner area must be tested first, since its points lie within the outer outline too
        // and would otherwise count as ring.
        if (insideRounded(x, y, bL, bT, w - bR, h - bB, true))
            return Region::Inner;
        if (insideRounded(x, y, 0, 0, w, h, false))
            return Region::Ring;
        return Region::Outside;
    }
};

QImage paintItem(QQuickRoundedRectanglePaintedItem& item)
{
    // The two spare columns and rows show paint that runs over the right or bottom edge. A size of
    // 40.5 x 30.25 gives an image of 43 x 33.
    QImage image(int(std::ceil(item.width())) + 2, int(std::ceil(item.height())) + 2,
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    painter.end();
    return image;
}

// Compared premultiplied, so that a nearly transparent pixel is close to transparent.
bool close(const QColor& actual, const QColor& expected)
{
    const int tolerance = 8;
    // White with alpha 4 becomes 4 in every channel, within the tolerance of transparent;
    // unmultiplied, its 255s would be far off.
    const QRgb a = qPremultiply(actual.rgba());
    const QRgb b = qPremultiply(expected.rgba());
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance &&
           std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

} // namespace

class TestRoundedRectangle : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void paintsShape_data();
    void paintsShape();
    void settersSignalOnlyChanges();
};

void TestRoundedRectangle::defaults()
{
    QQuickRoundedRectanglePaintedItem item;
    QCOMPARE(item.fillColor(), QColor(Qt::white));
    QCOMPARE(item.lineColor(), QColor(Qt::black));
    QCOMPARE(item.borderSize(), 1);
    QCOMPARE(item.radius(), 0);
    QCOMPARE(item.topBorderSize(), -1);
    QCOMPARE(item.bottomRightRadius(), -1);

    item.setSize(QSizeF(20, 10));
    const QImage image = paintItem(item);
    // A white rectangle with a one-pixel black frame inside the item's bounds.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QColor expected(Qt::transparent);
            if (x < 20 && y < 10)
                expected = (x == 0 || y == 0 || x == 19 || y == 9) ? Qt::black : Qt::white;
            // Exact equality works here because every edge lies on a pixel boundary and nothing is
            // blended. The image is 22 x 12, so the spare margin is checked as well.
            QVERIFY2(image.pixelColor(x, y) == expected,
                     qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

void TestRoundedRectangle::paintsShape_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QVariantMap>("properties");
    const QColor teal(0, 128, 128);
    const QColor orange(255, 165, 0);
    QTest::newRow("defaults") << QSizeF(40, 30) << QVariantMap{};
    QTest::newRow("border 0: no ring") << QSizeF(40, 30) << QVariantMap{{"borderSize", 0}};
    QTest::newRow("transparent fill: ring only")
        << QSizeF(40, 30) << QVariantMap{{"fillColor", QColor(Qt::transparent)}, {"borderSize", 3}};
    QTest::newRow("transparent line: fill only")
        << QSizeF(40, 30)
        << QVariantMap{{"lineColor", QColor(0, 0, 0, 0)}, {"borderSize", 3}, {"radius", 8}};
    QTest::newRow("radius 10") << QSizeF(60, 40) << QVariantMap{{"radius", 10}};
    QTest::newRow("radius 10, square top-left")
        << QSizeF(60, 40) << QVariantMap{{"radius", 10}, {"topLeftRadius", 0}};
    QTest::newRow("top border 4: elliptic top corners")
        << QSizeF(60, 40) << QVariantMap{{"radius", 10}, {"topBorderSize", 4}};
    QTest::newRow("per-side borders")
        << QSizeF(50, 30)
        << QVariantMap{{"topBorderSize", 1},    {"leftBorderSize", 3}, {"rightBorderSize", 0},
                       {"bottomBorderSize", 5}, {"fillColor", teal},   {"lineColor", orange}};
    QTest::newRow("per-corner radii")
        << QSizeF(70, 50)
        << QVariantMap{{"topLeftRadius", 4},     {"topRightRadius", 20}, {"bottomRightRadius", 0},
                       {"bottomLeftRadius", 12}, {"borderSize", 2},      {"rightBorderSize", 6}};
    // The right border runs from 39.5 to 40.5, so along that side columns 39 and 40 are both
    // crossed by an edge and skipped.
    QTest::newRow("fractional size") << QSizeF(40.5, 30.25) << QVariantMap{{"radius", 6}};
}

void TestRoundedRectangle::paintsShape()
{
    QFETCH(QSizeF, size);
    QFETCH(QVariantMap, properties);
    QQuickRoundedRectanglePaintedItem item;
    item.setSize(size);
    // setProperty returns false for a name the class does not declare, so a misspelt key fails its
    // row instead of testing the defaults.
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        QVERIFY(item.setProperty(qPrintable(it.key()), it.value()));
    const Shape shape(item);
    const QImage image = paintItem(item);

    int checked = 0;
    int ringPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only pixels that lie wholly in one region; edge pixels are blended.
            const double in = 0.05;
            // The centre names the region and four points near the pixel's corners must agree.
            // They sit 0.05 inside because at() counts an edge as part of the shape: at width 40,
            // x = 40 is still inside, and column 40 would be dropped for no reason.
            const Region region = shape.at(x + 0.5, y + 0.5);
            const bool whole = shape.at(x + in, y + in) == region &&
                               shape.at(x + 1 - in, y + in) == region &&
                               shape.at(x + in, y + 1 - in) == region &&
                               shape.at(x + 1 - in, y + 1 - in) == region;
            if (!whole)
                continue;
            QColor expected(Qt::transparent);
            // With alpha 0 the expected colour stays transparent, so neither colour may spill into
            // the area of the other.
            if (region == Region::Inner && item.fillColor().alpha() > 0)
                expected = item.fillColor();
            if (region == Region::Ring && item.lineColor().alpha() > 0)
                expected = item.lineColor();
            // Counted by geometry, so a ring with a transparent line counts too.
            if (region == Region::Ring)
                ++ringPixels;
            const QColor actual = image.pixelColor(x, y);
            QVERIFY2(close(actual, expected), qPrintable(QString("pixel %1,%2 is %3, not %4")
                                                             .arg(x)
                                                             .arg(y)
                                                             .arg(actual.name(QColor::HexArgb))
                                                             .arg(expected.name(QColor::HexArgb))));
            ++checked;
        }
    }
    // Keeps the test from passing by skipping: a 60 x 40 item gives 62 x 42 = 2604 pixels, of
    // which more than 1953 must have been compared.
    QVERIFY(checked > image.width() * image.height() * 3 / 4);
    // Ring pixels must turn up exactly when at least one side has a border.
    QCOMPARE(ringPixels > 0, shape.bT + shape.bL + shape.bR + shape.bB > 0);
}

void TestRoundedRectangle::settersSignalOnlyChanges()
{
    QQuickRoundedRectanglePaintedItem item;
    const QMetaObject* meta = item.metaObject();
    int properties = 0;
    // Starting at propertyOffset() leaves out the properties inherited from the base classes.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i, ++properties) {
        const QMetaProperty property = meta->property(i);
        // The leading "2" is what Qt's SIGNAL() macro puts before a signature, and this QSignalSpy
        // constructor expects it. A property without a notify signal gives an invalid spy and
        // fails below.
        const QByteArray signal = "2" + property.notifySignal().methodSignature();
        QSignalSpy spy(&item, signal.constData());
        QVERIFY2(spy.isValid(), property.name());
        // The value must differ from the current one: adding 3 turns the default -1 into 2, and
        // the colour is neither white nor black.
        const QVariant changed = property.type() == QVariant::Color
                                     ? QVariant(QColor(10, 20, 30))
                                     : QVariant(property.read(&item).toInt() + 3);
        QVERIFY(property.write(&item, changed));
        QCOMPARE(property.read(&item), changed);
        QVERIFY(property.write(&item, changed));
        QCOMPARE(spy.count(), 1);
    }
    // Two colours, five border sizes and five radii; a property added to the class has to be
    // counted here.
    QCOMPARE(properties, 12);

    // Colours compare by value: the same colour written again is no change.
    QSignalSpy fill(&item, &QQuickRoundedRectanglePaintedItem::fillColorChanged);
    // The same 10, 20, 30 that the loop left in fillColor, written in hex.
    item.setFillColor(QColor("#0a141e"));
    QCOMPARE(fill.count(), 0);
    // Only the alpha differs, by one step, and that is already a change.
    item.setFillColor(QColor(10, 20, 30, 254));
    QCOMPARE(fill.count(), 1);
}

VELDA_GUI_TEST_MAIN(TestRoundedRectangle)
#include "tst_roundedrectangle.moc"
