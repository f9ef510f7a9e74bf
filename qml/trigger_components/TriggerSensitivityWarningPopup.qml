import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC
import "../"
import "../controls" as CustomControls
import "../other_popups" as OtherPopups

// The warning that a threshold this low may fire on a light touch. It closes only by its
// button (or when the unit goes away); closing with "don't show again" ticked keeps it away for
// the rest of the program's run.
OtherPopups.PopupFrame {
    id: root
    objectName: "TriggerSensitivityWarningPopup"

    property bool doNotShowAgain: false

    closePolicy: QQC.Popup.NoAutoClose
    width: 460
    height: column.implicitHeight + 2 * Style.spacingXLarge

    // Opens unless the user asked not to see it again.
    function warn() {
        if (!doNotShowAgain && !opened)
            open()
    }

    onAboutToShow: dontShow.checked = false
    onClosed: {
        if (dontShow.checked)
            doNotShowAgain = true
    }

    Column {
        id: column
        x: Style.popupSideMargin
        y: Style.spacingXLarge
        width: root.width - 2 * Style.popupSideMargin
        spacing: Style.spacingMedium

        Text {
            objectName: "misc_warning"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("misc_warning")
            color: Colors.white
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeTitle
        }
        Text {
            objectName: "etuSettings_triggerPreferences_tooSensitive_desc"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTrId("etuSettings_triggerPreferences_tooSensitive_desc")
            color: Colors.lightGrey
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeBody
        }
        CustomControls.CheckBox {
            id: dontShow
            objectName: "misc_dontShowAgain"
            text: qsTrId("misc_dontShowAgain")
            checked: false
        }
        CustomControls.Button {
            objectName: "misc_close"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(implicitWidth, 160)
            text: qsTrId("misc_close")
            onClicked: root.close()
        }
    }

    OtherPopups.UnitGoneCloser { popup: root }
}
