// One step of the wired link's work under every failure mode the emulator can inject, at the
// step's first command and at a later one. The step is chosen when the binary is built
// (FAULT_MATRIX_STEP), so that the steps run as separate tests side by side. Each cell's
// outcome is compared with the expected table; the table of what each cell did is printed at
// the end.

#include "faultmatrix.h"

#include <QtTest>

class TestFaultMatrix : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void firstCommand_data() { addCells(); }
    void firstCommand() { runCell(false); }
    void laterCommand_data() { addCells(); }
    void laterCommand() { runCell(true); }
    void cleanupTestCase();

private:
    void addCells();
    void runCell(bool later);

    const FaultMatrix::StepInfo* step = nullptr;
    QList<FaultMatrix::CellResult> results;
};

void TestFaultMatrix::initTestCase()
{
    step = FaultMatrix::stepNamed(QStringLiteral(FAULT_MATRIX_STEP));
    QVERIFY(step);
    const QString problems = FaultMatrix::expectedTableProblems(QString::fromLatin1(step->name));
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("expected table: ") + problems));
}

void TestFaultMatrix::addCells()
{
    QTest::addColumn<int>("mode");
    for (FailureMode::Value mode : allFailureModes())
        QTest::newRow(failureModeName(mode)) << int(mode);
}

void TestFaultMatrix::runCell(bool later)
{
    QFETCH(int, mode);
    results << FaultMatrix::runCell(*step, later, FailureMode::Value(mode));
}

void TestFaultMatrix::cleanupTestCase()
{
    for (const QString& line : FaultMatrix::table(results))
        qInfo().noquote() << line;
}

QTEST_GUILESS_MAIN(TestFaultMatrix)
#include "faultmatrixsuite.moc"
