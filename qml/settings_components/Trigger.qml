import QtQuick 2.15
import "../"
import "../controls" as CustomControls

// The Trigger page's trigger tile: name, summary and the live trigger against its thresholds,
// as a bar (mode "slider", thresholds as fractions of the travel) or as the five zones (mode
// "dots", thresholds as zone indices, currentSensitivity the zone level). A saturated sensor
// shows a notice in place of the indicator, as do zones covered up to the fourth. A click
// anywhere on the tile, a dot included, emits clicked.
Rectangle {
    id: root

    property url iconSource
    property url iconSourceOff
    property string nameLabel: ""
    property string settingLabel: ""
    property string mode: "slider"
    property bool overexposed: false
    property bool twoStageMode: false
    property real currentSensitivity: 0.0
    property int forbiddenSensitivity: -1
    property real fireSensitivity: 0.33
    property real fireSensitivity1: 0.33
    property real fireSensitivity2: 0.66
    property string fireLabel: qsTrId("etuSensors_fire").toUpperCase()
    property bool fire1: false
    property string fire1Label: ""
    property bool fire2: false
    property string fire2Label: ""
    property bool profiled: false
    property bool profilable: false
    property bool enabled: true

    signal clicked()

    width: 560
    height: 150
    radius: 10
    color: mouseArea.containsMouse ? Colors.lightGraphite : Colors.darkGraphite
    border.width: 1
    border.color: Colors.darkGrey

    MouseArea {
        id: mouseArea
        objectName: "tileMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }

    CustomControls.SvgImage {
        id: icon
        objectName: "tileIcon"
        x: Style.spacingMedium
        y: Style.spacingMedium
        width: 40
        height: 40
        fillMode: Image.PreserveAspectFit
        source: root.enabled ? root.iconSource : root.iconSourceOff
    }

    Column {
        anchors.left: icon.right
        anchors.leftMargin: Style.spacingMedium
        anchors.right: profileMark.left
        y: Style.spacingMedium
        spacing: Style.spacingTiny

        Text {
            objectName: "tileName"
            width: parent.width
            text: root.nameLabel
            elide: Text.ElideRight
            color: root.enabled ? Colors.white : Colors.darkGrey
            font.family: Style.fontSairaMedium
            font.pixelSize: Style.fontSizeLarge
        }
        Text {
            objectName: "tileSummary"
            width: parent.width
            text: root.settingLabel
            elide: Text.ElideRight
            color: root.enabled ? Colors.yellow : Colors.darkGrey
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeSmall
        }
    }

    CustomControls.SvgImage {
        id: profileMark
        objectName: "tileProfileMark"
        anchors.right: parent.right
        anchors.rightMargin: Style.spacingCompact
        y: Style.spacingSmall
        width: 20
        height: 20
        visible: root.profilable
        source: root.enabled && root.profiled ? "qrc:/img/element/ic_profiled.svg"
                                              : "qrc:/img/element/ic_profiled_off.svg"
    }

    Item {
        id: view
        x: Style.spacingLarge
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Style.spacingSmall
        width: parent.width - 2 * Style.spacingLarge
        height: 70

        readonly property bool covered: root.mode === "dots" && root.forbiddenSensitivity >= 4

        Text {
            objectName: "triggerOverexposedText"
            anchors.centerIn: parent
            visible: root.overexposed
            text: qsTrId("etuSensors_overexposed")
            color: Colors.red
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeBody
        }

        Text {
            objectName: "triggerCoveredText"
            anchors.fill: parent
            visible: !root.overexposed && view.covered
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            text: qsTrId("etuSettings_triggerPreferences_blockedBy_coveredSensorsWhileReconfigurating")
            color: Colors.lightGrey
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeSmall
        }

        CustomControls.TriggerIndicator {
            objectName: "triggerIndicator"
            anchors.fill: parent
            visible: root.mode === "slider" && !root.overexposed
            currentSensitivity: root.currentSensitivity
            twoStageMode: root.twoStageMode
            fireSensitivity: root.fireSensitivity
            fireSensitivity1: root.fireSensitivity1
            fireSensitivity2: root.fireSensitivity2
            fireLabel: root.fireLabel
            fire1Label: root.fire1Label
            fire2Label: root.fire2Label
            fire1: root.fire1
            fire2: root.fire2
        }

        CustomControls.TriggerDots {
            objectName: "triggerDots"
            anchors.fill: parent
            visible: root.mode === "dots" && !root.overexposed && !view.covered
            currentSensitivity: Math.round(root.currentSensitivity)
            twoStageMode: root.twoStageMode
            fireSensitivity: Math.round(root.fireSensitivity)
            fireSensitivity1: Math.round(root.fireSensitivity1)
            fireSensitivity2: Math.round(root.fireSensitivity2)
            forbiddenSensitivity: root.forbiddenSensitivity
            fireLabel: root.fireLabel
            fire1Label: root.fire1Label
            fire2Label: root.fire2Label
            fire1: root.fire1
            fire2: root.fire2
            onValueModified: root.clicked()
            onValue1Modified: root.clicked()
            onValue2Modified: root.clicked()
        }
    }
}
