import QtQuick 2.15
import "privacy_page_components"

// The "license" page of the main screen: the program's licence agreement.
ScreenPage {
    objectName: "license"

    LegalText {
        objectName: "eula"
        anchors.fill: parent
        textName: "eula"
    }
}
