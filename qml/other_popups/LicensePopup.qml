import QtQuick 2.15
import QtQuick.Controls 2.15
import "../"
import "../controls" as CustomControls

// Asks the user to accept the privacy policy and the licence agreement, each behind a check
// box whose text links to the published document. Accept, active only while both boxes are
// ticked, closes the popup and reports the acceptance; exit reports the refusal and leaves the
// popup open. Neither Escape nor a press outside closes it.
Popup {
    id: root
    objectName: "LicensePopup"

    signal accepted()
    signal notAccepted()

    readonly property bool bothAccepted: privacyBox.checked && licenseBox.checked
    readonly property real windowWidth: Overlay.overlay ? Overlay.overlay.width : 480

    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    width: Math.min(windowWidth, 480)
    padding: Style.spacingXLarge

    Overlay.modal: Rectangle { color: Colors.black }

    background: Rectangle {
        color: Colors.darkGraphite
        radius: 10
    }

    onOpened: {
        privacyBox.checked = false
        licenseBox.checked = false
    }

    contentItem: Column {
        spacing: Style.spacingMedium

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72
            height: 72
            sourceSize: Qt.size(72, 72)
            source: "qrc:/img/element/nortak_logo1.svg"
        }
        CustomControls.CheckBox {
            id: privacyBox
            objectName: "privacyPreferences_privacyPolicy"
            width: parent.width
            checked: false
            text: app.language.appendHyperlink(qsTrId("privacyPreferences_privacyPolicy"),
                                               webLinks.privacyPolicy)
        }
        CustomControls.CheckBox {
            id: licenseBox
            objectName: "velda_license_agreement"
            width: parent.width
            checked: false
            text: app.language.appendHyperlink(qsTrId("velda_license_agreement"),
                                               webLinks.licenseAgreement)
        }
        Text {
            objectName: "misc_required"
            text: qsTrId("misc_required")
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeCaption
            color: Colors.lightGrey
        }
        CustomControls.DoubleButton {
            id: buttons
            objectName: "licensePopupButtons"
            anchors.horizontalCenter: parent.horizontalCenter
            width: implicitWidth
            height: implicitHeight
            cancelText: qsTrId("misc_exit")
            acceptText: qsTrId("misc_accept")
            acceptActive: root.bothAccepted
            onClicked: {
                if (action === "accept") {
                    root.close()
                    root.accepted()
                } else {
                    root.notAccepted()
                }
            }
        }
    }
}
