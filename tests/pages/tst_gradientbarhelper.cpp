/*
 * Checks the colour that GradientBarHelper gives for a ratio on a scale of colour steps. The rows
 * of color_data hold a scale, a ratio and the expected colour; color builds a new helper for each
 * row, loads the scale with fill and compares the result. The last test reuses one helper to show
 * that reset empties the scale and that it can be filled again.
 */
#include "gradientbarhelper.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

using Steps = QVector<QPair<double, QColor>>;

// The power calculator's scale.
const Steps calculatorSteps = {{0.0, QColor("#06AED5")},   {0.25, QColor("#44AF69")},
                               {0.375, QColor("#A0BC38")}, {0.625, QColor("#D7C41A")},
                               {0.75, QColor("#FFCA05")},  {1.0, QColor("#F55D3E")}};

// Adds to the steps the helper already has, in list order. The order matters where two steps share
// a ratio: the hard-edge rows expect the colour of the later one.
void fill(GradientBarHelper& helper, const Steps& steps)
{
    for (const auto& step : steps)
        helper.setColorStep(step.first, step.second);
}

} // namespace

// Lets the test columns and QFETCH carry a Steps value through QVariant. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Steps)

class TestGradientBarHelper : public QObject
{
    Q_OBJECT
private slots:
    void color_data();
    void color();
    void resetLeavesGrey();
};

void TestGradientBarHelper::color_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QColor>("expected");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Steps c = calculatorSteps;
    QTest::newRow("no steps: grey") << Steps{} << 0.5 << QColor(200, 200, 200, 255);
    QTest::newRow("below the first step") << c << -0.5 << QColor("#06AED5");
    QTest::newRow("first step") << c << 0.0 << QColor("#06AED5");
    QTest::newRow("on an inner step") << c << 0.25 << QColor("#44AF69");
    // Halfway between the steps at 0.375 (160, 188, 56) and 0.625 (215, 196, 26): red is 187.5 and
    // is cut to 187.
    QTest::newRow("midpoint, truncated") << c << 0.5 << QColor(187, 192, 41);
    // The ratio is 0.3775, which is 0.0025 / 0.25 = 1 % of the way to the next step: red 160.55
    // gives 160, blue 55.7 gives 55. Rounding would give 161 and 56.
    QTest::newRow("1 % past a step") << c << 1.51 / 4.0 << QColor(160, 188, 55);
    QTest::newRow("last step") << c << 1.0 << QColor("#F55D3E");
    QTest::newRow("above 1.0: limited to 1.0") << c << 2.0 << QColor("#F55D3E");
    QTest::newRow("not a number: limited to 1.0") << c << nan << QColor("#F55D3E");

    const QColor clear(10, 20, 30, 40);
    QTest::newRow("one step: its colour, alpha kept") << Steps{{0.5, clear}} << 0.9 << clear;
    QTest::newRow("below the first step: alpha kept")
        << Steps{{0.5, clear}, {1.0, Qt::white}} << 0.1 << clear;
    // Alpha is not interpolated: the steps have 40 and 0, yet the result is 255. Only a colour
    // taken from a single step keeps its alpha.
    QTest::newRow("interpolated: opaque")
        << Steps{{0.0, clear}, {1.0, QColor(110, 120, 130, 0)}} << 0.5 << QColor(60, 70, 80, 255);

    // A scale that ends below 1.0 keeps its last colour beyond it.
    const Steps half = {{0.0, Qt::black}, {0.5, QColor(100, 100, 100)}};
    QTest::newRow("past the last step") << half << 0.9 << QColor(100, 100, 100);
    // Two steps of one ratio: a hard edge, never a division by zero.
    const Steps edge = {{0.0, Qt::black}, {0.5, Qt::red}, {0.5, Qt::blue}, {1.0, Qt::white}};
    QTest::newRow("hard edge, below") << edge << 0.25 << QColor(127, 0, 0);
    QTest::newRow("hard edge, on it") << edge << 0.5 << QColor(Qt::blue);
    const Steps endEdge = {{0.0, Qt::black}, {1.0, Qt::red}, {1.0, Qt::blue}};
    QTest::newRow("hard edge at the end") << endEdge << 1.0 << QColor(Qt::blue);
}

void TestGradientBarHelper::color()
{
    QFETCH(Steps, steps);
    QFETCH(double, ratio);
    QFETCH(QColor, expected);
    GradientBarHelper helper;
    fill(helper, steps);
    const QColor color = helper.getColor(ratio);
    // rgba() returns a number for an invalid colour too, so validity is checked separately.
    QVERIFY(color.isValid());
    QCOMPARE(color.rgba(), expected.rgba());
}

void TestGradientBarHelper::resetLeavesGrey()
{
    GradientBarHelper helper;
    fill(helper, calculatorSteps);
    helper.reset();
    QCOMPARE(helper.getColor(0.0).rgba(), QColor(200, 200, 200).rgba());
    // One step gives its colour at any ratio, so green at 0.7 shows that no step from before the
    // reset still takes part.
    helper.setColorStep(0.0, Qt::green);
    QCOMPARE(helper.getColor(0.7).rgba(), QColor(Qt::green).rgba());
}

QTEST_GUILESS_MAIN(TestGradientBarHelper)
#include "tst_gradientbarhelper.moc"
