import QtQuick 2.15

// The "account" page of the main screen: the profile editor of the signed-in user. It shows nothing
// yet; this file holds the interface that the main screen connects to.
ScreenPage {
    objectName: "account"

    signal userIdentificationNameChanged()
    // Whether the tool bar's save button is to be enabled.
    signal saveButtonEnableChanged(bool state)

    // Saves the edited profile; there is no editor yet, so nothing is sent.
    function editRequest() {
    }
}
