import QtQuick 2.15
import "../"
import "../controls" as CustomControls

// One page of the trigger calibration: header, text, an optional picture and a row of two
// buttons (accept and cancel), each of which may be left out.
Item {
    id: root

    property string header: qsTrId("calibrations_trigger_title")
    property color headerColor: Colors.white
    property string text: qsTrId("calibrations_trigger_desc")
    property string instruction: ""
    property url picture
    property string acceptText: QT_TRID_NOOP("misc_next")
    property string cancelText: QT_TRID_NOOP("misc_cancel")
    property bool buttonsActive: true
    property bool cancelShown: true
    default property alias extra: extraHolder.data

    signal accepted()
    signal cancelled()

    width: parent ? parent.width : 480
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: Style.spacingMedium

        Text {
            objectName: "calibrationHeader"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.header
            color: root.headerColor
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeTitle
        }
        Text {
            objectName: "calibrationText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            text: root.text
            visible: text !== ""
            color: Colors.lightGrey
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeBody
        }
        CustomControls.SvgImage {
            objectName: "calibrationPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 140
            source: root.picture
            visible: String(root.picture) !== ""
        }
        Item {
            id: extraHolder
            width: parent.width
            height: childrenRect.height
        }
        Text {
            objectName: "calibrationInstruction"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.instruction
            visible: text !== ""
            color: Colors.white
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeBody
        }
        CustomControls.DoubleButton {
            objectName: "calibrationButtons"
            anchors.horizontalCenter: parent.horizontalCenter
            width: implicitWidth
            height: implicitHeight
            acceptText: qsTrId(root.acceptText)
            cancelText: qsTrId(root.cancelText)
            acceptActive: root.buttonsActive
            cancelActive: root.buttonsActive
            visible: root.cancelShown
            onClicked: action === "accept" ? root.accepted() : root.cancelled()
        }
        CustomControls.Button {
            objectName: "calibrationSingleButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(implicitWidth, 160)
            visible: !root.cancelShown
            text: qsTrId(root.acceptText)
            onClicked: root.accepted()
        }
    }
}
