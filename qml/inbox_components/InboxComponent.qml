import QtQuick 2.15
import "../"
import "../scripts/inbox_rules.js" as Rules

// One message of the inbox list: the icon of its state (with the critical mark), its title on
// one line, up to two lines of its body and its date; the selected card is edged in blue.
Rectangle {
    id: root

    property int mailDatabaseId: 0
    property bool mailCritical: false
    property bool mailRead: false
    property bool mailSelected: false
    property string mailTitle: ""
    property string mailMessage: ""
    property string mailDate: ""

    signal clicked()

    objectName: "inboxComponent_" + mailDatabaseId
    height: 160
    radius: 10
    color: Colors.darkGraphite
    border.width: mailSelected ? 2 : 0
    border.color: Colors.blue

    Image {
        id: icon
        objectName: "inboxIcon"
        readonly property string state: root.mailSelected ? "opened" : (root.mailRead ? "read" : "new")
        x: Style.spacingRoomy
        y: Style.spacingRoomy
        width: 48
        height: 48
        sourceSize: Qt.size(48, 48)
        source: Rules.iconOf(root.mailSelected, root.mailRead)

        CriticalMark {
            objectName: "inboxCriticalMark"
            visible: root.mailCritical
            pale: root.mailRead && !root.mailSelected
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: -Style.spacingTiny
            anchors.bottomMargin: -Style.spacingTiny
            width: 20
            height: 20
        }
    }

    Column {
        anchors.left: icon.right
        anchors.leftMargin: Style.spacingMedium
        anchors.right: parent.right
        anchors.rightMargin: Style.spacingRoomy
        y: Style.spacingRoomy
        spacing: Style.spacingXSmall

        Text {
            objectName: "inboxTitle"
            width: parent.width
            text: root.mailTitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Colors.white
            font.family: Style.fontSairaMedium
            font.pixelSize: Style.fontSizeLarge
        }
        Text {
            objectName: "inboxPreview"
            width: parent.width
            height: Math.min(implicitHeight, 2 * fontMetrics.lineSpacing)
            clip: true
            text: root.mailMessage
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            color: Colors.mutedGrey
            linkColor: Colors.mutedGrey
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeSmall
            FontMetrics { id: fontMetrics; font.family: Style.fontSairaRegular; font.pixelSize: Style.fontSizeSmall }
        }
        Text {
            objectName: "inboxDate"
            width: parent.width
            text: root.mailDate
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Colors.blue
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeCaption
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
