import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC
import "../"
import "../controls" as CustomControls
import "boxes.js" as Boxes

// The four shot counters as bars scaled against each other (session, "bb1", "bb2" and the
// factory total). A counter that dwarfs the others fades out at its end. The menu reports
// "reset".
Item {
    id: root

    property string label: ""
    property url iconSource

    signal menuButtonClicked(string action)

    readonly property alias menu: menu
    readonly property var rowCounters: ["session", "bb1", "bb2", "total"]

    // The row of a counter ("session", "bb1", "bb2", "total"); its ratio, fade and valueText
    // are what it shows.
    function row(counter) {
        return rows.itemAt(rowCounters.indexOf(counter))
    }

    // Four records {counter, value} in the order session, "bb1", "bb2", "total".
    function setCounters(counters) {
        counters.forEach(function(record) {
            var item = row(record.counter)
            if (item)
                item.valueText = String(Math.trunc(record.value))
        })
        var bars = Boxes.counterBars(counters)
        rowCounters.forEach(function(counter) {
            var item = row(counter)
            var bar = bars[counter]
            item.ratio = bar ? bar.ratio : 0
            item.fade = bar ? bar.fade : false
        })
    }

    implicitWidth: 382
    implicitHeight: 176

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Colors.lightGraphite
    }

    CustomControls.SvgImage {
        id: icon
        objectName: "countersBoxIcon"
        x: Style.spacingMedium
        y: Style.spacingMedium
        width: 24
        height: 24
        source: root.iconSource
    }

    Text {
        objectName: "countersBoxLabel"
        anchors.left: icon.right
        anchors.leftMargin: Style.spacingSmall
        anchors.right: menuButton.left
        anchors.verticalCenter: icon.verticalCenter
        text: root.label
        elide: Text.ElideRight
        color: Colors.white
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeSmall
    }

    CustomControls.ImageButton {
        id: menuButton
        objectName: "countersBoxMenuButton"
        anchors.right: parent.right
        anchors.rightMargin: Style.spacingSmall
        anchors.verticalCenter: icon.verticalCenter
        width: 24
        height: 24
        sourceNormal: "qrc:/img/element/three_dots.svg"
        onClicked: {
            menu.x = menuButton.x + menuButton.width - menu.width
            menu.y = menuButton.y + menuButton.height
            menu.open()
        }
    }

    CustomControls.Menu {
        id: menu
        objectName: "countersBoxMenu"

        QQC.Action {
            objectName: "misc_clear"
            text: qsTrId("misc_clear")
            onTriggered: root.menuButtonClicked("reset")
        }
    }

    Column {
        x: Style.spacingMedium
        anchors.top: icon.bottom
        anchors.topMargin: Style.spacingSnug
        width: parent.width - 2 * Style.spacingMedium
        spacing: Style.spacingTiny

        Repeater {
            id: rows
            model: [
                { counter: "session", label: "etuStatistics_bbCounter_session", color: Colors.green },
                { counter: "bb1", label: "etuStatistics_bbCounter_bb1", color: Colors.blue },
                { counter: "bb2", label: "etuStatistics_bbCounter_bb2", color: Colors.yellow },
                { counter: "total", label: "etuStatistics_bbCounter_factory", color: Colors.lightGrey }
            ]

            Item {
                id: counterRow
                objectName: "counterRow_" + modelData.counter

                property real ratio: 0
                property bool fade: false
                property string valueText: "0"
                readonly property color barColor: modelData.color

                width: parent.width
                height: 28

                Text {
                    id: rowLabel
                    objectName: "counterRowLabel"
                    width: 90
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId(modelData.label)
                    elide: Text.ElideRight
                    color: Colors.lightGrey
                    font.family: Style.fontSairaRegular
                    font.pixelSize: Style.fontSizeCaption
                }

                Item {
                    id: track
                    anchors.left: rowLabel.right
                    anchors.leftMargin: Style.spacingSmall
                    anchors.right: rowValue.left
                    anchors.rightMargin: Style.spacingSmall
                    anchors.verticalCenter: parent.verticalCenter
                    height: 8

                    // Never shorter than it is high: a counter of 0 is a dot.
                    Rectangle {
                        objectName: "counterBar"
                        height: parent.height
                        width: Math.max(height, counterRow.ratio * track.width)
                        radius: height / 2
                        color: counterRow.fade ? "transparent" : counterRow.barColor
                        gradient: counterRow.fade ? fadeGradient : null
                        Behavior on width { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
                    }

                    Gradient {
                        id: fadeGradient
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: counterRow.barColor }
                        GradientStop { position: Boxes.fadeStop; color: counterRow.barColor }
                        GradientStop { position: 1; color: "transparent" }
                    }
                }

                Text {
                    id: rowValue
                    objectName: "counterRowValue"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 70
                    horizontalAlignment: Text.AlignRight
                    text: counterRow.valueText
                    color: Colors.white
                    font.family: Style.fontSairaRegular
                    font.pixelSize: Style.fontSizeBody
                }
            }
        }
    }
}
