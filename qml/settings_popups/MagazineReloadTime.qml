import QtQuick 2.15
import SettingsList 1.0 as SL
import "../"
import "../settings_components" as SC
import "../controls" as CustomControls
import "../abstracts" as Abstracts
import "../scripts/settings_rules.js" as Rules
import "../scripts/magazine_rules.js" as Magazine

// The time a simulated magazine takes to reload, per profile: chosen from the edition's list
// (basic, advanced) or set with a slider from 0.1 to 10.0 s (expert). The unit keeps tenths of
// a second.
SC.SettingsPopup {
    id: root
    objectName: "MagazineReloadTime"
    task: "reload_time"
    title: qsTrId("etuSettings_reloadTime_name")
    description: qsTrId("tooltip_etuFunction_magazineReloadTime")
    maximumWidth: 640

    // The edition chooses from a list; otherwise with the slider.
    property bool fromList: true

    // Stored form: tenths of a second.
    Abstracts.ProfileValues {
        id: reloadTime
        profile: root.profile
        onDataChanged: root.showValue()
    }

    function timeModel(times) {
        return times.map(function(tenths) {
            return { text: qsTrId("unitHolder_s").arg(Magazine.reloadSecondsText(tenths)), value: tenths }
        })
    }

    function loadSettings() {
        var times = Magazine.reloadTimes(edition(), mosfet.isZEVv2())
        fromList = times.length > 0
        timeEditor.model = timeModel(times)
        reloadTime.values = Rules.threeValues(mosfet.getProfileSetting(SL.Settings.MAGAZINE_RELOAD_TIME))
        showValue()
    }

    function showValue() {
        timeEditor.setValue(reloadTime.getValue())
        timeSlider.value = reloadTime.getValue() / 10
    }

    function isModified() {
        for (var i = 0; i < profileCount(); ++i) {
            if (mosfet.getProfilableSetting(SL.Settings.MAGAZINE_RELOAD_TIME, i) !== reloadTime.getValue(i))
                return true
        }
        return false
    }

    function writeChanges() {
        for (var i = 0; i < profileCount(); ++i) {
            if (mosfet.getProfilableSetting(SL.Settings.MAGAZINE_RELOAD_TIME, i) !== reloadTime.getValue(i))
                mosfet.setSetting(SL.Settings.MAGAZINE_RELOAD_TIME, reloadTime.getValue(i), i)
        }
    }

    function getSettingsSetup() {
        return qsTrId("unitHolder_s").arg(Magazine.reloadSecondsText(reloadTime.getValue()))
    }

    function isProfiled() {
        return Rules.profilesInUse(edition(), mosfet.getSetting(SL.Settings.PROFILABILITY))
                && mosfet.isSettingProfiled(SL.Settings.MAGAZINE_RELOAD_TIME)
    }

    SC.SettingRow {
        id: listRow
        title: qsTrId("etuSettings_reloadTime_title")
        visible: root.fromList

        SC.ComboList {
            id: timeEditor
            objectName: "etuSettings_reloadTime_titleList"
            maximumWidth: listRow.editorRoom
            onValueModified: {
                reloadTime.setValue(value)
                root.edited()
            }
        }
    }

    SC.SettingRow {
        id: sliderRow
        title: qsTrId("etuSettings_reloadTime_title")
        visible: !root.fromList

        Row {
            spacing: Style.spacingMedium

            CustomControls.Slider {
                id: timeSlider
                objectName: "etuSettings_reloadTime_titleSlider"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(120, Math.min(260, sliderRow.editorRoom - timeText.width - Style.spacingMedium))
                from: Magazine.reloadMin / 10
                to: Magazine.reloadMax / 10
                stepSize: 0.1
                onValueModified: {
                    reloadTime.setValue(Magazine.reloadTenths(value))
                    root.edited()
                }
            }

            Text {
                id: timeText
                objectName: "etuSettings_reloadTime_titleValue"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("unitHolder_s").arg(Magazine.reloadSecondsText(reloadTime.getValue()))
                color: Colors.white
                font.family: Style.fontSairaRegular
                font.pixelSize: Style.fontSizeBody
            }
        }
    }
}
