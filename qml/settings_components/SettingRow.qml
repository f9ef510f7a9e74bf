import QtQuick 2.15
import "../"

// One line of a settings popup: the title at the left and the editor (the row's child) at the
// right, vertically centred. editorRoom is what the editor may take beside the title.
Item {
    id: root

    property string title: ""
    readonly property real editorRoom: Math.max(0, width - titleText.implicitWidth - 24)

    default property alias editor: holder.data

    width: parent ? parent.width : 0
    implicitHeight: Math.max(titleText.implicitHeight, holder.childrenRect.height, 32)
    height: implicitHeight

    Text {
        id: titleText
        objectName: "settingRowTitle"
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        color: Colors.white
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeBody
    }

    Item {
        id: holder
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
