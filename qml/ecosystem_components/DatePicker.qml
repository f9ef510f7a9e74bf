import QtQuick 2.15
import QtQuick.Controls 2.15
import Qt.labs.calendar 1.0 as Cal
import "../"
import "../controls" as CustomControls
import "../scripts/ecosystem_rules.js" as Rules

// The purchase-date picker: a month at a time, no day after today. selectedDate is kept
// between openings; isOK tells whether the last opening ended with OK.
Popup {
    id: root
    objectName: "DatePicker"

    property date today: new Date()
    property date selectedDate: today
    property int displayMonth: selectedDate.getMonth()
    property int displayYear: selectedDate.getFullYear()
    property bool isOK: false

    function stepMonth(delta) {
        var next = Rules.steppedMonth(displayMonth, displayYear, delta)
        displayMonth = next.month
        displayYear = next.year
    }

    // Selects a day of the shown month that is not after today. The day is built from its
    // numbers at local midnight, so that it stays the day picked in every time zone.
    function pickDay(year, month, day) {
        var picked = new Date(year, month, day)
        if (month !== displayMonth || Rules.isAfterToday(picked, today))
            return
        selectedDate = picked
    }

    width: 400
    height: 552
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: Overlay.overlay
    Overlay.modal: Rectangle { color: Colors.modalShade }
    background: Rectangle { color: Colors.darkGraphite; radius: 10 }

    onAboutToShow: isOK = false

    Rectangle {
        id: header
        objectName: "datePickerHeader"
        width: parent.width
        height: 110
        radius: 10
        color: Colors.blue

        Text {
            objectName: "headerYear"
            x: Style.spacingLarge
            y: Style.spacingMedium
            text: Qt.formatDate(root.selectedDate, "yyyy")
            color: Colors.white
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeBody
        }
        Text {
            objectName: "headerDate"
            x: Style.spacingLarge
            y: 50
            text: root.selectedDate.toLocaleDateString(Qt.locale(), "ddd, d MMM")
            color: Colors.white
            font.family: Style.fontSairaBold
            font.pixelSize: Style.fontSizeDisplay
        }
    }

    Item {
        id: monthBar
        y: header.height + Style.spacingSmall
        width: parent.width
        height: 40

        Text {
            objectName: "previousMonth"
            x: Style.spacingLarge
            anchors.verticalCenter: parent.verticalCenter
            text: "<"
            color: Colors.white
            font.family: Style.fontSairaBold
            font.pixelSize: Style.fontSizeTitle
            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: root.stepMonth(-1) }
        }
        Text {
            objectName: "monthTitle"
            anchors.centerIn: parent
            text: grid.title
            color: Colors.white
            font.family: Style.fontSairaMedium
            font.pixelSize: Style.fontSizeBody
        }
        Text {
            objectName: "nextMonth"
            anchors.right: parent.right
            anchors.rightMargin: Style.spacingLarge
            anchors.verticalCenter: parent.verticalCenter
            text: ">"
            color: Colors.white
            font.family: Style.fontSairaBold
            font.pixelSize: Style.fontSizeTitle
            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: root.stepMonth(1) }
        }
    }

    Cal.DayOfWeekRow {
        id: weekdays
        x: Style.spacingMedium
        y: monthBar.y + monthBar.height
        width: parent.width - 2 * Style.spacingMedium
        locale: grid.locale
        delegate: Text {
            text: model.narrowName
            horizontalAlignment: Text.AlignHCenter
            color: Colors.mutedGrey
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeSmall
        }
    }

    Cal.MonthGrid {
        id: grid
        objectName: "monthGrid"
        x: Style.spacingMedium
        y: weekdays.y + weekdays.height + Style.spacingSmall
        width: parent.width - 2 * Style.spacingMedium
        height: 300
        month: root.displayMonth
        year: root.displayYear
        locale: Qt.locale()
        delegate: Item {
            readonly property bool inMonth: model.month === grid.month
            readonly property bool selectable:
                inMonth && !Rules.isAfterToday(new Date(model.year, model.month, model.day), root.today)
            readonly property bool selected: model.year === root.selectedDate.getFullYear()
                                             && model.month === root.selectedDate.getMonth()
                                             && model.day === root.selectedDate.getDate()
            objectName: inMonth ? "day_" + model.day : ""
            visible: inMonth
            implicitHeight: 40
            Rectangle {
                anchors.centerIn: parent
                width: 36
                height: 36
                radius: 18
                color: Colors.blue
                visible: parent.selected
            }
            Text {
                anchors.centerIn: parent
                text: model.day
                color: parent.selectable ? Colors.white : Colors.mutedGrey
                font.family: Style.fontSairaRegular
                font.pixelSize: Style.fontSizeBody
            }
            MouseArea {
                anchors.fill: parent
                enabled: parent.inMonth
                onClicked: root.pickDay(model.year, model.month, model.day)
            }
        }
    }

    CustomControls.DoubleButton {
        id: buttons
        objectName: "datePickerButtons"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - Style.spacingLarge - height
        width: implicitWidth
        height: implicitHeight
        cancelText: qsTrId("misc_cancel")
        acceptText: qsTrId("misc_ok")
        onClicked: {
            if (action === "accept")
                root.isOK = true
            root.close()
        }
    }
}
