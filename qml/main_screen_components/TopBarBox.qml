import QtQuick 2.15
import QtGraphicalEffects 1.15
import "../"
import "../controls" as CustomControls
import "../statistics_components" as Statistics
import "../diagnostics_components" as Diagnostics
import "../choose_device_components" as ChooseDevice
import "../device_details_components" as DeviceDetails

// The box over the page area: the top tool bar and, under it, the second-row bars. Each bar is
// shown while its flag is set; the box grows by the height of every bar shown.
Item {
    id: root

    property bool previewBarShown: false
    property bool profileBarShown: false
    property bool statisticsBarShown: false
    property bool diagnosticsBarShown: false
    property bool addDeviceBarShown: false
    property bool firmwareTypeBarShown: false

    readonly property alias toolbar: toolbar
    readonly property alias previewBar: previewBar
    readonly property alias profileBar: profileBar
    readonly property alias statisticsBar: statisticsBar
    readonly property alias diagnosticsBar: diagnosticsBar
    readonly property alias addDeviceBar: addDeviceBar
    readonly property alias firmwareTypeBar: firmwareTypeBar

    height: 84 + (previewBarShown ? 32 : 0)
            + 48 * ((profileBarShown ? 1 : 0) + (statisticsBarShown ? 1 : 0)
                    + (diagnosticsBarShown ? 1 : 0) + (addDeviceBarShown ? 1 : 0)
                    + (firmwareTypeBarShown ? 1 : 0))

    DropShadow {
        anchors.fill: background
        source: background
        horizontalOffset: 0
        verticalOffset: 8
        radius: 8
        samples: 17
        color: Colors.softShadow
        transparentBorder: true
        // The source is a plain rectangle: blur it once, not at every frame of the window.
        cached: true
    }

    Rectangle {
        id: background
        anchors.fill: parent
        color: Colors.lightGraphite
    }

    Column {
        anchors.fill: parent

        TopToolbar {
            id: toolbar
            objectName: "topToolbar"
            width: parent.width
        }

        PreviewBar {
            id: previewBar
            objectName: "previewBar"
            width: parent.width
            visible: root.previewBarShown
        }

        Item {
            width: parent.width
            height: childrenRect.height

            Column {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: Style.barSideMargin
                anchors.rightMargin: Style.barSideMargin

                CustomControls.ProfileBox {
                    id: profileBar
                    objectName: "profileBar"
                    width: parent.width
                    visible: root.profileBarShown
                }
                Statistics.Bar {
                    id: statisticsBar
                    width: parent.width
                    visible: root.statisticsBarShown
                }
                Diagnostics.Bar {
                    id: diagnosticsBar
                    width: parent.width
                    visible: root.diagnosticsBarShown
                }
                ChooseDevice.Bar {
                    id: addDeviceBar
                    width: parent.width
                    visible: root.addDeviceBarShown
                }
                DeviceDetails.SelectFirmwareTypeBar {
                    id: firmwareTypeBar
                    width: parent.width
                    visible: root.firmwareTypeBarShown
                }
            }
        }
    }
}
