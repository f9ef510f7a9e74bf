import QtQuick 2.15
import "../"
import "../scripts/asg_conversion.js" as AsgConversion
import "../scripts/round_conversion.js" as RoundConversion
import "../scripts/text_holders.js" as Holders

// The speed that one energy gives each of ten common ball weights.
Rectangle {
    id: root

    // The energy in joules, unrounded.
    property real energy: 1.51

    readonly property alias rows: rows

    implicitWidth: 260
    implicitHeight: column.implicitHeight + 2 * Style.spacingLarge
    radius: 8
    color: Colors.lightGraphite

    Column {
        id: column
        x: Style.spacingLarge
        y: Style.spacingLarge
        width: root.width - 2 * Style.spacingLarge
        spacing: Style.spacingSmall

        Repeater {
            id: rows
            model: AsgConversion.tableWeights

            Item {
                objectName: "ballSpeedRow" + index
                readonly property string weightValue: RoundConversion.toFixed(modelData, 2)
                readonly property string speedValue:
                    RoundConversion.toFixed(AsgConversion.speed(modelData, root.energy), 1)
                readonly property string weightText: weight.text
                readonly property string speedText: speed.text
                width: column.width
                height: Math.max(weight.height, speed.height)

                Text {
                    id: weight
                    text: Holders.fill(qsTrId("unitHolder_g"), [parent.weightValue])
                    color: Colors.lightGrey
                    font.family: Style.fontSairaRegular
                    font.pixelSize: Style.fontSizeBody
                }
                Text {
                    id: speed
                    anchors.right: parent.right
                    text: Holders.fill(qsTrId("unitHolder_fps"), [parent.speedValue])
                    color: Colors.white
                    font.family: Style.fontSairaMedium
                    font.pixelSize: Style.fontSizeBody
                }
            }
        }
    }
}
