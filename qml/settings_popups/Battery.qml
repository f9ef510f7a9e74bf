import QtQuick 2.15
import SettingsList 1.0 as SL
import "../settings_components" as SC
import "battery_components" as BatteryParts
import "../scripts/settings_rules.js" as Rules
import "../scripts/battery_conversion.js" as BatteryConversion
import "../scripts/round_conversion.js" as RoundConversion

// Battery protection: the type, the cells, the low-voltage warning and the cut-off. LiPo and
// LiFe take the warning from a list and a fixed cut-off; the manual type (expert edition) has a
// free warning and cut-off between 3.0 V and the model's top voltage.
SC.SettingsPopup {
    id: root
    objectName: "Battery"
    task: "battery"
    title: qsTrId("settings_battery_name")
    description: qsTrId("tooltip_etuFunction_battery")
                 + "<br><br><font color=\"white\">" + qsTrId("settings_battery_protection_title")
                 + "</font><br>" + qsTrId("tooltip_etuFunction_battery_protection")
                 + "<br><br><font color=\"white\">" + qsTrId("settings_battery_cells_title")
                 + "</font><br>" + qsTrId("tooltip_etuFunction_battery_cells")
                 + "<br><br><font color=\"white\">" + qsTrId("settings_battery_lowWarning_title")
                 + "</font><br>" + qsTrId("tooltip_etuFunction_battery_lowWarning")
    maximumWidth: 640

    property var typeChoices: []
    property real topVoltage: 12.7
    readonly property real bottomVoltage: Rules.batteryBottomVoltage
    // The stored readings the manual sliders were loaded from (-1: none); a slider still on
    // such a reading's voltage stores that reading again.
    property int loadedWarningReading: -1
    property int loadedCutoffReading: -1

    readonly property int type: chosenType(typeEditor.currentIndex, typeEditor.model)
    readonly property bool listType: type === Rules.batteryLipo || type === Rules.batteryLife
    readonly property bool manualType: type === Rules.batteryManual
    readonly property bool manualWarningOn: manualWarningEditor.currentIndex === 1

    function chosenType(index, model) {
        return model && index >= 0 && index < model.length ? model[index].value : Rules.batteryOff
    }

    function warningModel(type) {
        var model = [{ text: qsTrId("settings_value_off"), value: 0 }]
        Rules.batteryWarningReadings(type, edition()).forEach(function(reading) {
            model.push({ text: qsTrId("unitHolder_v").arg(BatteryConversion.calculateVoltage(reading)),
                         value: reading })
        })
        return model
    }

    function voltageOf(reading) {
        return Math.max(bottomVoltage, Number(BatteryConversion.calculateVoltage(reading)))
    }

    function atBottom(voltage) {
        return RoundConversion.toFixed(voltage, 1) === RoundConversion.toFixed(bottomVoltage, 1)
    }

    function loadSettings() {
        topVoltage = Rules.batteryTopVoltage(mosfet.type(), topVoltage)
        cellsEditor.model = Rules.textModel(Rules.batteryCellChoices(mosfet.type()))
        typeChoices = Rules.batteryTypeChoices(edition())
        typeEditor.model = Rules.textModel(typeChoices)

        var storedType = mosfet.getSetting(SL.Settings.BATTERY_TYPE)
        var warning = mosfet.getSetting(SL.Settings.VIBRATION_BATTERY_ALERT)
        var cutoff = mosfet.getSetting(SL.Settings.VIBRATION_POWER_DOWN_THRESHOLD)
        if (storedType === Rules.batteryLipo || storedType === Rules.batteryLife)
            warningEditor.model = warningModel(storedType)
        typeEditor.setValue(storedType)
        cellsEditor.setValue(mosfet.getSetting(SL.Settings.BATTERY_CELLS))
        warningEditor.setValue(warning)

        loadedWarningReading = -1
        loadedCutoffReading = -1
        if (edition() === "expert") {
            manualWarningEditor.setValue(warning !== 0 ? 1 : 0)
            var manualStored = storedType === Rules.batteryManual
            warningRow.value = manualStored ? voltageOf(warning) : bottomVoltage
            loadedWarningReading = manualStored ? warning : -1
            cutoffRow.value = voltageOf(cutoff)
            loadedCutoffReading = cutoff
        }
    }

    // The values a close stores.
    function cutoffReading() {
        var fixed = Rules.batteryCutoffReading(type)
        return fixed >= 0 ? fixed
                          : BatteryConversion.thresholdReading(cutoffRow.tenths(), loadedCutoffReading)
    }

    function warningReading() {
        if (!manualType)
            return warningEditor.getValue()
        if (!manualWarningOn)
            return 0
        return BatteryConversion.thresholdReading(warningRow.tenths(), loadedWarningReading)
    }

    function isModified() {
        return mosfet.getSetting(SL.Settings.BATTERY_TYPE) !== type
                || mosfet.getSetting(SL.Settings.BATTERY_CELLS) !== cellsEditor.getValue()
                || mosfet.getSetting(SL.Settings.VIBRATION_BATTERY_ALERT) !== warningReading()
                || (manualType
                    && mosfet.getSetting(SL.Settings.VIBRATION_POWER_DOWN_THRESHOLD) !== cutoffReading())
    }

    function writeChanges() {
        var writes = [
            { name: SL.Settings.BATTERY_TYPE, value: type },
            { name: SL.Settings.VIBRATION_POWER_DOWN_THRESHOLD, value: cutoffReading() },
            { name: SL.Settings.BATTERY_CELLS, value: cellsEditor.getValue() },
            { name: SL.Settings.VIBRATION_BATTERY_ALERT, value: warningReading() }
        ]
        writes.forEach(function(write) {
            if (mosfet.getSetting(write.name) !== write.value)
                mosfet.setSetting(write.name, write.value)
        })
    }

    function getSettingsSetup() {
        var typeText = Rules.choiceText(typeChoices, type)
        if (type === Rules.batteryOff)
            return qsTrId("settings_battery_summary_protection").arg(typeText)
        var warningText = warningEditor.getText()
        if (manualType) {
            warningText = manualWarningOn
                    ? qsTrId("unitHolder_v").arg(RoundConversion.toFixed(warningRow.tenths(), 1))
                    : qsTrId("settings_value_off")
        }
        return qsTrId("settings_battery_summary_protectionWithWarning").arg(typeText).arg(warningText)
    }

    // Keeps the cut-off at or below the warning while the manual warning is on.
    function limitCutoff() {
        if (manualWarningOn && cutoffRow.tenths() >= warningRow.tenths())
            cutoffRow.value = warningRow.tenths()
    }

    function onTypeChosen(value) {
        if (value === Rules.batteryLipo || value === Rules.batteryLife) {
            var position = warningEditor.getCurrentIndex()
            warningEditor.model = warningModel(value)
            warningEditor.setCurrentIndex(Math.min(position, warningEditor.entryCount() - 1))
        }
        edited()
    }

    function onManualWarningChosen(value) {
        if (value === 1) {
            if (atBottom(warningRow.tenths()))
                warningRow.value = cutoffRow.tenths()
            else
                limitCutoff()
        }
        edited()
    }

    SC.SettingRow {
        id: typeRow
        title: qsTrId("settings_battery_protection_title")

        SC.ComboList {
            id: typeEditor
            objectName: "settings_battery_protection_title"
            maximumWidth: typeRow.editorRoom
            onValueModified: root.onTypeChosen(value)
        }
    }

    SC.SettingRow {
        id: cellsRow
        title: qsTrId("settings_battery_cells_title")
        visible: root.listType

        SC.ComboList {
            id: cellsEditor
            objectName: "settings_battery_cells_title"
            maximumWidth: cellsRow.editorRoom
            onValueModified: root.edited()
        }
    }

    SC.SettingRow {
        id: warningListRow
        title: qsTrId("settings_battery_lowWarning_title")
        visible: root.listType

        SC.ComboList {
            id: warningEditor
            objectName: "settings_battery_lowWarning_title"
            maximumWidth: warningListRow.editorRoom
            model: [{ text: qsTrId("settings_value_off"), value: 0 }]
            onValueModified: root.edited()
        }
    }

    SC.SettingRow {
        id: manualWarningRow
        title: qsTrId("settings_battery_lowWarning_title")
        visible: root.manualType

        SC.ComboList {
            id: manualWarningEditor
            objectName: "settings_battery_lowWarning_titleManual"
            maximumWidth: manualWarningRow.editorRoom
            model: [
                { text: qsTrId("settings_value_off"), value: 0 },
                { text: qsTrId("settings_value_on"), value: 1 }
            ]
            onValueModified: root.onManualWarningChosen(value)
        }
    }

    BatteryParts.VoltageRow {
        id: warningRow
        titleId: "settings_battery_lowWarning_value_title"
        visible: root.manualType && root.manualWarningOn
        from: root.bottomVoltage
        to: root.topVoltage
        onValueModified: {
            root.limitCutoff()
            root.edited()
        }
    }

    BatteryParts.VoltageRow {
        id: cutoffRow
        titleId: "settings_battery_cutoff_title"
        visible: root.manualType
        from: root.bottomVoltage
        to: root.topVoltage
        sliderEnabled: !(root.manualWarningOn && root.atBottom(warningRow.value))
        onValueModified: {
            root.limitCutoff()
            root.edited()
        }
    }
}
