import QtQuick 2.15
import SettingsList 1.0 as SL
import "../"
import "../settings_components" as SC
import "../controls" as CustomControls
import "../scripts/settings_rules.js" as Rules

// The longest series of shots the unit fires on one pull: off, or a count chosen from the
// edition's list (basic, advanced) or freely from 1 to 250 (expert).
SC.SettingsPopup {
    id: root
    objectName: "SeriesSafetyLimit"
    task: "series_safety_limit"
    title: qsTrId("etuSettings_seriesSafetyLimit_name")
    description: qsTrId("tooltip_etuFunction_seriesSafetyLimit")
    maximumWidth: 640

    // The edition chooses from a list; otherwise from the slider.
    property bool countFromList: true
    property bool limitOn: false

    function countModel(counts) {
        return counts.map(function(count) {
            return { text: qsTrId("unitHolder_bbs").arg(count), value: count }
        })
    }

    function loadSettings() {
        var counts = Rules.seriesCounts(edition())
        countFromList = counts.length > 0
        countEditor.model = countModel(counts)
        var stored = mosfet.getSetting(SL.Settings.SERIES_SAFETY_LIMIT)
        limitOn = stored !== 0
        onOffEditor.setValue(limitOn ? 1 : 0)
        countEditor.setValue(stored)
        countSlider.value = limitOn ? stored : Rules.defaultSeriesCount
    }

    function count() {
        return countFromList ? countEditor.getValue() : Math.round(countSlider.value)
    }

    // The value a close stores.
    function limit() {
        return limitOn ? count() : 0
    }

    function isModified() {
        return mosfet.getSetting(SL.Settings.SERIES_SAFETY_LIMIT) !== limit()
    }

    function writeChanges() {
        if (isModified())
            mosfet.setSetting(SL.Settings.SERIES_SAFETY_LIMIT, limit())
    }

    function getSettingsSetup() {
        return limitOn ? qsTrId("unitHolder_bbs").arg(count()) : qsTrId("settings_value_off")
    }

    // The basic edition's tile switch: off turns on with the first count, on turns off.
    function switchChanged() {
        reload()
        limitOn = !limitOn
        onOffEditor.setValue(limitOn ? 1 : 0)
        if (limitOn) {
            countEditor.setValue(Rules.defaultSeriesCount)
            countSlider.value = Rules.defaultSeriesCount
        }
        saveSettings()
    }

    SC.SettingRow {
        id: onOffRow
        title: qsTrId("etuSettings_seriesSafetyLimit_name")

        SC.ComboList {
            id: onOffEditor
            objectName: "etuSettings_seriesSafetyLimit_name"
            maximumWidth: onOffRow.editorRoom
            model: [
                { text: qsTrId("settings_value_off"), value: 0 },
                { text: qsTrId("settings_value_on"), value: 1 }
            ]
            onValueModified: {
                root.limitOn = value === 1
                root.edited()
            }
        }
    }

    SC.SettingRow {
        id: listRow
        title: qsTrId("etuSettings_seriesSafetyLimit_count_title")
        visible: root.limitOn && root.countFromList

        SC.ComboList {
            id: countEditor
            objectName: "etuSettings_seriesSafetyLimit_count_title"
            maximumWidth: listRow.editorRoom
            onValueModified: root.edited()
        }
    }

    SC.SettingRow {
        id: sliderRow
        title: qsTrId("etuSettings_seriesSafetyLimit_count_title")
        visible: root.limitOn && !root.countFromList

        Row {
            spacing: Style.spacingMedium

            CustomControls.Slider {
                id: countSlider
                objectName: "etuSettings_seriesSafetyLimit_count_titleSlider"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(120, Math.min(260, sliderRow.editorRoom - countText.width - 16))
                from: 1
                to: 250
                stepSize: 1
                onValueModified: root.edited()
            }

            Text {
                id: countText
                objectName: "etuSettings_seriesSafetyLimit_count_titleValue"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("unitHolder_bbs").arg(Math.round(countSlider.value))
                color: Colors.white
                font.family: Style.fontSairaRegular
                font.pixelSize: Style.fontSizeBody
            }
        }
    }
}
