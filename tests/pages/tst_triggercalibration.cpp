/*
 * Exercises one TriggerCalibration per test through its public calls and checks both the stored
 * state and the emitted signals. A calibration run is setPressValue followed by a stream of
 * updateReleaseValue readings; the calibrate signal then carries the press value and the release
 * value worked out from the collected readings. Signal spies are attached before the calls they
 * count, and no object outlives its test, so the tests do not depend on each other's order.
 */
#include "triggercalibration.h"

#include <QSignalSpy>
#include <QtTest>

#include <climits>

// Qt Test runs each private slot as a test of its own. A slot ending in _data is not a test: it
// fills the table for the slot of the same name, which then runs once per row and reads the row
// with QFETCH.
class TestTriggerCalibration : public QObject
{
    Q_OBJECT
private slots:
    void startsUnset();
    void taskNotifiesOnlyOnChange();
    void pressValue_data();
    void pressValue();
    void releaseSampling_data();
    void releaseSampling();
    void unknownTriggerTypeIsIgnored_data();
    void unknownTriggerTypeIsIgnored();
    void laterReadingsRepeatTheResult();
    void resetStartsOverSilently();
};

void TestTriggerCalibration::startsUnset()
{
    TriggerCalibration calibration;
    QCOMPARE(calibration.task(), QString("none"));
    // INT_MIN and INT_MAX stand for "not set yet"; reset() has to bring back the same pair.
    QCOMPARE(calibration.pressValue(), INT_MIN);
    QCOMPARE(calibration.releaseValue(), INT_MAX);
}

void TestTriggerCalibration::taskNotifiesOnlyOnChange()
{
    TriggerCalibration calibration;
    QSignalSpy changed(&calibration, &TriggerCalibration::taskChanged);
    // The initial task is already "none", so the setter has to stay silent here.
    calibration.setTask("none");
    QCOMPARE(changed.count(), 0);
    // QObject::setProperty returns false for a name that is not a declared property, so this also
    // checks that task can be written through the meta-object, as QML does it.
    QVERIFY(calibration.setProperty("task", "get_trigger_position_press"));
    QCOMPARE(changed.count(), 1);
    calibration.setTask("get_trigger_position_press");
    QCOMPARE(changed.count(), 1);
    calibration.setTask("set_trigger_temp_coeff");
    QCOMPARE(changed.count(), 2);
    QCOMPARE(calibration.property("task").toString(), QString("set_trigger_temp_coeff"));
}

void TestTriggerCalibration::pressValue_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    // Zero is the one input here that reads back differently: 0 is stored as 1, while the negative
    // reading and INT_MAX pass through unchanged.
    QTest::newRow("zero becomes one") << 0 << 1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("reading") << 200 << 200;
    QTest::newRow("negative") << -5 << -5;
    QTest::newRow("largest") << INT_MAX << INT_MAX;
}

void TestTriggerCalibration::pressValue()
{
    QFETCH(int, value);
    QFETCH(int, stored);
    TriggerCalibration calibration;
    calibration.setPressValue(value);
    QCOMPARE(calibration.pressValue(), stored);
}

// Twenty readings are collected silently; the 21st (whose value is not kept) reports the
// extreme of readings 2 to 20.
void TestTriggerCalibration::releaseSampling_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QList<int>>("readings");
    QTest::addColumn<int>("release");

    QList<int> steady;
    // The readings cycle through 700, 701, 702, 700 and so on. Both extremes come up again after
    // the first reading, so skipping that one does not alter the expected 700 or 702.
    for (int i = 0; i < 20; ++i)
        steady << 700 + (i % 3);
    QTest::newRow("decreasing takes the minimum") << "decreasing" << steady << 700;
    QTest::newRow("growing takes the maximum") << "growing" << steady << 702;

    QList<int> lowFirst = steady;
    // If the first reading counted, the minimum would be 10 instead of 700; the 5000 below does
    // the same job for the maximum.
    lowFirst[0] = 10;
    QTest::newRow("decreasing skips an extreme first reading") << "decreasing" << lowFirst << 700;
    QList<int> highFirst = steady;
    highFirst[0] = 5000;
    QTest::newRow("growing skips an extreme first reading") << "growing" << highFirst << 702;

    QList<int> lastExtreme = steady;
    // Index 19 is the 20th reading, 701 in the steady list. Leaving it out of the evaluation would
    // give 700 rather than 650 here, and 702 rather than 750 in the next row.
    lastExtreme[19] = 650;
    QTest::newRow("decreasing counts the 20th reading") << "decreasing" << lastExtreme << 650;
    lastExtreme[19] = 750;
    QTest::newRow("growing counts the 20th reading") << "growing" << lastExtreme << 750;

    QList<int> extremes;
    for (int i = 0; i < 20; ++i)
        extremes << INT_MAX;
    // The expected result equals the unset release value, so in this row only the signal count and
    // its argument show that an evaluation took place.
    QTest::newRow("decreasing at the largest reading") << "decreasing" << extremes << INT_MAX;
    // The leading 0 is the skipped first reading, which leaves nineteen times INT_MIN. A maximum
    // search that began at 0, or included the first reading, would report 0.
    extremes = QList<int>() << 0;
    for (int i = 1; i < 20; ++i)
        extremes << INT_MIN;
    QTest::newRow("growing at the smallest reading") << "growing" << extremes << INT_MIN;
}

void TestTriggerCalibration::releaseSampling()
{
    QFETCH(QString, type);
    QFETCH(QList<int>, readings);
    QFETCH(int, release);

    TriggerCalibration calibration;
    calibration.setPressValue(200);
    QSignalSpy calibrated(&calibration, &TriggerCalibration::calibrate);
    for (int reading : readings)
        calibration.updateReleaseValue(type, reading);
    QCOMPARE(calibrated.count(), 0);
    // The release value keeps its unset mark until the evaluation; no intermediate extreme shows
    // through the getter.
    QCOMPARE(calibration.releaseValue(), INT_MAX);

    // The triggering reading itself is extreme in both directions and still not counted.
    calibration.updateReleaseValue(type, type == "decreasing" ? INT_MIN : INT_MAX - 1);
    QCOMPARE(calibrated.count(), 1);
    QCOMPARE(calibrated.at(0).at(0).toInt(), 200);
    QCOMPARE(calibrated.at(0).at(1).toInt(), release);
    QCOMPARE(calibration.releaseValue(), release);
    QCOMPARE(calibration.pressValue(), 200);
}

void TestTriggerCalibration::unknownTriggerTypeIsIgnored_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("capitalised") << "Decreasing";
    QTest::newRow("upper case") << "GROWING";
    QTest::newRow("trailing space") << "growing ";
    QTest::newRow("empty") << "";
    QTest::newRow("other") << "rising";
}

void TestTriggerCalibration::unknownTriggerTypeIsIgnored()
{
    QFETCH(QString, type);
    TriggerCalibration calibration;
    QSignalSpy calibrated(&calibration, &TriggerCalibration::calibrate);
    // Thirty calls are more than the 21 a valid type needs, so a type that was accepted by mistake
    // would have emitted by now.
    for (int i = 0; i < 30; ++i)
        calibration.updateReleaseValue(type, 500);
    QCOMPARE(calibrated.count(), 0);
    // Nothing was collected: twenty valid readings are still needed before a result.
    for (int i = 0; i < 20; ++i)
        calibration.updateReleaseValue("growing", 100 + i);
    QCOMPARE(calibrated.count(), 0);
    // The readings stored were 100 to 119, so the maximum is 119; this 0 merely triggers the
    // evaluation.
    calibration.updateReleaseValue("growing", 0);
    QCOMPARE(calibrated.count(), 1);
    QCOMPARE(calibrated.at(0).at(1).toInt(), 119);
}

void TestTriggerCalibration::laterReadingsRepeatTheResult()
{
    TriggerCalibration calibration;
    calibration.setPressValue(300);
    QSignalSpy calibrated(&calibration, &TriggerCalibration::calibrate);
    for (int i = 0; i < 20; ++i)
        calibration.updateReleaseValue("decreasing", 900 - i);
    // The stored readings run from 900 down to 881. Each of these four calls emits again, and the
    // minimum stays 881: had a 1 been stored, the later signals would carry 1.
    for (int i = 0; i < 4; ++i)
        calibration.updateReleaseValue("decreasing", 1);
    QCOMPARE(calibrated.count(), 4);
    for (const QList<QVariant>& arguments : calibrated) {
        QCOMPARE(arguments.at(0).toInt(), 300);
        QCOMPARE(arguments.at(1).toInt(), 881);
    }
    // The other direction evaluates the same samples.
    calibration.updateReleaseValue("growing", 1);
    QCOMPARE(calibrated.count(), 5);
    // The maximum is 899 and not 900, because the skipped first reading was the 900.
    QCOMPARE(calibrated.last().at(1).toInt(), 899);
}

void TestTriggerCalibration::resetStartsOverSilently()
{
    TriggerCalibration calibration;
    calibration.setTask("get_trigger_position_release");
    calibration.setPressValue(300);
    // Twenty readings are collected and the 21st evaluates them, so the object holds a finished
    // result before the reset.
    for (int i = 0; i < 21; ++i)
        calibration.updateReleaseValue("decreasing", 800);
    QCOMPARE(calibration.releaseValue(), 800);

    QSignalSpy changed(&calibration, &TriggerCalibration::taskChanged);
    QSignalSpy calibrated(&calibration, &TriggerCalibration::calibrate);
    calibration.reset();
    // The task went from "get_trigger_position_release" back to "none" without taskChanged, so a
    // listener that relies on the signal does not learn of a reset.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(calibration.task(), QString("none"));
    QCOMPARE(calibration.pressValue(), INT_MIN);
    QCOMPARE(calibration.releaseValue(), INT_MAX);

    // Setting the task to "none" after the reset is no change either.
    calibration.setTask("none");
    QCOMPARE(changed.count(), 0);

    for (int i = 0; i < 20; ++i)
        calibration.updateReleaseValue("decreasing", 600);
    // With samples left over from before the reset, the very first of these readings would have
    // emitted.
    QCOMPARE(calibrated.count(), 0);
    calibration.updateReleaseValue("decreasing", 600);
    QCOMPARE(calibrated.count(), 1);
    // No press value was set after the reset. The evaluation does not wait for one and passes the
    // unset mark on.
    QCOMPARE(calibrated.at(0).at(0).toInt(), INT_MIN);
    QCOMPARE(calibrated.at(0).at(1).toInt(), 600);
}

// Creates a QCoreApplication only, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestTriggerCalibration)
#include "tst_triggercalibration.moc"
