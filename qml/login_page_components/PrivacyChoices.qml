import QtQuick 2.15
import "../"
import "../controls" as Controls

// The two privacy choices of a new account: sharing the statistics (ticked at first) and the
// serial-number box (unticked at first), which reports hiding the serial number when it is
// left unticked.
Column {
    readonly property bool statsAgreement: shareBox.checked
    readonly property bool hideSerialNumber: !serialBox.checked

    spacing: Style.spacingSmall

    Controls.CheckBox {
        id: shareBox
        objectName: "privacyPreferences_shareStatistics"
        width: parent.width
        checked: true
        text: qsTrId("privacyPreferences_shareStatistics")
    }
    Controls.CheckBox {
        id: serialBox
        objectName: "privacyPreferences_hideSerialNumber"
        width: parent.width
        checked: false
        text: qsTrId("privacyPreferences_hideSerialNumber")
    }
}
