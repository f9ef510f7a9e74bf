import QtQuick 2.15
import "../controls" as CustomControls
import "../"

// The yellow bar shown over the pages while a preview unit is shown. Its close icon ends the
// preview and drops the unit.
Rectangle {
    id: root

    property alias text: label.text

    height: 32
    color: Colors.yellow

    Text {
        id: label
        objectName: "previewBarLabel"
        anchors.centerIn: parent
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeBody
        color: Colors.darkGraphite
    }

    CustomControls.ImageButton {
        objectName: "previewBarClose"
        anchors.right: parent.right
        anchors.rightMargin: Style.spacingRoomy
        anchors.verticalCenter: parent.verticalCenter
        sourceNormal: "qrc:/img/buttons/ic_no.svg"
        onClicked: {
            deviceController.showPreview("none", "", "")
            deviceController.disconnectMosfet()
        }
    }
}
