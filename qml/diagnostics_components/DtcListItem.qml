import QtQuick 2.15
import "../"
import "../controls" as CustomControls
import "dtc_title.js" as DtcTitle

// One trouble code in a grid: its icon, its title (at most three lines), the explanation cut to
// two lines, and the "read more" link that asks for the detail popup. The grid sets the height;
// naturalHeight is what the content needs.
Item {
    id: root

    property var record: null

    readonly property real naturalHeight: Math.max(icon.height, column.implicitHeight)

    signal readMore(var record)

    implicitHeight: naturalHeight

    function translate(id) {
        return qsTrId(id)
    }

    CustomControls.SvgImage {
        id: icon
        objectName: "dtcIcon"
        source: root.record ? DtcTitle.icon(root.record.iconType) : ""
    }

    Column {
        id: column
        anchors.left: icon.right
        anchors.leftMargin: Style.spacingMedium
        anchors.right: parent.right
        spacing: Style.spacingSmall

        Text {
            objectName: "dtcTitle"
            width: parent.width
            text: DtcTitle.title(root.record, root.translate)
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            color: Colors.white
            font.family: Style.fontSairaMedium
            font.pixelSize: Style.fontSizeLarge
        }

        Text {
            objectName: "dtcExplanation"
            width: parent.width
            text: root.record ? root.record.explanation : ""
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: Colors.lightGrey
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeSmall
        }

        Text {
            objectName: "misc_readMore"
            text: qsTrId("misc_readMore")
            color: Colors.yellow
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeSmall
            font.underline: readMoreArea.containsMouse

            MouseArea {
                id: readMoreArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.readMore(root.record)
            }
        }
    }
}
