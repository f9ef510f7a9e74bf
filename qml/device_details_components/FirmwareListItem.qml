import QtQuick 2.15
import "../"
import "../controls" as CustomControls

// One offered firmware of an available-firmware list: a ring with a dot for the installed one,
// the version, and an arrow. A click on the row opens it (the arrow turns) to show the change
// log and the install button, and closes it again. The button reports the entry's index; the
// page that holds the list decides what to install.
Item {
    id: root

    // The list entry (a FirmwareListItem object) and its index in the list.
    property var entry: null
    property int listIndex: -1
    property bool open: false

    readonly property string versionString: entry ? entry.versionString : ""
    readonly property bool installationState: entry ? entry.installationState : false
    readonly property string changelog: entry ? entry.changelog : ""

    readonly property int closedHeight: 54
    readonly property int openHeight: changelog !== ""
                                      ? changelogText.height + installButton.height + 120
                                      : installButton.height + 90

    signal itemSelected(int index)

    implicitWidth: 600
    height: open ? openHeight : closedHeight
    clip: true

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Colors.darkGraphite
    }

    MouseArea {
        objectName: "firmwareListItemRow"
        anchors.fill: parent
        onClicked: root.open = !root.open
    }

    Item {
        id: header
        width: parent.width
        height: root.closedHeight

        Rectangle {
            id: ring
            objectName: "firmwareListItemRing"
            x: Style.spacingLarge
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            radius: 9
            color: "transparent"
            border.width: 2
            border.color: root.installationState ? Colors.blue : Colors.mutedGrey

            Rectangle {
                objectName: "firmwareListItemDot"
                anchors.centerIn: parent
                width: 8
                height: 8
                radius: 4
                color: Colors.blue
                visible: root.installationState
            }
        }

        Text {
            objectName: "firmwareListItemVersion"
            anchors.left: ring.right
            anchors.leftMargin: Style.spacingMedium
            anchors.verticalCenter: parent.verticalCenter
            text: root.versionString
            color: Colors.white
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeBody
        }

        CustomControls.SvgImage {
            objectName: "firmwareListItemArrow"
            anchors.right: parent.right
            anchors.rightMargin: Style.spacingLarge
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/img/buttons/arrow_down.svg"
            rotation: root.open ? 180 : 0

            Behavior on rotation {
                NumberAnimation { duration: 150 }
            }
        }
    }

    Text {
        id: changelogText
        objectName: "firmwareListItemChangelog"
        anchors.top: header.bottom
        anchors.topMargin: Style.spacingSmall
        x: Style.spacingLarge
        width: root.width - 2 * Style.spacingLarge
        visible: root.open && text !== ""
        text: root.changelog
        wrapMode: Text.WordWrap
        color: Colors.lightGrey
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeSmall
    }

    CustomControls.Button {
        id: installButton
        objectName: "misc_update"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Style.spacingLarge
        anchors.right: parent.right
        anchors.rightMargin: Style.spacingLarge
        width: implicitWidth
        height: implicitHeight
        visible: root.open
        text: qsTrId("misc_update")
        onClicked: root.itemSelected(root.listIndex)
    }
}
