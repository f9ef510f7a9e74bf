import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC
import Diagnostics 1.0
import "../"
import "../controls" as CustomControls
import "../other_popups" as OtherPopups
import "dtc_title.js" as DtcTitle

// The details of one trouble code: its title, explanation and vibration signal, then its
// possible reasons and remedies side by side, each split into items when the popup is about to
// open. The popup is as wide as the window allows, up to 726 px, and as high as its content,
// up to the window's height less 60 px; a longer content scrolls.
QQC.Popup {
    id: root
    objectName: "DtcDetailPopup"

    property var record: null
    property var reasonItems: []
    property var todoItems: []

    readonly property real windowWidth: parent ? parent.width : 726
    readonly property real windowHeight: parent ? parent.height : 600

    function translate(id) {
        return qsTrId(id)
    }

    // Opens the popup for one record.
    function show(dtcRecord) {
        record = dtcRecord
        open()
    }

    parent: QQC.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 0
    closePolicy: QQC.Popup.CloseOnEscape | QQC.Popup.CloseOnPressOutside
    width: Math.min(windowWidth, 726)
    height: Math.min(windowHeight - 60, content.implicitHeight + 2 * Style.spacingXLarge)

    QQC.Overlay.modal: Rectangle { color: Colors.modalShade }

    background: Rectangle {
        color: Colors.darkGraphite
        radius: 10
    }

    onAboutToShow: {
        var text = record ? record : { reason: "", todo: "" }
        reasonItems = parser.getParsedList(text.reason)
        todoItems = parser.getParsedList(text.todo)
        flickable.contentY = 0
    }

    Diagnostics {
        id: parser
    }

    Flickable {
        id: flickable
        anchors.fill: parent
        anchors.margins: Style.spacingXLarge
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: flickable.width
            spacing: Style.spacingMedium

            Text {
                objectName: "dtcPopupTitle"
                width: parent.width
                text: DtcTitle.title(root.record, root.translate)
                wrapMode: Text.WordWrap
                color: Colors.white
                font.family: Style.fontSairaMedium
                font.pixelSize: Style.fontSizeTitle
            }

            Text {
                objectName: "dtcPopupExplanation"
                width: parent.width
                text: root.record ? root.record.explanation : ""
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Colors.lightGrey
                font.family: Style.fontSairaRegular
                font.pixelSize: Style.fontSizeBody
            }

            SectionTitle {
                text: qsTrId("diagnostics_section_vibrations")
            }

            DotList {
                objectName: "dtcPopupVibrations"
                width: parent.width
                items: root.record ? [root.record.vibrations] : []
            }

            Row {
                width: parent.width
                spacing: Style.spacingLarge

                Column {
                    width: (parent.width - parent.spacing) / 2
                    spacing: Style.spacingSmall

                    SectionTitle {
                        text: qsTrId("diagnostics_section_possibleReason")
                    }
                    DotList {
                        objectName: "dtcPopupReasons"
                        width: parent.width
                        items: root.reasonItems
                    }
                }

                Column {
                    width: (parent.width - parent.spacing) / 2
                    spacing: Style.spacingSmall

                    SectionTitle {
                        text: qsTrId("diagnostics_section_possibleSolution")
                    }
                    DotList {
                        objectName: "dtcPopupSolutions"
                        width: parent.width
                        items: root.todoItems
                    }
                }
            }

            CustomControls.Button {
                objectName: "misc_close"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("misc_close")
                onClicked: root.close()
            }
        }
    }

    OtherPopups.UnitGoneCloser { popup: root }
}
