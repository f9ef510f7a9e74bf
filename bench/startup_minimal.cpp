// The reference of the start-up benchmark: a minimal Qt Quick window of the station's size
// and colour, with one line of text, on the same platform as the station.
#include "startupprobe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace {

const char windowSource[] = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    width: 1200
    height: 728
    visible: true
    color: "#01060B"
    Text { anchors.centerIn: parent; color: "white"; text: "Nortak Control Station" }
}
)";

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(windowSource);
    auto* window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 1;
    reportLoaded();
    reportFirstFrame(window, true);
    return application.exec();
}
