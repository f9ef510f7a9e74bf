import QtQuick 2.15
import "../"
import "../controls" as CustomControls

// The unit's board with its trigger sensor lights: one sensor diode whose opacity follows the
// trigger (continuous sensors), or the Orvik v2's five zone diodes, each shown while its zone is
// not reached.
Item {
    id: root

    // "single", "zones" or "none" (no unit).
    property string diodeMode: "none"
    property string board: ""
    property real diodeOpacity: 0
    // Zone diodes 1 to 5 shown.
    property var zonesShown: [false, false, false, false, false]

    width: 240
    height: 160

    function unitConnected(fullName) {
        var boards = {
            "orvik_v2": "qrc:/img/pcb/pcb_orv2.svg",
            "orvik_v3": "qrc:/img/pcb/pcb_orv3_gear.svg",
            "orvik_v2_drevo": "qrc:/img/pcb/pcb_orv4_gear.svg",
            "pelvar_v2": "qrc:/img/pcb/pcb_pel2_r2_gear.svg",
            "pelvar_v3": "qrc:/img/pcb/pcb_pel3-5_gear.svg"
        }
        board = boards[fullName] !== undefined ? boards[fullName] : ""
        diodeMode = fullName === "orvik_v2" ? "zones" : board !== "" ? "single" : "none"
        diodeOpacity = 0
        zonesShown = [false, false, false, false, false]
    }

    function unitDisconnected() {
        diodeOpacity = 0
        zonesShown = [false, false, false, false, false]
    }

    // The zone diodes by the zone bits: diode k shown while bit k - 1 is clear.
    function showZones(bits) {
        var shown = []
        for (var k = 1; k <= 5; ++k)
            shown.push((bits & (1 << (k - 1))) === 0)
        zonesShown = shown
    }

    CustomControls.SvgImage {
        objectName: "triggerBoard"
        anchors.fill: parent
        source: root.board
        visible: root.board !== ""
    }

    CustomControls.SvgImage {
        objectName: "triggerSensorDiode"
        x: 192
        y: 36
        width: 16
        height: 16
        source: "qrc:/img/trigger/sensor_diode.svg"
        visible: root.diodeMode === "single"
        // In steps the eye can tell apart, so that a trigger at rest draws nothing new.
        opacity: Math.round(root.diodeOpacity * 50) / 50
    }

    Row {
        x: 150
        y: 80
        spacing: Style.spacingTiny
        visible: root.diodeMode === "zones"
        Repeater {
            model: 5
            CustomControls.SvgImage {
                objectName: "triggerZoneDiode" + (index + 1)
                width: 12
                height: 12
                source: "qrc:/img/trigger/sensor_diode.svg"
                visible: root.zonesShown[index] === true
            }
        }
    }
}
