import QtQuick 2.15
import QtQuick.Window 2.15

// The root window of the station.
Window {
    id: applicationWindow
    objectName: "applicationWindow"
    width: 1280
    height: 800
    visible: true
    color: "#01060B"
    title: "Nortak Control Station"

    FontLoader { id: fontRegular; source: "qrc:/fonts/Saira Regular.ttf" }

    Component.onCompleted: console.log("Nortak Control Station", app.getApplicationVersionString(),
                                       "window created")
}
