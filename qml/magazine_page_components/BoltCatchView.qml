import QtQuick 2.15
import "../"
import "../controls" as CustomControls
import "../scripts/magazine_rules.js" as Magazine

// The bolt-catch sensor of a Drevo unit: its board with the sensor's light and an indicator of
// an empty or a ready magazine. The view works only in bolt-catch mode; otherwise it explains
// that.
Column {
    id: root

    readonly property alias indicator: indicator
    readonly property alias light: light
    readonly property alias boardPicture: boardPicture
    readonly property alias blockedText: blockedText
    // The shown profile's magazine mode is the bolt catch.
    property bool sensorOn: false

    // Shows the sensor's reading view, or the reason it is not in use, for the loaded mode.
    function modeChanged(boltCatchMode) {
        sensorOn = boltCatchMode
        if (boltCatchMode)
            indicator.enabled = true
        else
            show(Magazine.boltCatchView(false))
    }

    function sensorsChanged(inUse, data) {
        show(Magazine.boltCatchView(inUse, data))
    }

    function unitDisconnected() {
        indicator.setState(-1)
        light.visible = false
    }

    function show(view) {
        indicator.enabled = view.enabled
        indicator.setState(view.state)
        light.visible = view.light
    }

    width: 260
    spacing: Style.spacingRoomy

    Item {
        width: 240
        height: 160

        CustomControls.SvgImage {
            id: boardPicture
            objectName: "boltCatchBoardPicture"
            anchors.fill: parent
            source: "qrc:/img/pcb/pcb_orv4_boltcatch.svg"
        }
        Image {
            id: light
            objectName: "boltCatchLight"
            anchors.fill: parent
            visible: false
            source: "qrc:/img/pcb/pcb_orv4_boltcatch_on.png"
        }
    }

    CustomControls.GearIndicator {
        id: indicator
        objectName: "boltCatchIndicator"
        enabled: false
        nameLabel: qsTrId("etuSensors_boltCatch_title")
        iconSource: "qrc:/img/icons/ic_bolt_catch_white.svg"
        iconSourceOff: "qrc:/img/icons/ic_bolt_catch_off.svg"
        indicator1Text: qsTrId("etuSensors_boltCatch_empty_title")
        indicator2Text: qsTrId("etuSensors_boltCatch_ready_title")
    }

    Text {
        id: blockedText
        objectName: "boltCatchBlockedText"
        width: root.width
        wrapMode: Text.WordWrap
        visible: !root.sensorOn
        text: qsTrId("etuSettings_boltCatchSensor_blockedBy_wrongMagazineMode")
        color: Colors.lightGrey
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeSmall
    }
}
