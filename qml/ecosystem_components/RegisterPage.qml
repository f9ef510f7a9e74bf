import QtQuick 2.15
import "../"
import "../controls" as CustomControls
import "../other_popups" as OtherPopups
import "../scripts/ecosystem_rules.js" as Rules

// The registration of the connected unit, or of a gearbox for it when the unit is registered
// already.
Item {
    id: root
    objectName: "registerPage"

    property string registerType: "etu"
    property string serialNumber: ""
    property int deviceType: -1

    readonly property alias failurePopup: failurePopup
    readonly property alias datePicker: datePicker

    signal goToMainPage()

    // Takes the connected unit anew: a unit in the register gets a gearbox registration.
    function updateView() {
        var unit = Rules.connectedUnit(deviceController, mosfet, orvbt)
        if (unit === null || unit.isVirtual())
            return
        serialNumber = unit.serialNumber()
        dateInput.reset()
        if (app.userAccount.getEcosystemItemType(serialNumber) === "etu") {
            registerType = "gearbox"
            deviceType = -1
            serialInput.text = ""
        } else {
            registerType = "etu"
            deviceType = Rules.deviceTypeOf(unit.fullName())
            serialInput.text = serialNumber
        }
    }

    function showFailure(titleId, messageId) {
        failurePopup.titleText = titleId
        failurePopup.messageText = messageId
        failurePopup.open()
    }

    Column {
        x: Style.spacingHuge
        y: Style.spacingHuge
        width: Math.min(480, root.width - 2 * Style.spacingHuge)
        spacing: Style.spacingRoomy

        CustomControls.StatementBar {
            width: parent.width
            message: qsTrId("ecosystem_register_statement")
        }

        Item {
            width: parent.width
            height: serialInput.height

            CustomControls.TextEdit {
                id: serialInput
                objectName: "ecosystem_register_serialNumber"
                width: parent.width
                height: 40
                readOnly: root.registerType === "etu"
                maximumLength: 6
                validator: RegExpValidator { regExp: /[0-9a-zA-Z]{0,6}/ }
                placeholderText: qsTrId("ecosystem_register_serialNumber")
            }

            Text {
                objectName: "serialCounter"
                anchors.right: parent.right
                anchors.rightMargin: Style.spacingCompact
                anchors.verticalCenter: parent.verticalCenter
                visible: root.registerType === "gearbox"
                text: "%1/6".arg(serialInput.text.length)
                color: Colors.mutedGrey
                font.family: Style.fontSairaRegular
                font.pixelSize: Style.fontSizeSmall
            }
        }

        PurchaseDateInput {
            id: dateInput
            width: parent.width
            picker: datePicker
        }

        CustomControls.Button {
            id: registerButton
            objectName: "ecosystem_register_register"
            active: Rules.isCompleteSerial(serialInput.text) && dateInput.confirmed
            text: qsTrId("ecosystem_register_register")
            onClicked: {
                if (root.registerType === "etu")
                    app.userAccount.requestEtuRegistration(root.serialNumber, root.deviceType,
                                                           datePicker.selectedDate)
                else
                    app.userAccount.requestGearboxRegistration(root.serialNumber,
                                                               serialInput.text.toUpperCase(),
                                                               datePicker.selectedDate)
            }
        }
    }

    DatePicker {
        id: datePicker
    }

    OtherPopups.InfoPopup {
        id: failurePopup
        onButtonClicked: close()
    }

    Connections {
        target: deviceController
        function onDeviceStatusChanged(device, action) {
            if ((device === "mosfet" || device === "orvbt") && action === "connected")
                root.updateView()
        }
    }

    Connections {
        target: app.userAccount
        function onRegisterEcosystemItemSuccess() {
            root.goToMainPage()
        }
        function onRegisterEcosystemItemFailure(errorCode) {
            if (errorCode === -1) {
                app.showNotificationBar("error", QT_TRID_NOOP("networkConnection_result_failed_noConnection"),
                                        QT_TRID_NOOP("misc_close"), "none")
            } else if (errorCode === 405) {
                root.showFailure(QT_TRID_NOOP("ecosystem_registrationStatus_alreadyRegistered_title"),
                                 QT_TRID_NOOP("ecosystem_registrationStatus_alreadyRegistered_desc_etu"))
            } else if (errorCode === 406) {
                root.showFailure(QT_TRID_NOOP("ecosystem_registrationStatus_invalidSn_title"),
                                 QT_TRID_NOOP("ecosystem_registrationStatus_invalidSn_desc"))
            } else if (errorCode === 409) {
                root.showFailure(QT_TRID_NOOP("ecosystem_registrationStatus_alreadyRegistered_title"),
                                 root.registerType === "etu"
                                     ? QT_TRID_NOOP("ecosystem_registrationStatus_alreadyRegistered_desc_account")
                                     : QT_TRID_NOOP("ecosystem_registrationStatus_alreadyRegistered_desc"))
            } else {
                app.showNotificationBar("error", QT_TRID_NOOP("misc_unknownError"), QT_TRID_NOOP("misc_close"), "none")
            }
        }
    }
}
