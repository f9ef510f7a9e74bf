import QtQuick 2.15
import "../"

// A clickable row with an optional icon on the left, a label, an optional selection label and
// an optional icon on the right. `enabled` is the bar's own property: a bar that is not enabled
// greys its label and shows no hover, but still receives the mouse and still emits clicked.
Rectangle {
    id: root

    property string label
    property string selectionLabel
    property url iconLabelSource
    property url iconMenuSource
    property bool enabled: true

    // The hover overlay is shown while the mouse is over an enabled bar.
    readonly property bool highlighted: mouseArea.containsMouse && root.enabled

    signal clicked()

    implicitWidth: 400
    implicitHeight: 56
    radius: 4
    color: Colors.darkGraphite

    Rectangle {
        objectName: "labelBarHover"
        anchors.fill: parent
        radius: root.radius
        border.width: 1
        border.color: Colors.lightGraphite
        opacity: root.highlighted ? 1.0 : 0.0
        gradient: Gradient {
            GradientStop { position: 0.0; color: Colors.darkGraphite }
            GradientStop { position: 1.0; color: Colors.lightGraphite }
        }

        Behavior on opacity {
            NumberAnimation { duration: 150 }
        }
    }

    SvgImage {
        id: labelIcon
        objectName: "labelBarIcon"
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        source: root.iconLabelSource
        visible: String(root.iconLabelSource) !== ""
    }

    Text {
        id: labelText
        objectName: "labelBarLabel"
        x: labelIcon.visible ? labelIcon.width + 40 : 24
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, (selectionText.visible ? selectionText.x - 16 : menuIcon.x - 16) - x)
        text: root.label
        elide: Text.ElideRight
        color: root.enabled ? Colors.white : Colors.mutedGrey
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeBody
    }

    Text {
        id: selectionText
        objectName: "labelBarSelection"
        anchors.right: menuIcon.visible ? menuIcon.left : parent.right
        anchors.rightMargin: menuIcon.visible ? 8 : 24
        anchors.verticalCenter: parent.verticalCenter
        visible: text !== ""
        text: root.selectionLabel
        color: Colors.mutedGrey
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeBody
    }

    SvgImage {
        id: menuIcon
        objectName: "labelBarMenuIcon"
        anchors.right: parent.right
        anchors.rightMargin: Style.spacingLarge
        anchors.verticalCenter: parent.verticalCenter
        source: root.iconMenuSource
        visible: String(root.iconMenuSource) !== ""
    }

    MouseArea {
        id: mouseArea
        objectName: "labelBarMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
