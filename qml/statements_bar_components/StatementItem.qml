import QtQuick 2.15
import "../"
import "../controls" as CustomControls

// One statement of the statements bar: the icon of its kind and its rich-text message. Only a
// click on the message counts; links inside the message are not followed.
Item {
    id: root

    // "info", "error" or "warning"; any other kind shows no icon.
    property string icon
    property string message

    signal clicked()

    function iconSource(kind) {
        switch (kind) {
        case "info": return "qrc:/img/element/velda-icons-info-static.svg"
        case "error": return "qrc:/img/element/velda-icons-info-negative.svg"
        case "warning": return "qrc:/img/element/velda-icon-info-warning.svg"
        default: return ""
        }
    }

    implicitWidth: 400
    implicitHeight: Math.max(iconImage.height, messageText.height) + 32

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Colors.darkGraphite
    }

    CustomControls.SvgImage {
        id: iconImage
        objectName: "statementItemIcon"
        x: 20
        anchors.verticalCenter: messageText.verticalCenter
        source: root.iconSource(root.icon)
        visible: String(source) !== ""
    }

    Text {
        id: messageText
        objectName: "statementItemMessage"
        x: iconImage.x + iconImage.width + 12
        y: 17
        width: Math.max(0, root.width - x - 32)
        text: root.message
        textFormat: Text.RichText
        wrapMode: Text.WordWrap
        color: Colors.white
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeSmall

        MouseArea {
            objectName: "statementItemMessageArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.clicked()
        }
    }
}
