import QtQuick 2.15
import QtQuick.Controls 2.15
import "../"

// Waits for an outcome that the owner writes into `result`, and stays up for at least 3000 ms
// after each opening. `result` is not reset on opening: an owner that waits for a new outcome
// sets it back to "undefined" itself. The user cannot close the popup; its owner may.
Popup {
    id: root
    objectName: "BusyIndicatorPopup"

    property string text
    property string result: "undefined"
    // The 3000 ms since the last opening are over.
    readonly property bool minimumTimeElapsed: d.minimumTimeElapsed

    width: 440
    height: 234
    modal: true
    focus: true
    padding: 0
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay

    Overlay.modal: Rectangle { color: Colors.modalShade }

    background: Rectangle {
        color: Colors.darkGraphite
        radius: 10
    }

    onAboutToShow: {
        d.minimumTimeElapsed = false
        minimumTimer.restart()
    }
    onAboutToHide: minimumTimer.stop()
    onResultChanged: {
        if (result !== "undefined" && d.minimumTimeElapsed)
            close()
    }

    QtObject {
        id: d
        property bool minimumTimeElapsed: false
    }

    Timer {
        id: minimumTimer
        interval: 3000
        repeat: false
        onTriggered: {
            d.minimumTimeElapsed = true
            if (root.result !== "undefined")
                root.close()
        }
    }

    Text {
        id: label
        objectName: "busyIndicatorPopupText"
        x: 28
        y: 30
        width: root.width - 56
        text: qsTrId(root.text)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Colors.white
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeTitle
    }

    AnimatedImage {
        id: spinner
        objectName: "busyIndicatorPopupSpinner"
        anchors.top: label.bottom
        anchors.topMargin: Style.spacingModerate
        anchors.horizontalCenter: parent.horizontalCenter
        source: "qrc:/animations/loader/loader_spinner_mhdpi.webp"
        playing: root.visible
    }
}
