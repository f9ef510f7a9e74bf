import QtQuick 2.15
import "controls" as CustomControls
import "."

// The main screen's top tool bar: back button, title, the context button of the shown page and,
// except on macOS, the window buttons. titleText is a translation id or an already translated
// text. contextMenuType is "none", "dots", "mail" (the inbox with its unread badge) or "ok" (the
// save button, drawn switched off while contextMenuEnabled is false but clickable all the same).
Rectangle {
    id: root

    property string titleText: "dashboard_name"
    property bool backButtonVisible: false
    property string contextMenuType: "none"
    property bool contextMenuEnabled: true
    property int unreadCount: 0
    property bool windowButtonsVisible: true
    property bool windowFullScreen: false

    readonly property bool warehouseVersion: typeof WAREHOUSE_VERSION !== "undefined"
                                             && WAREHOUSE_VERSION
    readonly property bool vimbraVersion: typeof VIMBRA_VERSION !== "undefined" && VIMBRA_VERSION

    signal menuClicked()
    signal backClicked()
    signal closeClicked()
    signal maximizeClicked()
    signal minimizeClicked()

    height: 84
    color: Colors.darkGraphite

    CustomControls.ImageButton {
        id: backButton
        objectName: "topToolbarBackButton"
        x: 35
        y: 35
        width: 60
        fillMode: Image.PreserveAspectFit
        horizontalAlignment: Image.AlignLeft
        visible: root.backButtonVisible
        sourceNormal: "qrc:/img/buttons/ic_back.svg"
        onClicked: root.backClicked()
    }

    Text {
        id: title
        objectName: "topToolbarTitle"
        x: root.backButtonVisible ? backButton.x + backButton.width + 10 : 50
        y: 35
        text: qsTrId(root.titleText) + (root.warehouseVersion ? "   (WAREHOUSE EDITION)" : "")
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeTitle
        color: root.warehouseVersion ? Colors.yellow : Colors.white
    }

    Text {
        objectName: "topToolbarVimbraText"
        visible: root.vimbraVersion
        anchors.right: parent.right
        anchors.rightMargin: Style.editionTextRightMargin
        anchors.top: parent.verticalCenter
        anchors.topMargin: Style.spacingCompact
        text: "VIMBRA Edition 1.0"
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeTitle
        color: Colors.white
    }

    Row {
        id: windowButtons
        objectName: "topToolbarWindowButtons"
        visible: root.windowButtonsVisible
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: Style.windowButtonsTopMargin
        layoutDirection: Qt.RightToLeft

        CustomControls.ImageButton {
            objectName: "topToolbarCloseButton"
            sourceNormal: "qrc:/img/buttons/ic_close_normal.svg"
            sourceHover: "qrc:/img/buttons/ic_close_hover.svg"
            sourceClicked: "qrc:/img/buttons/ic_close_clicked.svg"
            onClicked: root.closeClicked()
        }

        CustomControls.ImageButton {
            readonly property string kind: root.windowFullScreen ? "collapse" : "fullscreen"
            objectName: "topToolbarMaximizeButton"
            sourceNormal: "qrc:/img/buttons/ic_" + kind + "_normal.svg"
            sourceHover: "qrc:/img/buttons/ic_" + kind + "_hover.svg"
            sourceClicked: "qrc:/img/buttons/ic_" + kind + "_clicked.svg"
            onClicked: root.maximizeClicked()
        }

        CustomControls.ImageButton {
            objectName: "topToolbarMinimizeButton"
            sourceNormal: "qrc:/img/buttons/ic_minimize_normal.svg"
            sourceHover: "qrc:/img/buttons/ic_minimize_hover.svg"
            sourceClicked: "qrc:/img/buttons/ic_minimize_clicked.svg"
            onClicked: root.minimizeClicked()
        }
    }

    CustomControls.ImageButton {
        objectName: "topToolbarDotsButton"
        visible: root.contextMenuType === "dots"
        anchors.right: parent.right
        y: 45
        width: 60
        fillMode: Image.PreserveAspectFit
        sourceNormal: "qrc:/img/element/three_dots.svg"
        onClicked: root.menuClicked()
    }

    CustomControls.ImageButton {
        id: inboxButton
        objectName: "topToolbarInboxButton"
        visible: root.contextMenuType === "mail"
        anchors.right: parent.right
        anchors.rightMargin: Style.spacingModerate
        anchors.verticalCenter: title.verticalCenter
        sourceNormal: "qrc:/img/buttons/ic_inbox.svg"
        onClicked: root.menuClicked()

        Rectangle {
            objectName: "topToolbarInboxBadge"
            visible: root.unreadCount > 0
            width: 16
            height: 16
            radius: 8
            color: Colors.red
            x: inboxButton.width - width / 2
            y: -height / 2

            Text {
                objectName: "topToolbarInboxBadgeCount"
                anchors.centerIn: parent
                text: root.unreadCount
                font.family: Style.fontSairaRegular
                font.pixelSize: Style.fontSizeTiny
                color: Colors.white
            }
        }
    }

    CustomControls.ImageButton {
        objectName: "topToolbarSaveButton"
        visible: root.contextMenuType === "ok"
        anchors.right: parent.right
        anchors.rightMargin: Style.spacingRoomy
        anchors.verticalCenter: title.verticalCenter
        sourceNormal: root.contextMenuEnabled ? "qrc:/img/element/ic_save.svg"
                                              : "qrc:/img/element/ic_save_off.svg"
        onClicked: root.menuClicked()
    }
}
