import QtQuick 2.15
import Qt.labs.settings 1.1 as Labs
import "../"
import "../controls" as CustomControls
import "../other_popups" as OtherPopups

// The notice over the list of every code the unit can report: the list is the maker's
// encyclopedia, not the unit's findings. It opens only while General/KodrixWarning is 0 or
// absent; "misc_ok" with the box ticked stores 1 there, so that it never opens again.
OtherPopups.PopupFrame {
    id: root
    objectName: "WarningPopup"

    readonly property alias dontShowAgain: dontShowAgain

    // The stored choice: 0 while the notice is on; a key absent or without a value counts as 0.
    function storedChoice() {
        var stored = generalSettings.value("KodrixWarning", 0)
        return stored === undefined || stored === null || stored === "" ? 0 : Number(stored)
    }

    // Opens the notice unless the user has turned it off.
    function offer() {
        if (storedChoice() !== 0)
            return
        dontShowAgain.checked = false
        open()
    }

    function acknowledge() {
        if (dontShowAgain.checked)
            generalSettings.setValue("KodrixWarning", 1)
        close()
    }

    width: 520
    height: 34 + title.height + Style.spacingSnug + subtitle.height + Style.spacingRoomy
            + dontShowAgain.height + Style.spacingLarge + okButton.height + 42

    Labs.Settings {
        id: generalSettings
        category: "General"
    }

    OtherPopups.PopupTitle {
        id: title
        objectName: "diagnostics_dtcListAll_popup_title"
        y: 34
        text: qsTrId("diagnostics_dtcListAll_popup_title")
    }

    OtherPopups.PopupMessage {
        id: subtitle
        objectName: "diagnostics_dtcListAll_popup_subtitle"
        anchors.top: title.bottom
        anchors.topMargin: Style.spacingSnug
        text: qsTrId("diagnostics_dtcListAll_popup_subtitle")
    }

    CustomControls.CheckBox {
        id: dontShowAgain
        objectName: "misc_dontShowAgain"
        anchors.top: subtitle.bottom
        anchors.topMargin: Style.spacingRoomy
        x: Style.popupWideSideMargin
        width: root.width - 2 * Style.popupWideSideMargin
        checked: false
        text: qsTrId("misc_dontShowAgain")
    }

    CustomControls.Button {
        id: okButton
        objectName: "misc_ok"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 42 - height
        text: qsTrId("misc_ok")
        onClicked: root.acknowledge()
    }

    OtherPopups.UnitGoneCloser { popup: root }
}
