import QtQuick 2.15
import "controls" as CustomControls
import "scripts/language_table.js" as Languages

// The "preferences" page of the main screen: the hub to the account, equipment, language,
// privacy, feedback, help, licence and about pages, and the sign-out link. The entries follow
// the account's sign-in events; until the first one, equipment and feedback stay disabled and
// the notice is shown. A click on a disabled entry does nothing.
ScreenPage {
    id: page
    objectName: "preferences"

    // One signal per entry; calling one of them, as the main screen does with languageButton(),
    // acts as the entry's click.
    signal logoutButton()
    signal accountButton()
    signal helpButton()
    signal aboutButton()
    signal feedbackButton()
    signal licenseButton()
    signal privacyButton()
    signal languageButton()
    signal ecosystemButton()

    property bool signedIn: app.userAccount.isLogged()
    // Equipment, feedback, the notice and the privacy label wait for the first sign-in event.
    property bool signInEventSeen: false
    readonly property bool accountEntriesEnabled: signedIn && signInEventSeen
    property string languageName: ""

    Connections {
        target: app.userAccount
        function onLoginSuccess() {
            page.signedIn = true
            page.signInEventSeen = true
        }
        function onLogoutSuccess(forced) {
            page.signedIn = false
            page.signInEventSeen = true
        }
    }

    Connections {
        target: translation
        function onLanguageChanged() {
            const name = Languages.nameOf(translation.getCurrentLanguage())
            if (name !== "")
                page.languageName = name
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: Style.spacingXLarge
        contentHeight: entries.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: entries
            width: Math.min(parent.width, 600)
            spacing: Style.spacingSmall

            CustomControls.StatementBar {
                objectName: "preferences_notLoggedIn_statement"
                width: parent.width
                visible: !page.accountEntriesEnabled
                message: qsTrId("preferences_notLoggedIn_statement")
            }
            CustomControls.LabelBar {
                objectName: "accountEntry"
                width: parent.width
                label: page.signedIn ? qsTrId("account_myAccount") : qsTrId("account_logIn")
                iconMenuSource: "qrc:/img/buttons/arrow_right.svg"
                onClicked: page.signedIn ? page.accountButton() : page.logoutButton()
            }
            CustomControls.LabelBar {
                objectName: "ecosystem_list_title"
                width: parent.width
                label: qsTrId("ecosystem_list_title")
                enabled: page.accountEntriesEnabled
                iconMenuSource: "qrc:/img/buttons/arrow_right.svg"
                onClicked: {
                    if (enabled)
                        page.ecosystemButton()
                }
            }
            CustomControls.LabelBar {
                objectName: "languages_name"
                width: parent.width
                label: qsTrId("languages_name")
                selectionLabel: page.languageName
                iconMenuSource: "qrc:/img/buttons/arrow_right.svg"
                onClicked: page.languageButton()
                // Fills the name at once, through the same path as every later change.
                Component.onCompleted: translation.languageChanged()
            }
            CustomControls.LabelBar {
                objectName: "privacyEntry"
                width: parent.width
                label: page.accountEntriesEnabled ? qsTrId("privacy_name")
                                                  : qsTrId("privacyPolicy_name")
                iconMenuSource: "qrc:/img/buttons/arrow_right.svg"
                onClicked: page.privacyButton()
            }
            CustomControls.LabelBar {
                objectName: "submitFeedback_name"
                width: parent.width
                label: qsTrId("submitFeedback_name")
                enabled: page.accountEntriesEnabled
                iconMenuSource: "qrc:/img/buttons/arrow_right.svg"
                onClicked: {
                    if (enabled)
                        page.feedbackButton()
                }
            }
            CustomControls.LabelBar {
                objectName: "help_name"
                width: parent.width
                label: qsTrId("help_name")
                iconMenuSource: "qrc:/img/buttons/arrow_right.svg"
                onClicked: page.helpButton()
            }
            CustomControls.LabelBar {
                objectName: "license_name"
                width: parent.width
                label: qsTrId("license_name")
                iconMenuSource: "qrc:/img/buttons/arrow_right.svg"
                onClicked: page.licenseButton()
            }
            CustomControls.LabelBar {
                objectName: "about_name"
                width: parent.width
                label: qsTrId("about_name")
                iconMenuSource: "qrc:/img/buttons/arrow_right.svg"
                onClicked: page.aboutButton()
            }
            Item { width: 1; height: Style.spacingSmall }
            Text {
                objectName: "account_logOut"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: page.signedIn
                text: qsTrId("account_logOut")
                color: Colors.yellow
                font.family: Style.fontSairaRegular
                font.pixelSize: Style.fontSizeBody

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: page.logoutButton()
                }
            }
        }
    }
}
