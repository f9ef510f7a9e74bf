import QtQuick 2.15
import "../"
import "../controls" as CustomControls
import "../scripts/statistics_rules.js" as Rules

// Asks whether to clear one statistic (settingName: its clear type) or all of them ("all").
// "misc_clear" closes the popup and then reports the type; "misc_cancel" only closes it.
// Every status change of the unit forgets the type; a connection takes the unit's name, and
// the unit going away closes the popup.
PopupFrame {
    id: root
    objectName: "ClearStatistics"

    property string settingName: ""
    property string deviceName: ""
    readonly property string messageText: settingName === "all"
        ? qsTrId("statistics_reset_all_alert_question")
        : qsTrId("statistics_reset_alert_question").split("%1").join(
              Rules.clearName(settingName, deviceName, function(id) { return qsTrId(id) }))

    signal yesClicked(string settingName)

    width: Math.max(440, buttons.width + 64)
    height: 34 + textHeight(message) + (note.visible ? Style.spacingSnug + note.height : 0) + 24
            + buttons.height + 42

    Text {
        id: message
        objectName: "clearStatisticsMessage"
        x: Style.popupSideMargin
        y: 34
        width: root.width - 2 * Style.popupSideMargin
        text: root.messageText
        textFormat: Text.RichText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Colors.white
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeTitle
    }

    PopupMessage {
        id: note
        objectName: "clearStatisticsNote"
        anchors.top: message.bottom
        anchors.topMargin: Style.spacingSnug
        text: root.settingName === "efficiency" ? qsTrId("wavletTelemetry_efficiency_clear_desc") : ""
    }

    CustomControls.DoubleButton {
        id: buttons
        objectName: "clearStatisticsButtons"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 42 - height
        width: implicitWidth
        height: implicitHeight
        focus: true
        acceptText: qsTrId("misc_clear")
        cancelText: qsTrId("misc_cancel")
        onClicked: {
            var type = root.settingName
            root.close()
            if (action === "accept")
                root.yesClicked(type)
        }
    }

    Connections {
        target: typeof deviceController !== "undefined" ? deviceController : null
        ignoreUnknownSignals: true

        function onDeviceStatusChanged(device, action) {
            if (device !== "mosfet")
                return
            root.settingName = ""
            if (action === "connected") {
                var id = Rules.deviceNameId(mosfet.type())
                root.deviceName = id !== "" ? qsTrId(id) : ""
            } else if (action === "disconnected" || action === "forced_disconnect") {
                root.close()
            }
        }
    }
}
