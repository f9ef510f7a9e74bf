import QtQuick 2.15
import QtQuick.Controls 2.15
import "../"

// The chosen message in full: title, date, the critical mark and the body with working links.
Rectangle {
    id: root

    property string mailTitle: ""
    property string mailMessage: ""
    property string mailDate: ""
    property bool mailCritical: false

    objectName: "mailDetails"
    radius: 10
    color: Colors.darkGraphite

    Item {
        id: header
        x: Style.spacingLarge
        y: Style.spacingLarge
        width: parent.width - 2 * Style.spacingLarge
        height: Math.max(title.height, mark.height) + Style.spacingXSmall + date.height

        CriticalMark {
            id: mark
            objectName: "mailDetailsCriticalMark"
            visible: root.mailCritical
            width: visible ? 20 : 0
            height: 20
            y: Style.spacingTiny
        }
        Text {
            id: title
            objectName: "mailDetailsTitle"
            anchors.left: mark.right
            anchors.leftMargin: mark.visible ? Style.spacingSmall : 0
            anchors.right: parent.right
            text: root.mailTitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Colors.white
            font.family: Style.fontSairaMedium
            font.pixelSize: Style.fontSizeTitle
        }
        Text {
            id: date
            objectName: "mailDetailsDate"
            anchors.top: title.bottom
            anchors.topMargin: Style.spacingXSmall
            width: parent.width
            text: root.mailDate
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Colors.blue
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeSmall
        }
    }

    Flickable {
        anchors.top: header.bottom
        anchors.topMargin: Style.spacingMedium
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Style.spacingLarge
        x: Style.spacingLarge
        width: parent.width - 2 * Style.spacingLarge
        contentHeight: body.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        MailText {
            id: body
            objectName: "mailDetailsBody"
            width: parent.width
            text: root.mailMessage
        }
    }
}
