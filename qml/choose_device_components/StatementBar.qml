import QtQuick 2.15
import "../"
import "../controls" as CustomControls

// A clickable notice of the connect pages: an info sign and a word-wrapped text; a click
// anywhere on it reports clicked(). As high as its text plus its margins.
Rectangle {
    id: root
    objectName: "choose_device_StatementBar"

    property string text: ""

    readonly property bool hovered: mouseArea.containsMouse

    signal clicked()

    implicitWidth: 400
    implicitHeight: label.height + 2 * Style.spacingMedium
    radius: 4
    color: hovered ? Colors.lightGraphite : Colors.darkGraphite
    border.width: 1
    border.color: Colors.blue

    CustomControls.SvgImage {
        id: icon
        x: Style.spacingMedium
        y: Style.spacingMedium
        source: "qrc:/img/element/ic_info.svg"
    }

    Text {
        id: label
        objectName: "statementBarText"
        x: icon.x + icon.width + Style.spacingMedium
        y: Style.spacingMedium
        width: Math.max(0, root.width - x - Style.spacingMedium)
        wrapMode: Text.WordWrap
        text: root.text
        color: Colors.white
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeSmall
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
