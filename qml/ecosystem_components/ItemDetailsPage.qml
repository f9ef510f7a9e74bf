import QtQuick 2.15
import "../"
import "../controls" as CustomControls
import "../other_popups" as OtherPopups

// The details of one register entry, a unit or a gearbox: its texts, a unit's purchase-date
// change and the removal with its confirmation.
Item {
    id: root
    objectName: "itemDetailsPage"

    property string deviceName: ""
    property string serialNumber: ""
    property string warrantyDate: ""
    property string assignedTo: ""
    property string mode: "normal"
    property string itemType: "etu"

    readonly property alias removeConfirmation: removeConfirmation
    readonly property alias datePicker: datePicker

    signal closePage()

    implicitWidth: 420
    implicitHeight: column.height + 2 * Style.spacingLarge

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Colors.darkGraphite
    }

    Column {
        id: column
        x: Style.spacingLarge
        y: Style.spacingLarge
        width: parent.width - 2 * Style.spacingLarge
        spacing: Style.spacingMedium

        Text {
            objectName: "deviceName"
            text: root.deviceName
            color: Colors.white
            font.family: Style.fontSairaBold
            font.pixelSize: Style.fontSizeTitle
        }

        CustomControls.StatementBar {
            width: parent.width
            message: qsTrId("ecosystem_register_statement")
        }

        DetailRow {
            objectName: "dashboard_serialNumber_title"
            width: parent.width
            label: qsTrId("dashboard_serialNumber_title")
            value: root.serialNumber
        }

        DetailRow {
            objectName: "ecosystem_element_warranty"
            width: parent.width
            visible: root.mode !== "edit"
            label: qsTrId("ecosystem_element_warranty")
            value: root.warrantyDate
        }

        PurchaseDateInput {
            id: dateInput
            width: parent.width
            visible: root.mode === "edit"
            picker: datePicker
        }

        DetailRow {
            objectName: "ecosystem_element_assignedTo"
            width: parent.width
            visible: root.itemType === "gearbox"
            label: qsTrId("ecosystem_element_assignedTo")
            value: root.assignedTo
        }

        Row {
            spacing: Style.spacingRoomy

            CustomControls.Button {
                id: editButton
                objectName: "ecosystem_element_edit"
                visible: root.itemType === "etu"
                mainAction: root.mode === "edit"
                active: root.mode !== "edit" || dateInput.confirmed
                text: root.mode === "edit" ? qsTrId("misc_save") : qsTrId("ecosystem_element_edit")
                onClicked: {
                    if (root.mode === "edit") {
                        root.mode = "normal"
                        app.userAccount.requestEtuPurchaseDateUpdate(root.serialNumber,
                                                                     datePicker.selectedDate)
                    } else {
                        root.mode = "edit"
                        dateInput.reset(app.userAccount.getEcosystemItemPropertyString(
                                            root.serialNumber, "device_theoretical_purchase"))
                    }
                }
            }

            CustomControls.Button {
                objectName: "ecosystem_element_remove"
                mainAction: false
                text: root.mode === "edit" ? qsTrId("misc_cancel") : qsTrId("ecosystem_element_remove")
                onClicked: {
                    if (root.mode === "edit")
                        root.mode = "normal"
                    else
                        removeConfirmation.open()
                }
            }
        }
    }

    DatePicker {
        id: datePicker
    }

    OtherPopups.ConfirmMessagePopup {
        id: removeConfirmation
        titleText: root.itemType === "gearbox" ? QT_TRID_NOOP("ecosystem_element_removeAlert_title")
                                               : QT_TRID_NOOP("ecosystem_element_removeEtuAlert_title")
        messageText: root.itemType === "gearbox" ? QT_TRID_NOOP("ecosystem_element_removeAlert_subtitle")
                                                 : QT_TRID_NOOP("ecosystem_element_removeEtuAlert_subtitle")
        cancelText: QT_TRID_NOOP("misc_cancel")
        acceptText: QT_TRID_NOOP("ecosystem_element_remove")
        onButtonClicked: {
            if (action === "accept")
                app.userAccount.requestItemRemove(root.serialNumber)
            close()
        }
    }

    Connections {
        target: app.userAccount
        function onUpdateEcosystemItemWarrantyDate() {
            root.warrantyDate = app.userAccount.getEcosystemItemPropertyString(root.serialNumber,
                                                                               "device_warranty")
        }
        function onEcosystemUnexpectedError() {
            root.closePage()
            app.showNotificationBar("error", QT_TRID_NOOP("misc_unknownError"), QT_TRID_NOOP("misc_close"), "none")
        }
        function onUnregisterEcosystemEquipmentFinished() {
            root.closePage()
        }
    }
}
