// The time of a 64 KiB unit upload on a paced line against the least time its frames allow.

#include "updatebenchmark.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const UpdateFigures figures = measureUnitUpload64k();
    QTextStream out(stdout);
    figures.print(out);
    out.flush();
    return figures.succeeded && figures.updateRatio() < 1.10 ? 0 : 1;
}
