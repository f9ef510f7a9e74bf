import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC
import "../"
import "../controls" as CustomControls
import "../other_popups" as OtherPopups

// The context menu of a settings page: restore the default or the factory settings of the
// connected unit. An expert unit chooses the parts to restore, other editions confirm a restore
// of the whole image; a preview has nothing to restore and says so.
Item {
    id: root

    readonly property alias menu: menu
    readonly property alias restorePopup: restorePopup
    readonly property alias defaultConfirm: defaultConfirm
    readonly property alias factoryConfirm: factoryConfirm

    anchors.fill: parent

    // Opens the menu at the top right corner of the page.
    function open() {
        menu.x = width - menu.width
        menu.y = 0
        menu.open()
    }

    function showPreviewNotice() {
        app.showNotificationBar("info", "preview_unavailableIn", "misc_close", "none")
    }

    function restoreDefaults() {
        if (cordex.isMosfetConnected()) {
            if (mosfet.firmwareEdition() === "expert")
                restorePopup.open()
            else
                defaultConfirm.open()
        } else if (mosfet.isVirtual()) {
            showPreviewNotice()
        }
    }

    function restoreFactory() {
        if (cordex.isMosfetConnected())
            factoryConfirm.open()
        else if (mosfet.isVirtual())
            showPreviewNotice()
    }

    CustomControls.Menu {
        id: menu
        objectName: "restoreMenu"

        QQC.Action {
            objectName: "contextMenu_restoreDefaultSettings"
            text: qsTrId("contextMenu_restoreDefaultSettings")
            onTriggered: root.restoreDefaults()
        }
        QQC.Action {
            objectName: "contextMenu_restoreFactorySettings"
            text: qsTrId("contextMenu_restoreFactorySettings")
            onTriggered: root.restoreFactory()
        }
    }

    OtherPopups.RestoreSettings {
        id: restorePopup
    }

    OtherPopups.ConfirmPopup {
        id: defaultConfirm
        objectName: "restoreDefaultConfirm"
        messageText: "alert_restoreDefaultSettings_title"
        onAcceptClicked: mosfet.restoreSettings("default")
    }

    OtherPopups.ConfirmPopup {
        id: factoryConfirm
        objectName: "restoreFactoryConfirm"
        messageText: "alert_restoreFactorySettings_title"
        onAcceptClicked: mosfet.restoreSettings("factory")
    }
}
