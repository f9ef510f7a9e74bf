import QtQuick 2.15
import "../"
import "../controls" as CustomControls

// The read-only purchase-date input with its calendar mark; a click opens the date picker,
// and a confirmed pick shows the chosen day.
Item {
    id: root
    objectName: "purchaseDateInput"

    property QtObject picker: null
    property alias text: input.text
    // A day was confirmed in the picker since the input was last reset.
    readonly property bool confirmed: d.confirmed

    // Empties the input (or fills it with text) and forgets the last confirmation.
    function reset(text) {
        input.text = text === undefined ? "" : text
        d.confirmed = false
    }

    implicitWidth: 360
    implicitHeight: 40

    QtObject {
        id: d
        property bool confirmed: false
    }

    CustomControls.TextEdit {
        id: input
        objectName: "ecosystem_register_date"
        anchors.fill: parent
        readOnly: true
        selectByMouse: false
        placeholderText: qsTrId("ecosystem_register_date")
    }

    // The calendar mark: a page with two rings.
    Rectangle {
        id: calendarMark
        anchors.right: parent.right
        anchors.rightMargin: Style.spacingCompact
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 16
        radius: 2
        color: "transparent"
        border.width: 2
        border.color: Colors.blue
        Rectangle { x: 3; y: -3; width: 2; height: 5; color: Colors.blue }
        Rectangle { x: 13; y: -3; width: 2; height: 5; color: Colors.blue }
    }

    MouseArea {
        objectName: "openDatePicker"
        anchors.fill: parent
        onClicked: {
            if (root.picker !== null)
                root.picker.open()
        }
    }

    Connections {
        target: root.picker
        function onClosed() {
            if (!root.picker.isOK)
                return
            input.text = root.picker.selectedDate.toLocaleDateString(Qt.locale(), "dd MMMM yyyy")
            d.confirmed = true
        }
    }
}
