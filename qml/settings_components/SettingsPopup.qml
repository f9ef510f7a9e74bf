import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC
import "../"
import "../controls" as CustomControls

// The base of every settings popup: it reads the unit's values when it opens, keeps the user's
// changes locally, and hands them to the unit controller on every close.
//
// Writing a settings popup:
//   SettingsPopup {
//       objectName: "MyPopup"                 // the file's name
//       task: "my_task"                       // saved as "user_action:my_task"
//       title: qsTrId(<name id>)              // also the tile's name
//       description: qsTrId(<description id>) // rich text under the main button
//       maximumWidth: 480                     // 640 unless set
//       keepsInfoBar: true                    // only for popups that leave the "info" bar
//
//       function loadSettings() { ... }       // read mosfet into holders and editors
//       function isModified() { ... }         // any stored value differs from the local one
//       function writeChanges() { ... }       // mosfet.setSetting for each differing value and
//                                             // the dependent changes; no updateSettings here
//       function getSettingsSetup() { ... }   // the summary text of the local values
//       function isProfiled() { ... }         // per-profile popups: the tile's profile mark
//       function switchChanged() { ... }      // tile switch: flip the local value, then
//                                             // saveSettings()
//       function afterSave() { ... }          // optional: signals that must follow the save
//
//       SettingRow { title: qsTrId(<row id>); ComboList { ... } }   // editors, top to bottom
//   }
// An editor change calls edited() (summary and buttons follow). loadSettings() needs no
// bookkeeping of its own: the base refreshes summary and buttons after every load.
// Helpers: isUnitPresent(), profileCount(), edition(), and `profile` (set by the page).
//
// With a preview unit the answer to updateSettings arrives inside that call and reloads the
// popup there; whatever the save must still tell (afterSave) has to be taken before it, and a
// close during the save does not start a second one.
QQC.Popup {
    id: root

    // The name of the settings task, the tail of the reason text.
    property string task: ""
    property string title: ""
    property string description: ""
    property string settingLabel: ""
    property bool keepsInfoBar: false
    // The profile shown by the page.
    property int profile: 0
    property real maximumWidth: 640
    readonly property bool modified: d.modified
    readonly property bool saving: d.saving
    // The width the editors of a row may take in all.
    readonly property real editorWidth: width - 2 * sideMargin
    readonly property real sideMargin: Style.spacingXXLarge
    // The description text under the main button.
    readonly property alias descriptionItem: descriptionText

    default property alias content: editors.data

    // Overridden by each popup.
    function loadSettings() {}
    function isModified() { return false }
    function writeChanges() {}
    function getSettingsSetup() { return "" }
    function isProfiled() { return false }
    function afterSave() {}

    function isUnitPresent() {
        return typeof cordex !== "undefined" && cordex !== null
                && (cordex.isMosfetConnected() || cordex.isMosfetVirtual())
    }

    function edition() {
        return typeof mosfet !== "undefined" && mosfet !== null ? mosfet.firmwareEdition() : ""
    }

    function profileCount() {
        return edition() === "expert" ? 3 : 1
    }

    function updateButtonLabel() {
        d.modified = isUnitPresent() && isModified()
    }

    // Summary and buttons after a local change.
    function edited() {
        settingLabel = getSettingsSetup()
        updateButtonLabel()
    }

    // Reads the unit's values, dropping every local change.
    function reload() {
        loadSettings()
        edited()
    }

    // The save of a close or of a tile switch: the writes and one updateSettings call, made
    // only while a unit is present.
    function saveSettings() {
        if (d.saving)
            return
        d.saving = true
        if (isUnitPresent()) {
            writeChanges()
            mosfet.updateSettings("user_action:" + task)
            afterSave()
        }
        d.saving = false
    }

    QtObject {
        id: d
        property bool modified: false
        property bool saving: false
    }

    modal: true
    focus: true
    padding: 0
    closePolicy: QQC.Popup.CloseOnEscape | QQC.Popup.CloseOnPressOutside
    anchors.centerIn: QQC.Overlay.overlay
    width: Math.min(maximumWidth, QQC.Overlay.overlay ? QQC.Overlay.overlay.width : maximumWidth)
    height: Math.min(column.implicitHeight,
                     (QQC.Overlay.overlay ? QQC.Overlay.overlay.height : column.implicitHeight + 60) - 60)

    QQC.Overlay.modal: Rectangle { color: Colors.modalShade }
    background: Rectangle {
        color: Colors.darkGraphite
        radius: 10
    }

    onAboutToShow: {
        reload()
        if (!keepsInfoBar && typeof app !== "undefined" && app !== null)
            app.hideNotificationBar("info")
    }
    onClosed: saveSettings()

    Connections {
        target: typeof deviceController !== "undefined" ? deviceController : null
        ignoreUnknownSignals: true

        function onSettingsDataChanged(reason, error) {
            root.reload()
        }

        function onDeviceStatusChanged(device, action) {
            if (device === "mosfet" && (action === "disconnected" || action === "forced_disconnect"))
                root.close()
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: root.width
            topPadding: Style.spacingLarge
            bottomPadding: Style.spacingLarge
            spacing: Style.spacingMedium

            Item {
                width: parent.width
                height: titleText.height

                CustomControls.ImageButton {
                    id: revertButton
                    objectName: "settingsPopupRevertButton"
                    x: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    height: 28
                    sourceNormal: "qrc:/img/buttons/ic_revert.svg"
                    sourceHover: "qrc:/img/buttons/ic_revert.svg"
                    sourceClicked: "qrc:/img/buttons/ic_revert.svg"
                    visible: root.modified
                    onClicked: root.reload()
                }

                Text {
                    id: titleText
                    objectName: "settingsPopupTitle"
                    x: 60
                    width: parent.width - 120
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.title
                    color: Colors.white
                    font.family: Style.fontSairaRegular
                    font.pixelSize: Style.fontSizeTitle
                }
            }

            Text {
                objectName: "settingsPopupSummary"
                x: root.sideMargin
                width: root.editorWidth
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.settingLabel
                color: Colors.yellow
                font.family: Style.fontSairaRegular
                font.pixelSize: Style.fontSizeBody
            }

            Column {
                id: editors
                objectName: "settingsPopupEditors"
                x: root.sideMargin
                width: root.editorWidth
                spacing: Style.spacingCompact
            }

            CustomControls.Button {
                id: mainButton
                objectName: "settingsPopupMainButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(implicitWidth, 160)
                text: qsTrId(root.modified ? "misc_save" : "misc_close")
                onClicked: root.close()
            }

            TextEdit {
                id: descriptionText
                objectName: "settingsPopupDescription"
                x: root.sideMargin
                width: root.editorWidth
                readOnly: true
                selectByMouse: false
                textFormat: TextEdit.RichText
                wrapMode: TextEdit.Wrap
                text: root.description
                color: Colors.lightGrey
                font.family: Style.fontSairaRegular
                font.pixelSize: Style.fontSizeSmall
                visible: text !== ""
            }
        }
    }
}
