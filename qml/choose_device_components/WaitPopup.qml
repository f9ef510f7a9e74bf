import QtQuick 2.15
import QtQuick.Controls 2.15
import "../"
import "../controls" as CustomControls
import "../other_popups"
import "../choose_device_page_components/connect_flow.js" as Flow

// Asks the user to wait while a Bluetooth device connects. The owner opens and closes it; it
// gives up by itself 60000 ms after opening: it closes and reports timeoutOccured().
PopupFrame {
    id: root
    objectName: "WaitPopup"

    // "wavlet", "tallo", "orvbt"; its name goes into the text.
    property string deviceType: ""
    readonly property alias timeoutRunning: timeout.running

    signal timeoutOccured()

    readonly property string deviceName: {
        var name = Flow.waitName(deviceType)
        return name.translated ? qsTrId(name.text) : name.text
    }

    width: 440
    height: 34 + title.height + Style.spacingXLarge + busy.height + 42
    closePolicy: Popup.NoAutoClose

    onOpened: timeout.restart()
    onClosed: timeout.stop()

    Timer {
        id: timeout
        interval: 60000
        repeat: false
        onTriggered: {
            root.close()
            root.timeoutOccured()
        }
    }

    PopupTitle {
        id: title
        objectName: "waitPopupText"
        y: 34
        text: qsTrId("device_connecting_device").split("%1").join(root.deviceName)
    }

    CustomControls.DotsBusyIndicator {
        id: busy
        anchors.top: title.bottom
        anchors.topMargin: Style.spacingXLarge
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.visible
    }
}
