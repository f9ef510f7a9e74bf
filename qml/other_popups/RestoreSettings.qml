import QtQuick 2.15
import "../"
import "../controls" as CustomControls

// Chooses the parts of an expert unit's settings to restore to their defaults: each of the
// three profiles and the settings that no profile holds. The marks stay from one opening to
// the next. "misc_yes" (active while something is marked) hands the list to the unit
// controller and starts the restore.
PopupFrame {
    id: root
    objectName: "RestoreSettings"

    readonly property alias staticBox: staticBox
    // The marked profiles, one flag each.
    property var profileMarks: [false, false, false]
    readonly property bool anyChosen: staticBox.checked || profileMarks.indexOf(true) >= 0

    // The parts marked: 0 for the settings without profiles, then 1 to 3 for the profiles.
    function chosenParts() {
        var parts = []
        if (staticBox.checked)
            parts.push(0)
        for (var i = 0; i < 3; ++i) {
            if (profileMarks[i])
                parts.push(i + 1)
        }
        return parts
    }

    // The check box of profile i (0 to 2).
    function profileBox(i) {
        return profileBoxes.itemAt(i)
    }

    function restore() {
        if (!anyChosen)
            return
        mosfet.setRestoreDefaultSettingsData(chosenParts())
        mosfet.restoreSettings("default")
        close()
    }

    width: Math.max(480, buttons.width + 64)
    height: 32 + title.height + 10 + message.height + 20 + boxes.height + 24 + buttons.height + 42

    PopupTitle {
        id: title
        objectName: "restoreSettingsTitle"
        y: 32
        text: qsTrId("alert_restoreDefaultSettings_title")
    }

    PopupMessage {
        id: message
        objectName: "restoreSettingsMessage"
        anchors.top: title.bottom
        anchors.topMargin: Style.spacingSnug
        text: qsTrId("alert_restoreDefaultSettings_desc")
    }

    Column {
        id: boxes
        anchors.top: message.bottom
        anchors.topMargin: Style.spacingRoomy
        x: 40
        width: root.width - 80
        spacing: Style.spacingSmall

        Repeater {
            id: profileBoxes
            model: 3

            CustomControls.CheckBox {
                objectName: "restoreProfile" + index
                width: boxes.width
                checked: false
                text: qsTrId("misc_profile") + " " + (index + 1)
                onCheckedChanged: {
                    var marks = root.profileMarks.slice()
                    marks[index] = checked
                    root.profileMarks = marks
                }
            }
        }

        CustomControls.CheckBox {
            id: staticBox
            objectName: "restoreStatic"
            width: boxes.width
            checked: false
            text: qsTrId("alert_restoreDefaultSettings_staticProfile_title")
        }
    }

    CustomControls.DoubleButton {
        id: buttons
        objectName: "restoreSettingsButtons"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 42 - height
        width: implicitWidth
        height: implicitHeight
        focus: true
        acceptText: qsTrId("misc_yes")
        cancelText: qsTrId("misc_cancel")
        acceptActive: root.anyChosen
        onClicked: {
            if (action === "accept")
                root.restore()
            else
                root.close()
        }
    }

    UnitGoneCloser { popup: root }
}
