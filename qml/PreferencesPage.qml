import QtQuick 2.15

// The "preferences" page of the main screen: the entries to the account, help, legal and language
// pages. It shows nothing yet; this file holds the interface that the main screen connects to.
ScreenPage {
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
}
