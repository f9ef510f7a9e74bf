import QtQuick 2.15
import "../"
import "../controls" as CustomControls

// The privacy page's main view: the account's statistics agreement and whether its serial
// numbers are shown (the account stores "hidden", so that switch is the inverse). The switches
// are set from the account whenever the view is shown and after a refused edit; a user change
// asks the account to edit just that choice, the password left unchanged.
Item {
    id: root

    readonly property alias shareSwitch: shareRow.switchItem
    readonly property alias serialSwitch: serialRow.switchItem

    signal openPolicy()

    function refresh() {
        shareRow.switchItem.setState(app.userAccount.isStatsAgreement() ? 1 : 0)
        serialRow.switchItem.setState(app.userAccount.isSerialNumberHidden() ? 0 : 1)
    }

    function edit(statsAgreement, hideSerialNumber) {
        const account = app.userAccount
        account.editRequest(account.nick(), account.name(), "", "", statsAgreement,
                            hideSerialNumber)
    }

    onVisibleChanged: {
        if (visible)
            refresh()
    }
    Component.onCompleted: {
        if (visible)
            refresh()
    }

    Connections {
        target: app.userAccount
        function onEditFailure(errorCode) { root.refresh() }
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: Style.spacingXLarge
        contentHeight: rows.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: rows
            width: Math.min(parent.width, 600)
            spacing: Style.spacingLarge

            PrivacySwitchRow {
                id: shareRow
                objectName: "privacy_shareStatistics"
                width: parent.width
                title: qsTrId("privacy_shareStatistics_title")
                description: qsTrId("privacyPreferences_shareStatistics")
                onValueModified: root.edit(value === 1, app.userAccount.isSerialNumberHidden())
            }
            PrivacySwitchRow {
                id: serialRow
                objectName: "privacy_showSerialNumber"
                width: parent.width
                title: qsTrId("privacy_showSerialNumber_title")
                description: qsTrId("privacyPreferences_hideSerialNumber")
                onValueModified: root.edit(app.userAccount.isStatsAgreement(), value !== 1)
            }
            CustomControls.LabelBar {
                objectName: "privacyPolicy_name"
                width: parent.width
                label: qsTrId("privacyPolicy_name")
                iconMenuSource: "qrc:/img/buttons/arrow_right.svg"
                onClicked: root.openPolicy()
            }
        }
    }
}
