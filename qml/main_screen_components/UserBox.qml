import QtQuick 2.15
import "../controls" as CustomControls
import "../"

// The top of the left column: on macOS the three window dots, then the maker's logo, the user's
// display name and an arrow. A click on the logo, the name or the arrow reports clicked.
Item {
    id: root

    property string displayName
    property bool macWindowButtons: false

    signal clicked()
    signal closeClicked()
    signal minimizeClicked()
    signal maximizeClicked()

    height: 115

    Row {
        objectName: "userBoxWindowDots"
        visible: root.macWindowButtons
        x: 7
        y: 7
        spacing: Style.windowDotsSpacing

        Repeater {
            model: [
                { name: "userBoxCloseDot", color: Colors.red },
                { name: "userBoxMinimizeDot", color: Colors.yellow },
                { name: "userBoxMaximizeDot", color: Colors.green }
            ]

            Rectangle {
                objectName: modelData.name
                width: 12
                height: 12
                radius: 6
                color: modelData.color

                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (index === 0)
                            root.closeClicked()
                        else if (index === 1)
                            root.minimizeClicked()
                        else
                            root.maximizeClicked()
                    }
                }
            }
        }
    }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: Style.sideMenuInset
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 8
        spacing: Style.spacingCompact

        Rectangle {
            objectName: "userBoxLogo"
            anchors.verticalCenter: parent.verticalCenter
            width: 60
            height: 60
            radius: 30
            color: Colors.lightGraphite
            border.width: 2
            border.color: Colors.borderBlue

            CustomControls.SvgImage {
                anchors.centerIn: parent
                width: Math.min(implicitWidth, 40)
                height: Math.min(implicitHeight, 40)
                fillMode: Image.PreserveAspectFit
                source: "qrc:/img/element/nortak_logo1.svg"
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.clicked()
            }
        }

        Text {
            objectName: "userBoxName"
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            wrapMode: Text.Wrap
            text: root.displayName
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeBody
            color: Colors.white

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.clicked()
            }
        }

        CustomControls.ImageButton {
            objectName: "userBoxArrow"
            anchors.verticalCenter: parent.verticalCenter
            width: 60
            fillMode: Image.Pad
            sourceNormal: "qrc:/img/buttons/arrow_right.svg"
            onClicked: root.clicked()
        }
    }
}
