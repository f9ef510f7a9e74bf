// The time of a 64 KiB unit upload on a paced line against the least time its frames allow.

#include "updatebenchmark.h"

#include <QtTest>

class TestUpdateBenchmark : public QObject
{
    Q_OBJECT
private slots:
    void upload64k();
};

void TestUpdateBenchmark::upload64k()
{
    const UpdateFigures figures = measureUnitUpload64k();
    QTextStream out(stdout);
    figures.print(out);
    out.flush();
    QVERIFY(figures.succeeded);
    QCOMPARE(figures.blocks, 512);
    // The bound is a bound; the goal is 1.10, checked loosely because other tests share the
    // machine.
    QVERIFY(figures.blocksRatio() >= 1.0);
    QVERIFY(figures.updateRatio() >= 1.0);
    QVERIFY(figures.updateRatio() < 1.3);
}

QTEST_GUILESS_MAIN(TestUpdateBenchmark)
#include "tst_updatebenchmark.moc"
