// One step of a Bluetooth family's work under every failure mode of the simulated peripherals,
// at the step's first operation and at a later one. The step is chosen when the binary is built
// (BLE_FAULT_MATRIX_STEP, "family/name"), so that the steps run as separate tests side by side.
// Each cell's outcome is compared with the expected table; the table of what each cell did is
// printed at the end.

#include "blefaultmatrix.h"

#include <QBluetoothDeviceInfo>
#include <QtTest>

class TestBleFaultMatrix : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void firstOperation_data() { addCells(); }
    void firstOperation() { runCell(false); }
    void laterOperation_data() { addCells(); }
    void laterOperation() { runCell(true); }
    void cleanupTestCase();

private:
    void addCells();
    void runCell(bool later);

    const BleFaultMatrix::StepInfo* step = nullptr;
    QList<BleFaultMatrix::CellResult> results;
};

void TestBleFaultMatrix::initTestCase()
{
    qRegisterMetaType<QBluetoothDeviceInfo>();
    step = BleFaultMatrix::stepNamed(QStringLiteral(BLE_FAULT_MATRIX_STEP));
    QVERIFY(step);
    const QString problems = BleFaultMatrix::expectedTableProblems(BleFaultMatrix::stepKey(*step));
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("expected table: ") + problems));
}

void TestBleFaultMatrix::addCells()
{
    QTest::addColumn<int>("mode");
    for (BleFailureMode::Value mode : allBleFailureModes())
        QTest::newRow(qPrintable(bleFailureModeName(mode))) << int(mode);
}

void TestBleFaultMatrix::runCell(bool later)
{
    QFETCH(int, mode);
    results << BleFaultMatrix::runCell(*step, later, BleFailureMode::Value(mode));
}

void TestBleFaultMatrix::cleanupTestCase()
{
    for (const QString& line : BleFaultMatrix::table(results))
        qInfo().noquote() << line;
}

QTEST_GUILESS_MAIN(TestBleFaultMatrix)
#include "blefaultmatrixsuite.moc"
