/*
 * Checks the selector thresholds that SelectorCalibration computes from sensor readings, and the
 * notifications of its task. The tests feed readings through the setters, call
 * calculateCoefficients with a device name and read the result from the arguments of the emitted
 * signal. The device name picks both formula and signal: pelvar_v2 and orvik_v2 report two
 * thresholds through calibrate, while the four-position devices report minimum, maximum and two
 * thresholds through calibrate2. Other names emit neither. Spies have to be attached before the
 * call, since they record only later emissions.
 */
#include "selectorcalibration.h"

#include <QSignalSpy>
#include <QtTest>

class TestSelectorCalibration : public QObject
{
    Q_OBJECT
private slots:
    void taskNotifiesOnlyOnChange();
    void pelvarV2Coefficients_data();
    void pelvarV2Coefficients();
    void orvikV2Coefficients_data();
    void orvikV2Coefficients();
    void positionCoefficients_data();
    void positionCoefficients();
    void unknownPositionIsIgnored_data();
    void unknownPositionIsIgnored();
    void unknownDeviceComputesNothing_data();
    void unknownDeviceComputesNothing();
    void resetKeepsTypeAndPositions();
};

namespace {

// Wraps a negative truncated result the way the unsigned signal arguments carry it.
uint wrapped(qint64 value)
{
    // The conversion is modulo 2^32, so -34 becomes 4294967262. Expected values go through it
    // because the signal arguments are read back with toUInt().
    return static_cast<uint>(value);
}

} // namespace

void TestSelectorCalibration::taskNotifiesOnlyOnChange()
{
    SelectorCalibration calibration;
    QCOMPARE(calibration.task(), QString("none"));
    QSignalSpy changed(&calibration, &SelectorCalibration::taskChanged);
    calibration.setTask("none");
    QCOMPARE(changed.count(), 0);
    // setProperty returns true only for a declared, writable property, so this also checks that
    // the task can be set by name. The setTask below repeats the same value, and the count of 1
    // covers both calls.
    QVERIFY(calibration.setProperty("task", "set_selector_safe_values"));
    calibration.setTask("set_selector_safe_values");
    QCOMPARE(changed.count(), 1);
    calibration.setTask("set_selector_semi2_values");
    QCOMPARE(changed.count(), 2);
    QCOMPARE(calibration.property("task").toString(), QString("set_selector_semi2_values"));
}

// Raw readings of the safe sensor in the safe and semi positions and of the auto sensor in the
// safe and auto positions; thresholds at 55 % and 75 % of the way, truncated toward zero.
void TestSelectorCalibration::pelvarV2Coefficients_data()
{
    QTest::addColumn<int>("safeMin");
    QTest::addColumn<int>("safeMax");
    QTest::addColumn<int>("autoMin");
    QTest::addColumn<int>("autoMax");
    QTest::addColumn<uint>("coeffSafe");
    QTest::addColumn<uint>("coeffAuto");
    // Safe: 100 + 0.55 * 500 = 375. Auto: 100 + 0.75 * 800 = 700.
    QTest::newRow("rising sensors") << 100 << 600 << 100 << 900 << 375u << 700u;
    // The distance is signed, so the same formula serves a falling sensor: 600 - 0.55 * 500 = 325
    // and 900 - 0.75 * 800 = 300.
    QTest::newRow("falling sensors") << 600 << 100 << 900 << 100 << 325u << 300u;
    // 15.5 and 17.5 before truncation; rounding up would give 16 and 18.
    QTest::newRow("fractions truncated") << 10 << 20 << 10 << 20 << 15u << 17u;
    QTest::newRow("no movement") << 512 << 512 << 0 << 0 << 512u << 0u;
    QTest::newRow("full scale") << 0 << 1023 << 0 << 1023 << 562u << 767u;
}

void TestSelectorCalibration::pelvarV2Coefficients()
{
    QFETCH(int, safeMin);
    QFETCH(int, safeMax);
    QFETCH(int, autoMin);
    QFETCH(int, autoMax);
    QFETCH(uint, coeffSafe);
    QFETCH(uint, coeffAuto);

    SelectorCalibration calibration;
    QSignalSpy calibrated(&calibration, &SelectorCalibration::calibrate);
    QSignalSpy calibrated2(&calibration, &SelectorCalibration::calibrate2);
    calibration.setSafeMinValue(safeMin);
    calibration.setAutoMinValue(autoMin);
    calibration.setSafeMaxValue(safeMax);
    calibration.setAutoMaxValue(autoMax);
    calibration.calculateCoefficients("pelvar_v2");
    QCOMPARE(calibrated.count(), 1);
    // A device must answer through one signal only, so the other spy has to stay empty.
    QCOMPARE(calibrated2.count(), 0);
    QCOMPARE(calibrated.at(0).at(0).toUInt(), coeffSafe);
    QCOMPARE(calibrated.at(0).at(1).toUInt(), coeffAuto);
}

// (reading / (temperature volts - 0.25) + 0.05) * 10 for each sensor.
void TestSelectorCalibration::orvikV2Coefficients_data()
{
    QTest::addColumn<int>("temp");
    QTest::addColumn<int>("safe");
    QTest::addColumn<int>("autoValue");
    QTest::addColumn<uint>("coeffSafe");
    QTest::addColumn<uint>("coeffAuto");
    // Readings are converted to volts at 3 V per 1024 counts: 200 counts are 0.586 V, 0.336 V
    // above the offset. Safe is (0.879 / 0.336 + 0.05) * 10 = 26.66, cut to 26; auto comes to
    // 9.22, cut to 9.
    QTest::newRow("typical") << 200 << 300 << 100 << 26u << 9u;
    // 512 counts are 1.5 V, which leaves 1.25 V after the offset. A safe reading of 427 counts is
    // almost exactly that voltage, so the ratio is about 1 and the result 10.5 is cut to 10.
    QTest::newRow("equal to the offset voltage") << 512 << 427 << 512 << 10u << 12u;
    // With no reading only the 0.05 term is left, and 0.5 is cut to 0.
    QTest::newRow("zero readings") << 200 << 0 << 0 << 0u << 0u;
    // Below 0.25 V the ratio is negative: truncated toward zero, then carried in 32 bits.
    QTest::newRow("temperature below the offset") << 0 << 300 << 0 << wrapped(-34) << 0u;
}

void TestSelectorCalibration::orvikV2Coefficients()
{
    QFETCH(int, temp);
    QFETCH(int, safe);
    QFETCH(int, autoValue);
    QFETCH(uint, coeffSafe);
    QFETCH(uint, coeffAuto);

    SelectorCalibration calibration;
    QSignalSpy calibrated(&calibration, &SelectorCalibration::calibrate);
    QSignalSpy calibrated2(&calibration, &SelectorCalibration::calibrate2);
    calibration.setTempValue(temp);
    calibration.setSafeValue(safe);
    calibration.setAutoValue(autoValue);
    calibration.calculateCoefficients("orvik_v2");
    QCOMPARE(calibrated.count(), 1);
    QCOMPARE(calibrated2.count(), 0);
    QCOMPARE(calibrated.at(0).at(0).toUInt(), coeffSafe);
    QCOMPARE(calibrated.at(0).at(1).toUInt(), coeffAuto);
}

// Minimum and maximum are taken over all four readings. On a rising selector coeff12 lies midway
// between position 1 and the lower middle reading, and coeff23 midway between the higher middle
// reading and position 3. The falling formula of orvik_v2_drevo swaps the roles of the two middle
// readings.
void TestSelectorCalibration::positionCoefficients_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QList<uint>>("positions"); // 1, 2a, 3, 2b
    QTest::addColumn<QList<uint>>("expected");  // min, max, coeff12, coeff23
    const QList<uint> rising{100, 400, 800, 420};
    // coeff12 is (100 + 400) / 2 = 250 and coeff23 is (420 + 800) / 2 = 610.
    QTest::newRow("orvik_v3") << "orvik_v3" << rising << QList<uint>{100, 800, 250, 610};
    QTest::newRow("pelvar_v3") << "pelvar_v3" << rising << QList<uint>{100, 800, 250, 610};
    // Which side a middle reading came from must not matter: 2a and 2b trade values and the result
    // is unchanged.
    QTest::newRow("middle readings swapped")
        << "pelvar_v3" << QList<uint>{100, 420, 800, 400} << QList<uint>{100, 800, 250, 610};
    // (101 + 400) / 2 = 250.5, cut to 250.
    QTest::newRow("odd sum loses its remainder")
        << "orvik_v3" << QList<uint>{101, 400, 800, 400} << QList<uint>{101, 800, 250, 600};
    // coeff12 is (900 + 500) / 2 = 700 and coeff23 is (480 + 100) / 2 = 290, so here coeff12 is
    // the larger one.
    QTest::newRow("falling reading")
        << "orvik_v2_drevo" << QList<uint>{900, 500, 100, 480} << QList<uint>{100, 900, 700, 290};
    QTest::newRow("falling reading, middle readings swapped")
        << "orvik_v2_drevo" << QList<uint>{900, 480, 100, 500} << QList<uint>{100, 900, 700, 290};
    // Rising formulas on a falling selector give crossed thresholds, which the wizard rejects.
    QTest::newRow("rising formula on falling readings")
        << "orvik_v3" << QList<uint>{900, 500, 100, 480} << QList<uint>{100, 900, 690, 300};
    // The extremes come from 2a and 2b here, so minimum and maximum must not be read from
    // positions 1 and 3 alone. The thresholds are (300 + 50) / 2 = 175 and (1000 + 400) / 2 = 700.
    QTest::newRow("extreme in the middle")
        << "orvik_v3" << QList<uint>{300, 50, 400, 1000} << QList<uint>{50, 1000, 175, 700};
    QTest::newRow("no movement") << "orvik_v2_drevo" << QList<uint>{512, 512, 512, 512}
                                 << QList<uint>{512, 512, 512, 512};
}

void TestSelectorCalibration::positionCoefficients()
{
    QFETCH(QString, device);
    QFETCH(QList<uint>, positions);
    QFETCH(QList<uint>, expected);

    SelectorCalibration calibration;
    QSignalSpy calibrated(&calibration, &SelectorCalibration::calibrate);
    QSignalSpy calibrated2(&calibration, &SelectorCalibration::calibrate2);
    calibration.setSelectorValue("1", positions.at(0));
    calibration.setSelectorValue("2a", positions.at(1));
    calibration.setSelectorValue("3", positions.at(2));
    calibration.setSelectorValue("2b", positions.at(3));
    calibration.calculateCoefficients(device);
    QCOMPARE(calibrated.count(), 0);
    QCOMPARE(calibrated2.count(), 1);
    QList<uint> arguments;
    for (const QVariant& argument : calibrated2.at(0))
        arguments << argument.toUInt();
    // Comparing whole lists also fixes the number and order of the signal's arguments.
    QCOMPARE(arguments, expected);

    // The wizard computes again on every sensor update: the same readings, the same result.
    calibration.calculateCoefficients(device);
    QCOMPARE(calibrated2.count(), 2);
    QCOMPARE(calibrated2.at(1), calibrated2.at(0));
}

// Position names are matched exactly: case, spaces and the side letter of the middle position all
// count.
void TestSelectorCalibration::unknownPositionIsIgnored_data()
{
    QTest::addColumn<QString>("position");
    QTest::newRow("upper-case 2A") << "2A";
    QTest::newRow("middle without side") << "2";
    QTest::newRow("padded") << " 1";
    QTest::newRow("fourth") << "4";
    QTest::newRow("empty") << "";
}

void TestSelectorCalibration::unknownPositionIsIgnored()
{
    QFETCH(QString, position);
    SelectorCalibration calibration;
    calibration.setSelectorValue("1", 100);
    calibration.setSelectorValue("2a", 400);
    calibration.setSelectorValue("3", 800);
    calibration.setSelectorValue("2b", 420);
    // 5000 is above the four stored readings, so if it replaced any of them the maximum would
    // become 5000. That is why checking minimum and maximum is enough below.
    calibration.setSelectorValue(position, 5000);
    QSignalSpy calibrated2(&calibration, &SelectorCalibration::calibrate2);
    calibration.calculateCoefficients("orvik_v3");
    QCOMPARE(calibrated2.count(), 1);
    QCOMPARE(calibrated2.at(0).at(0).toUInt(), 100u);
    QCOMPARE(calibrated2.at(0).at(1).toUInt(), 800u);
}

// Device names are matched exactly as well. The row with a trailing space would catch a comparison
// that trims or looks only at the start of the name.
void TestSelectorCalibration::unknownDeviceComputesNothing_data()
{
    QTest::addColumn<QString>("device");
    QTest::newRow("capitalised") << "Pelvar_v2";
    QTest::newRow("orvik_v2 with suffix") << "orvik_v2 ";
    QTest::newRow("family only") << "orvik";
    QTest::newRow("unknown_device") << "unknown_device";
    QTest::newRow("empty") << "";
}

void TestSelectorCalibration::unknownDeviceComputesNothing()
{
    QFETCH(QString, device);
    SelectorCalibration calibration;
    // Readings are present, so the missing signals can only come from the device name.
    calibration.setSafeMinValue(100);
    calibration.setSafeMaxValue(600);
    calibration.setSelectorValue("3", 800);
    QSignalSpy calibrated(&calibration, &SelectorCalibration::calibrate);
    QSignalSpy calibrated2(&calibration, &SelectorCalibration::calibrate2);
    calibration.calculateCoefficients(device);
    QCOMPARE(calibrated.count(), 0);
    QCOMPARE(calibrated2.count(), 0);
}

// The volt readings go back to -1 V (shown by the thresholds computed from them); the selector
// type and the raw positions survive, and the task turns "none" without a notification.
void TestSelectorCalibration::resetKeepsTypeAndPositions()
{
    SelectorCalibration calibration;
    calibration.setTask("set_selector_semi2_values");
    calibration.setSelectorType(4);
    calibration.setSafeMinValue(100);
    calibration.setSafeMaxValue(600);
    calibration.setAutoMinValue(100);
    calibration.setAutoMaxValue(900);
    calibration.setTempValue(200);
    calibration.setSafeValue(300);
    calibration.setAutoValue(100);
    // Position 3 gets 100 and the others 900, a falling selector, to suit the orvik_v2_drevo
    // formula used at the end.
    for (const QString& position : QStringList{"1", "2a", "3", "2b"})
        calibration.setSelectorValue(position, position == "3" ? 100 : 900);

    // The spies are attached after the set-up, so the notification of the first setTask is not
    // counted and the zero below speaks for reset alone.
    QSignalSpy changed(&calibration, &SelectorCalibration::taskChanged);
    QSignalSpy calibrated(&calibration, &SelectorCalibration::calibrate);
    QSignalSpy calibrated2(&calibration, &SelectorCalibration::calibrate2);
    calibration.reset();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(calibration.task(), QString("none"));
    QCOMPARE(calibration.getSelectorType(), 4u);

    // -1 V is -341.33 counts on both sensors.
    calibration.calculateCoefficients("pelvar_v2");
    QCOMPARE(calibrated.count(), 1);
    // After the reset a sensor's minimum and maximum are equal, so the 55 % and 75 % shares add
    // nothing and both thresholds are the reset reading itself, truncated toward zero.
    QCOMPARE(calibrated.at(0).at(0).toUInt(), wrapped(-341));
    QCOMPARE(calibrated.at(0).at(1).toUInt(), wrapped(-341));
    // (-1 / -1.25 + 0.05) * 10 = 8.5.
    calibration.calculateCoefficients("orvik_v2");
    QCOMPARE(calibrated.count(), 2);
    // 8.5 is cut to 8. Had the temperature kept its 200 counts, the divisor would be positive and
    // the result negative.
    QCOMPARE(calibrated.at(1).at(0).toUInt(), 8u);
    QCOMPARE(calibrated.at(1).at(1).toUInt(), 8u);

    calibration.calculateCoefficients("orvik_v2_drevo");
    QCOMPARE(calibrated2.count(), 1);
    QList<uint> arguments;
    for (const QVariant& argument : calibrated2.at(0))
        arguments << argument.toUInt();
    // Computed from the positions set before the reset: coeff12 is (900 + 900) / 2 = 900 and
    // coeff23 is (900 + 100) / 2 = 500.
    QCOMPARE(arguments, (QList<uint>{100, 900, 900, 500}));
}

QTEST_GUILESS_MAIN(TestSelectorCalibration)
#include "tst_selectorcalibration.moc"
