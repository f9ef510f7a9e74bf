import QtQuick 2.15
import Qt.labs.settings 1.1 as Labs
import "../"
import "../controls"

// The sign-in form: e-mail and password, the log-in button, Google and Facebook sign-in, and
// the texts that lead to the registration, the password reset and going on without an
// account. At start it asks the account for the silent sign-in of a user who was signed in
// (when the recorded legal texts are current; otherwise the main window does).
Item {
    id: mainPage
    objectName: "mainPage"

    readonly property alias email: emailEdit.text
    readonly property alias password: passwordEdit.text

    signal signUpButtonClicked()
    signal forgotPasswordButtonClicked()
    signal facebookButtonClicked()
    signal skipRegistrationButtonClicked()

    // "L" signs in with e-mail and password, only when both are given; "G" and "F" pass their
    // values on unchanged; any other type does nothing.
    function login(email, password, type) {
        if (type === "L") {
            if (email !== "" && password !== "")
                app.userAccount.loginRequest(email, password, "L")
        } else if (type === "G" || type === "F") {
            app.userAccount.loginRequest(email, password, type)
        }
    }

    function focusEmail() {
        emailEdit.focusInput()
    }

    onVisibleChanged: {
        if (visible)
            focusEmail()
    }

    Labs.Settings {
        id: accountSettings
        category: "Account"
    }

    Connections {
        target: app.userAccount
        function onLogoutSuccess(forced) {
            emailEdit.text = ""
            passwordEdit.text = ""
        }
    }

    Column {
        id: form
        anchors.centerIn: parent
        width: 360
        spacing: Style.spacingMedium

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72
            height: 72
            sourceSize: Qt.size(72, 72)
            source: "qrc:/img/element/nortak_logo1.svg"
        }

        Text {
            text: qsTrId("misc_email").toUpperCase()
            font.family: fontRegular.name
            font.pixelSize: Style.fontSizeSmall
            color: Colors.lightGrey
        }
        TextEdit {
            id: emailEdit
            objectName: "misc_email"
            width: parent.width
            height: 40
            maximumLength: 250
            Keys.onTabPressed: passwordEdit.focusInput()
        }

        Text {
            text: qsTrId("account_password")
            font.family: fontRegular.name
            font.pixelSize: Style.fontSizeSmall
            color: Colors.lightGrey
        }
        TextPassword {
            id: passwordEdit
            objectName: "account_password"
            width: parent.width
            height: 40
            maximumLength: 40
            onAccepted: mainPage.login(emailEdit.text, passwordEdit.text, "L")
        }

        Button {
            objectName: "account_logIn"
            width: parent.width
            forceSize: Qt.size(parent.width, 40)
            text: qsTrId("account_logIn")
            onClicked: mainPage.login(emailEdit.text, passwordEdit.text, "L")
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Style.spacingLarge

            // The Google and Facebook sign-in pictures.
            Rectangle {
                id: googlePicture
                objectName: "googleLogin"
                width: 40
                height: 40
                radius: 20
                color: Colors.white
                Text {
                    anchors.centerIn: parent
                    text: "G"
                    font.family: Style.fontSairaBold
                    font.pixelSize: Style.fontSizeHeadline
                    color: Colors.googleBlue
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: mainPage.login("", "", "G")
                }
            }
            Rectangle {
                id: facebookPicture
                objectName: "facebookLogin"
                width: 40
                height: 40
                radius: 20
                color: Colors.facebookBlue
                Text {
                    anchors.centerIn: parent
                    text: "f"
                    font.family: Style.fontSairaBold
                    font.pixelSize: Style.fontSizeDisplay
                    color: Colors.white
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: mainPage.facebookButtonClicked()
                }
            }
        }

        Text {
            objectName: "account_noAccount"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("account_noAccount")
            textFormat: Text.RichText
            font.family: fontRegular.name
            font.pixelSize: Style.fontSizeSmall
            color: Colors.white
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: mainPage.signUpButtonClicked()
            }
        }
        Text {
            objectName: "account_forgotPassword"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("account_forgotPassword")
            font.family: fontRegular.name
            font.pixelSize: Style.fontSizeSmall
            color: Colors.blue
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: mainPage.forgotPasswordButtonClicked()
            }
        }
        Text {
            objectName: "account_skipRegistration"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("account_skipRegistration")
            font.family: fontRegular.name
            font.pixelSize: Style.fontSizeSmall
            color: Colors.lightGrey
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: mainPage.skipRegistrationButtonClicked()
            }
        }
    }


    Component.onCompleted: {
        emailEdit.text = String(accountSettings.value("Email", ""))
        if (visible)
            focusEmail()
        if (String(accountSettings.value("Online", "false")) === "true"
                && Number(accountSettings.value("EULA", 0)) >= app.license.getVersion("eula"))
            app.userAccount.storedLoginRequest()
    }
}
