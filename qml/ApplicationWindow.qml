import QtQuick 2.15
import QtQuick.Window 2.15

// The root window of the station. It provides the body font to every QML file as fontRegular
// and holds the main screen over its whole area.
Window {
    id: applicationWindow
    objectName: "applicationWindow"
    width: 1200
    height: 728
    minimumWidth: 1200
    minimumHeight: 600
    visible: true
    color: "#01060B"
    title: "Nortak Control Station"

    FontLoader { id: fontRegular; source: "qrc:/fonts/Saira Regular.ttf" }

    MainScreenPage {
        anchors.fill: parent
    }

    Component.onCompleted: console.log("Nortak Control Station", app.getApplicationVersionString(),
                                       "window created")
}
