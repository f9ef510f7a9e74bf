import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC
import SettingsList 1.0 as SL
import "controls" as CustomControls
import "diagnostics_components" as DiagnosticsParts
import "other_popups" as OtherPopups
import "scripts/dtc_table.js" as DtcTable
import "scripts/links.js" as Links

// The "diagnostics" page of the main screen: the trouble codes the unit has stored ("current")
// and every code its model can report ("all"), each opening its detail popup. The lists are
// built on the unit's status events only (and emptied by a successful clear); the menu clears
// the stored codes, leads to the report page and opens the maker's messenger and help centre.
ScreenPage {
    id: page
    objectName: "diagnostics"

    // The trouble codes listed: "current" or "all".
    property string selectedPage: "current"
    property int parentYPosition: 84

    property var currentList: []
    property var allList: []
    // Whether the menu's clear action is offered.
    property bool clearEnabled: false
    // Whether the lists were built for a preview, whose grid still offers the clear button.
    property bool previewUnit: false

    readonly property alias menu: menu
    readonly property alias currentGrid: currentGrid
    readonly property alias allGrid: allGrid
    readonly property alias noErrorsView: noErrorsView
    readonly property alias clearPopup: clearPopup
    readonly property alias warningPopup: warningPopup
    readonly property alias detailPopup: detailPopup

    signal sendReport()

    function translate(id) {
        return qsTrId(id)
    }

    function unitState() {
        return {
            supported: mosfet.isSupported(),
            locked: mosfet.isLocked(),
            expertStructure: mosfet.hasExpertEepromStructure(),
            virtual: mosfet.isVirtual()
        }
    }

    function errorByte(n) {
        return mosfet.getSetting([SL.Settings.ERROR_1, SL.Settings.ERROR_2, SL.Settings.ERROR_3,
                                  SL.Settings.ERROR_4, SL.Settings.ERROR_5][n - 1])
    }

    function getDtcData(key) {
        return DtcTable.record(key, mosfet.type(), translate)
    }

    function getCurrentDtcList() {
        return DtcTable.currentList(mosfet.type(), mosfet.variant(), errorByte, translate)
    }

    function getKodrixList() {
        return DtcTable.kodrixList(mosfet.type(), mosfet.variant(), translate)
    }

    function clearRule() {
        return DtcTable.clearAllowed(unitState(), currentList.length)
    }

    function openMenu() {
        menu.x = width - menu.width
        menu.y = 0
        menu.open()
    }

    // The unit reported a status: connected units (and previews) list their codes, any other
    // status empties the lists.
    function onUnitStatus(action) {
        if ((action === "connected" || action === "connect_preview")
                && DtcTable.hasTroubleCodes(mosfet.type())) {
            currentList = getCurrentDtcList()
            allList = getKodrixList()
        } else {
            currentList = []
            allList = []
        }
        previewUnit = action === "connect_preview" && mosfet.isVirtual()
        clearEnabled = (action === "connected" || action === "connect_preview") && clearRule()
    }

    function onClearAnswer(error) {
        if (error === "") {
            currentList = []
            clearEnabled = false
        } else {
            clearEnabled = !allGrid.visible
        }
    }

    // The user confirmed the clear, from the menu or from the grid's button.
    function clearConfirmed() {
        if (cordex.isMosfetVirtual())
            app.showNotificationBar("info", "preview_unavailableIn", "misc_close", "none")
        else if (!cordex.isMosfetConnected())
            app.showNotificationBar("info", "misc_notificationBar_deviceNotConnected",
                                    "misc_close", "none")
        else
            mosfet.clearDtc()
    }

    function reportRequested() {
        if (app.userAccount.isLogged())
            sendReport()
        else
            app.showNotificationBar("info", "manualReport_unavailableWhen_notLoggedIn",
                                    "misc_close", "none")
    }

    onSelectedPageChanged: {
        if (selectedPage === "current") {
            clearEnabled = mosfet.isConnected() && clearRule()
        } else if (selectedPage === "all") {
            clearEnabled = false
            warningPopup.offer()
        }
    }

    // A page first made while a unit or a preview is there (pages are made when first shown)
    // lists its codes as on the unit's last status.
    Component.onCompleted: {
        if (cordex.isMosfetVirtual())
            onUnitStatus("connect_preview")
        else if (cordex.isMosfetConnected())
            onUnitStatus("connected")
    }

    Connections {
        target: deviceController
        ignoreUnknownSignals: true

        function onDeviceStatusChanged(device, action) {
            if (device === "mosfet")
                page.onUnitStatus(action)
        }

        function onSettingsDataChanged(reason, error) {
            if (reason === "clear_dtc")
                page.onClearAnswer(error)
        }
    }

    DiagnosticsParts.DtcGrid {
        id: currentGrid
        objectName: "currentDtcGrid"
        anchors.fill: parent
        anchors.margins: Style.spacingLarge
        visible: page.selectedPage === "current" && page.currentList.length > 0
        model: page.currentList
        // Offered as the menu's action is; a preview keeps it to say why it cannot clear.
        clearButtonVisible: page.clearEnabled || page.previewUnit
        onReadMore: detailPopup.show(record)
        onClearClicked: clearPopup.open()
    }

    DiagnosticsParts.DtcGrid {
        id: allGrid
        objectName: "allDtcGrid"
        anchors.fill: parent
        anchors.margins: Style.spacingLarge
        visible: page.selectedPage === "all"
        model: page.allList
        statement: qsTrId("diagnostics_dtcListAll_statement")
        onReadMore: detailPopup.show(record)
    }

    Column {
        id: noErrorsView
        objectName: "noErrorsView"
        anchors.centerIn: parent
        visible: page.selectedPage === "current" && page.currentList.length === 0
        spacing: Style.spacingRoomy

        CustomControls.SvgImage {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/img/element/ic_all_systems_go.svg"
        }
        Text {
            objectName: "diagnostics_allSystemsGo"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("diagnostics_allSystemsGo")
            color: Colors.green
            font.family: Style.fontSairaMedium
            font.pixelSize: Style.fontSizeDisplay
        }
        Text {
            objectName: "diagnostics_enjoyAirsofting"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("diagnostics_enjoyAirsofting")
            color: Colors.white
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeBody
        }
    }

    CustomControls.Menu {
        id: menu
        objectName: "diagnosticsMenu"

        QQC.Action {
            objectName: "contextMenu_clearDtc"
            text: qsTrId("contextMenu_clearDtc")
            enabled: page.clearEnabled
            onTriggered: clearPopup.open()
        }
        QQC.Action {
            objectName: "contextMenu_sendReport"
            text: qsTrId("contextMenu_sendReport")
            onTriggered: page.reportRequested()
        }
        QQC.Action {
            objectName: "misc_messenger"
            text: qsTrId("misc_messenger")
            onTriggered: Links.openLink(webLinks.messenger)
        }
        QQC.Action {
            objectName: "diagnostics_nortakHelpCenter"
            text: qsTrId("diagnostics_nortakHelpCenter")
            onTriggered: Links.openLink(webLinks.helpCentre)
        }
    }

    OtherPopups.ClearDiagnostics {
        id: clearPopup
        onConfirmed: page.clearConfirmed()
    }

    DiagnosticsParts.WarningPopup {
        id: warningPopup
    }

    DiagnosticsParts.Popup {
        id: detailPopup
    }
}
