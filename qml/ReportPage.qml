import QtQuick 2.15
import "controls" as CustomControls
import "user_report_components"
import "scripts/user_reports.js" as Reports

// The "report" page of the main screen: a signed-in user describes a problem with the connected
// unit, answers three questions about it and sends it; the report leaves as the unit's usage
// report carrying the text (mosfet.sendUserReport). Each press sends a new report without
// waiting; every answer of app.manualReport shows its info bar, also after the user has left
// the page, and a success returns to the diagnostics page. The description is emptied whenever
// the page is left; the questions keep their answers.
ScreenPage {
    id: page
    objectName: "report"

    // The unit's name as the questions show it; the main screen sets it on each connection.
    property string deviceName: "VUZ"

    readonly property alias emailField: emailField
    readonly property alias description: description
    readonly property alias firstInstallation: firstInstallation
    readonly property alias alreadyUsed: alreadyUsed
    readonly property alias firesWhenPressed: firesWhenPressed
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

    function withDeviceName(id) {
        return qsTrId(id).split("%1").join(deviceName)
    }

    function send() {
        if (!Reports.signedInWithEmail(app.userAccount)) {
            showInfo("manualReport_unavailableWhen_notLoggedIn")
            return
        }
        if (!cordex.isMosfetConnected() || cordex.isMosfetVirtual()) {
            showInfo("manualReport_unavailableWhen_deviceNotConnected")
            return
        }
        mosfet.sendUserReport(Reports.reportText(firstInstallation.checked, alreadyUsed.checked,
                                                 firesWhenPressed.checked, description.text))
    }

    onVisibleChanged: {
        if (visible)
            refillEmail()
        else
            description.text = ""
    }

    Connections {
        target: app.manualReport
        function onSendSuccess() {
            page.closePage()
            page.showInfo("misc_notificationBar_reportSent")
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
            FormLabel { text: qsTrId("manualReport_problemDescription") }
            CustomControls.TextArea {
                id: description
                objectName: "manualReport_problemDescription"
                width: parent.width
                height: Math.max(160, getHeight())
                placeholderText: qsTrId("manualReport_problemDescription_placeholderText")
            }
            Item { width: 1; height: Style.spacingSmall }
            CustomControls.CheckBox {
                id: firstInstallation
                objectName: "manualReport_firstInstallation"
                width: parent.width
                checked: false
                text: page.withDeviceName("manualReport_firstInstallation")
            }
            CustomControls.CheckBox {
                id: alreadyUsed
                objectName: "manualReport_alreadyUsedAEG"
                width: parent.width
                checked: false
                text: page.withDeviceName("manualReport_alreadyUsedAEG")
            }
            CustomControls.CheckBox {
                id: firesWhenPressed
                objectName: "manualReport_AEGFires"
                width: parent.width
                checked: false
                text: qsTrId("manualReport_AEGFires")
            }
            Item { width: 1; height: Style.spacingSmall }
            CustomControls.Button {
                id: sendButton
                objectName: "manualReport_sendReport"
                forceSize: Qt.size(220, 40)
                text: qsTrId("manualReport_sendReport")
                onClicked: page.send()
            }
            Text {
                objectName: "manualReport_detectedErrorsAttached"
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTrId("manualReport_detectedErrorsAttached")
                font.family: Style.fontSairaRegular
                font.pixelSize: Style.fontSizeCaption
                color: Colors.lightGrey
            }
        }
    }
}
