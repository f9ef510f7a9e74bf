import QtQuick 2.15
import "controls"
import "login_page_components" as Login

// The "account" page of the main screen: the signed-in user's e-mail (read only), nick, name and
// surname, and the password, folded into one line until the user asks to change it. The tool
// bar's save button follows saveButtonEnableChanged and calls editRequest(); the edit itself,
// its rules and its answers belong to the user account. The privacy choices are sent as they
// are (the privacy page changes them).
ScreenPage {
    id: page
    objectName: "account"

    signal userIdentificationNameChanged()
    // Whether the tool bar's save button is to be enabled.
    signal saveButtonEnableChanged(bool state)

    // True while the old- and new-password inputs are shown instead of the folded line.
    property bool passwordUnfolded: false

    function editRequest() {
        app.userAccount.editRequest(nickEdit.text, nameEdit.text, oldPasswordEdit.text,
                                    newPasswordEdit.text, app.userAccount.isStatsAgreement(),
                                    app.userAccount.isSerialNumberHidden())
    }

    function updateSaveButtonEnableChange() {
        return nickEdit.text !== app.userAccount.nick()
                || nameEdit.text !== app.userAccount.name()
                || oldPasswordEdit.text !== ""
                || newPasswordEdit.text !== ""
    }

    function refill() {
        passwordUnfolded = false
        emailEdit.text = app.userAccount.email()
        nickEdit.text = app.userAccount.nick()
        nameEdit.text = app.userAccount.name()
        oldPasswordEdit.text = ""
        newPasswordEdit.text = ""
    }

    function showError(textId) {
        app.showNotificationBar("error", textId, QT_TRID_NOOP("misc_close"), "none")
    }

    onVisibleChanged: {
        if (visible)
            refill()
    }

    Connections {
        target: app.userAccount
        function onEditSuccess() {
            oldPasswordEdit.text = ""
            newPasswordEdit.text = ""
            page.saveButtonEnableChanged(false)
            app.showNotificationBar("info", QT_TRID_NOOP("account_edit_result_success_settingsSaved"),
                                    QT_TRID_NOOP("misc_ok"), "none")
            page.userIdentificationNameChanged()
        }
        function onEditFailure(errorCode) {
            const messages = {
                "-1": QT_TRID_NOOP("networkConnection_result_failed_noConnection"),
                "0": QT_TRID_NOOP("networkConnection_result_failed_serverIssue"),
                "1": QT_TRID_NOOP("account_validation_nickname_tooShort"),
                "2": QT_TRID_NOOP("account_validation_name_tooShort"),
                "4": QT_TRID_NOOP("account_validation_password_tooShort"),
                "5": QT_TRID_NOOP("account_validation_password_oldNotProvided"),
                "6": QT_TRID_NOOP("account_validation_nickname_occupied")
            }
            const textId = messages[String(errorCode)]
            if (textId !== undefined)
                page.showError(textId)
        }
        function onLogoutSuccess(forced) {
            emailEdit.text = ""
            nickEdit.text = ""
            nameEdit.text = ""
            oldPasswordEdit.text = ""
            newPasswordEdit.text = ""
        }
    }

    Column {
        anchors.centerIn: parent
        width: 360
        spacing: Style.spacingSmall

        Login.FieldLabel { text: qsTrId("misc_email") }
        TextEdit {
            id: emailEdit
            objectName: "misc_email"
            width: parent.width
            height: 40
            readOnly: true
        }
        Login.FieldLabel { text: qsTrId("account_nickname") }
        TextEdit {
            id: nickEdit
            objectName: "account_nickname"
            width: parent.width
            height: 40
            placeholderText: qsTrId("account_nickname")
            onTextChanged: page.saveButtonEnableChanged(page.updateSaveButtonEnableChange())
        }
        Login.FieldLabel { text: qsTrId("account_nameSurname") }
        TextEdit {
            id: nameEdit
            objectName: "account_nameSurname"
            width: parent.width
            height: 40
            onTextChanged: page.saveButtonEnableChanged(page.updateSaveButtonEnableChange())
        }
        Row {
            objectName: "passwordLine"
            visible: !page.passwordUnfolded
            spacing: Style.spacingSmall
            Login.FieldLabel { text: qsTrId("account_password") }
            Text {
                objectName: "account_changePassword"
                text: qsTrId("account_changePassword")
                color: Colors.blue
                font.family: Style.fontSairaRegular
                font.pixelSize: Style.fontSizeSmall
                font.underline: true
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: page.passwordUnfolded = true
                }
            }
        }
        Login.FieldLabel {
            visible: page.passwordUnfolded
            text: qsTrId("account_oldPassword")
        }
        TextPassword {
            id: oldPasswordEdit
            objectName: "account_oldPassword"
            visible: page.passwordUnfolded
            width: parent.width
            height: 40
            onTextChanged: page.saveButtonEnableChanged(page.updateSaveButtonEnableChange())
        }
        Login.FieldLabel {
            visible: page.passwordUnfolded
            text: qsTrId("account_newPassword")
        }
        TextPassword {
            id: newPasswordEdit
            objectName: "account_newPassword"
            visible: page.passwordUnfolded
            width: parent.width
            height: 40
            onTextChanged: page.saveButtonEnableChanged(page.updateSaveButtonEnableChange())
        }
    }
}
