import QtQuick 2.15
import "../"

// The profile bar: one tab per profile of an expert unit. currentProfile is the profile shown
// on the settings pages, activeProfile the one the unit uses, marked with its own icon. Both are
// -1 until set.
Item {
    id: root

    property int currentProfile: -1
    property int activeProfile: -1

    signal profileChanged(int profile)

    // Shows the profile as chosen and reports it, also when it was chosen already.
    function setProfile(profile) {
        currentProfile = profile
        profileChanged(profile)
    }

    height: 48

    Row {
        anchors.fill: parent

        Repeater {
            model: 3

            Item {
                id: tab
                objectName: "profileTab_" + index
                readonly property bool chosen: root.currentProfile === index
                width: root.width / 3
                height: root.height

                Row {
                    anchors.centerIn: parent
                    spacing: Style.spacingSmall

                    SvgImage {
                        objectName: "profileTabActiveIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        source: "qrc:/img/element/ic_profile_active.svg"
                        visible: root.activeProfile === index
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("misc_profile") + " " + (index + 1)
                        font.family: Style.fontSairaRegular
                        font.pixelSize: Style.fontSizeBody
                        color: tab.chosen ? Colors.white : Colors.mutedGrey
                    }
                }

                Rectangle {
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 4
                    width: tab.chosen ? tab.width : 0
                    color: Colors.blue
                    Behavior on width { NumberAnimation { duration: 250 } }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.setProfile(index)
                }
            }
        }
    }
}
