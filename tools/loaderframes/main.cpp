// velda_loaderframes <folder> <frames> <size>: writes frame_00.png ... into the folder.
#include "spinnerpainter.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QTextStream err(stderr);
    // The program's own name is the first argument, so three given ones make four.
    if (arguments.size() != 4) {
        err << "usage: velda_loaderframes <folder> <frames> <size>\n";
        return 2;
    }
    bool framesOk = false;
    bool sizeOk = false;
    const int frames = arguments.at(2).toInt(&framesOk);
    const int size = arguments.at(3).toInt(&sizeOk);
    // The upper limit of 100 frames keeps the last index at 99, which fits the two digits of the
    // file names. Wrong arguments end with code 2, file trouble with 1.
    if (!framesOk || !sizeOk || frames < 2 || frames > 100 || size < 8 || size > 1024) {
        err << "frames must be 2 to 100 and size 8 to 1024\n";
        return 2;
    }
    QDir folder(arguments.at(1));
    // mkpath also makes missing parent folders and succeeds when the folder is already there.
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "cannot create " << folder.path() << "\n";
        return 1;
    }

    const SpinnerPainter painter(size, frames);
    for (int i = 0; i < frames; ++i) {
        const QString name =
            folder.filePath(QStringLiteral("frame_%1.png").arg(i, 2, 10, QLatin1Char('0')));
        // The first failure ends the run; frames written before it stay in the folder.
        if (!painter.frame(i).save(name, "PNG")) {
            err << "cannot write " << name << "\n";
            return 1;
        }
    }
    return 0;
}
