import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import "../"
import "../controls" as CustomControls
import "../scripts/ecosystem_rules.js" as Rules

// The list view of the equipment register: the rows, the register button (enabled while a real
// Orvik or Pelvar unit is connected) and the details panel of the selected row.
Item {
    id: root
    objectName: "mainPage"

    readonly property bool registerEnabled: d.registerEnabled
    readonly property var items: app.userAccount.ecosystemItemsList

    signal goToRegisterPage()

    function closeDetails() {
        detailsPanel.visible = false
        listGroup.currentItem = null
    }

    function showDetails(name, serialNumber) {
        var account = app.userAccount
        details.deviceName = name
        details.serialNumber = serialNumber
        details.itemType = account.getEcosystemItemType(serialNumber)
        if (details.itemType === "gearbox") {
            details.warrantyDate = qsTrId("ecosystem_element_warranty_lifetime")
            details.assignedTo = account.getEcosystemItemPropertyString(serialNumber, "assigned_to")
        } else {
            details.warrantyDate = account.getEcosystemItemPropertyString(serialNumber, "device_warranty")
            details.assignedTo = ""
        }
        details.mode = "normal"
        detailsPanel.visible = true
    }

    QtObject {
        id: d
        property bool registerEnabled: false
    }

    // Made when the page is first shown, the list starts from the unit connected then.
    Component.onCompleted: d.registerEnabled = Rules.isRegistrable(
                               Rules.connectedUnit(deviceController, mosfet, orvbt))

    ListGroup {
        id: listGroup
    }

    T.ScrollView {
        id: scroll
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: Style.spacingHuge
        anchors.topMargin: Style.spacingHuge
        width: Math.min(600, root.width - (detailsPanel.visible ? detailsPanel.width : 0)
                             - 3 * Style.spacingHuge)
        clip: true

        Column {
            width: scroll.width
            spacing: Style.spacingRoomy

            CustomControls.StatementBar {
                objectName: "ecosystem_list_etuRequiredStatement"
                width: parent.width
                visible: !d.registerEnabled
                message: qsTrId("ecosystem_list_etuRequiredStatement")
            }

            Text {
                objectName: "ecosystem_list_emptyState"
                width: parent.width
                visible: root.items.length === 0
                wrapMode: Text.WordWrap
                textFormat: Text.RichText
                text: qsTrId("ecosystem_list_emptyState")
                color: Colors.white
                font.family: Style.fontSairaRegular
                font.pixelSize: Style.fontSizeBody
            }

            Column {
                objectName: "ecosystemList"
                width: parent.width
                spacing: Style.spacingSmall
                visible: root.items.length > 0

                Repeater {
                    objectName: "ecosystemRows"
                    model: root.items

                    EcosystemListItem {
                        objectName: "ecosystemRow_" + index
                        width: parent.width
                        item: modelData
                        group: listGroup
                        onItemSelected: root.showDetails(name, serialNumber)
                    }
                }
            }

            Text {
                objectName: "ecosystem_list_register_desc"
                width: parent.width
                visible: root.items.length > 0
                wrapMode: Text.WordWrap
                textFormat: Text.RichText
                text: qsTrId("ecosystem_list_register_desc")
                color: Colors.mutedGrey
                font.family: Style.fontSairaRegular
                font.pixelSize: Style.fontSizeSmall
            }

            CustomControls.Button {
                objectName: "ecosystem_list_register_title"
                active: d.registerEnabled
                backgroundColor: d.registerEnabled ? Colors.yellow : Colors.buttonInactive
                labelColor: d.registerEnabled ? Colors.blackGraphite : Colors.buttonLabelInactive
                text: qsTrId("ecosystem_list_register_title")
                onClicked: {
                    if (d.registerEnabled)
                        root.goToRegisterPage()
                }
            }
        }
    }

    Item {
        id: detailsPanel
        objectName: "detailsPanel"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: Style.spacingHuge
        anchors.topMargin: Style.spacingHuge
        width: 420
        height: details.implicitHeight
        visible: false

        ItemDetailsPage {
            id: details
            anchors.fill: parent
            onClosePage: root.closeDetails()
        }
    }

    Connections {
        target: app.userAccount
        function onRegisterEcosystemItemSuccess() { root.closeDetails() }
        function onRegisterEcosystemItemFailure(errorCode) { root.closeDetails() }
        function onEcosystemItemsListChanged() { root.closeDetails() }
    }

    Connections {
        target: deviceController
        function onDeviceStatusChanged(device, action) {
            if (device !== "mosfet" && device !== "orvbt")
                return
            if (action === "connected") {
                if (Rules.isRegistrable(Rules.connectedUnit(deviceController, mosfet, orvbt)))
                    d.registerEnabled = true
            } else if (action === "disconnected") {
                d.registerEnabled = false
            }
        }
    }
}
