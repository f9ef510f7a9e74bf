import QtQuick 2.15
import "../"

// The password reset of an e-mail account.
// Its form and requests come with the account's registration and password services; for now
// it offers only the way back to the sign-in form.
Item {
    id: page
    objectName: "restorePasswordPage"

    // The back text: the login page shows the sign-in form again.
    signal backButtonClicked()

    Text {
        objectName: "misc_back"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: Style.spacingXXLarge
        text: qsTrId("misc_back")
        font.family: fontRegular.name
        font.pixelSize: Style.fontSizeBody
        color: Colors.blue
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: page.backButtonClicked()
        }
    }
}
