import QtQuick 2.15
import "controls" as CustomControls
import "user_report_components"
import "scripts/user_reports.js" as Reports

// The "feedback" page of the main screen: the user's e-mail address (shown, not sent), the
// feedback text and the send button. A signed-in user with an e-mail address sends the text
// through app.feedback; the answer closes the page on success, and shows its info bar even
// when it comes after the user has left. The text is emptied whenever the page is left.
ScreenPage {
    id: page
    objectName: "feedback"

    readonly property alias emailField: emailField
    readonly property alias feedbackText: feedbackText
    readonly property alias sendButton: sendButton

    signal closePage()

    function showInfo(messageText) {
        app.showNotificationBar("info", messageText, "misc_close", "none")
    }

    function refillEmail() {
        var field = Reports.emailField(app.userAccount)
        emailField.text = field.text
        emailField.readOnly = field.locked
        emailField.selectByMouse = !field.locked
    }

    function send() {
        if (!Reports.signedInWithEmail(app.userAccount))
            showInfo("submitFeedback_unavailableWhen_notLoggedIn")
        else
            app.feedback.send(feedbackText.text)
    }

    onVisibleChanged: {
        if (visible)
            refillEmail()
        else
            feedbackText.text = ""
    }

    Connections {
        target: app.feedback
        function onSendSuccess() {
            page.closePage()
            page.showInfo("misc_notificationBar_feedbackSent")
        }
        function onSendFailure(httpCode) {
            page.showInfo(Reports.failureMessage(httpCode))
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: Style.spacingXLarge
        contentHeight: form.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: form
            width: Math.min(parent.width, 600)
            spacing: Style.spacingSmall

            FormLabel { text: qsTrId("misc_email") }
            CustomControls.TextEdit {
                id: emailField
                objectName: "misc_email"
                width: parent.width
                height: 40
                placeholderText: qsTrId("misc_email")
            }
            Item { width: 1; height: Style.spacingSmall }
            FormLabel { text: qsTrId("submitFeedback_yourFeedback") }
            CustomControls.TextArea {
                id: feedbackText
                objectName: "submitFeedback_yourFeedback"
                width: parent.width
                height: Math.max(200, getHeight())
            }
            Item { width: 1; height: Style.spacingSmall }
            CustomControls.Button {
                id: sendButton
                objectName: "submitFeedback_name"
                forceSize: Qt.size(220, 40)
                text: qsTrId("submitFeedback_name")
                onClicked: page.send()
            }
        }
    }
}
