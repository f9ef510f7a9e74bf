import QtQuick 2.15
import QtTest 1.15
import "qrc:/ecosystem_components" as Eco

// The purchase-date picker on its own, and the day it puts on the wire through the
// registration view; this binary runs once in a time zone east of UTC and once west of it.
Item {
    id: host
    width: 1280
    height: 800

    Component { id: pickerComponent; Eco.DatePicker {} }

    TestCase {
        name: "DatePicker"
        when: windowShown

        function findChild(item, name) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === name)
                    return child
                const found = findChild(child, name)
                if (found)
                    return found
            }
            return null
        }

        function openPicker(today) {
            const picker = createTemporaryObject(pickerComponent, host, { today: today })
            verify(picker !== null)
            compare(picker.width, 400)
            compare(picker.height, 552)
            picker.open()
            tryVerify(function () { return picker.opened })
            awaitGrid(picker)
            return picker
        }

        // The month grid lays its days out once it is shown.
        function awaitGrid(picker) {
            tryVerify(function () {
                const first = findChild(picker.contentItem, "day_1")
                const second = findChild(picker.contentItem, "day_2")
                return first !== null && second !== null && first.x !== second.x
            }, 5000, "days laid out")
        }

        function click(picker, name) {
            if (name.indexOf("day_") === 0)
                awaitGrid(picker)
            const item = findChild(picker.contentItem, name)
            verify(item !== null, name)
            mouseClick(item)
        }

        function test_noDayAfterToday() {
            const picker = openPicker(new Date(2024, 5, 12))
            compare(picker.displayMonth, 5)
            compare(picker.displayYear, 2024)
            click(picker, "day_20")
            compare(picker.selectedDate.getDate(), 12, "a day after today is not taken")
            click(picker, "day_3")
            compare(Qt.formatDate(picker.selectedDate, "yyyy-MM-dd"), "2024-06-03")
            click(picker, "day_12")
            compare(Qt.formatDate(picker.selectedDate, "yyyy-MM-dd"), "2024-06-12")
            compare(findChild(picker.contentItem, "headerYear").text, "2024")
        }

        function test_monthStepsWrapTheYear() {
            const picker = openPicker(new Date(2024, 0, 15))
            click(picker, "previousMonth")
            compare(picker.displayMonth, 11)
            compare(picker.displayYear, 2023)
            click(picker, "day_31")
            compare(Qt.formatDate(picker.selectedDate, "yyyy-MM-dd"), "2023-12-31")
            click(picker, "nextMonth")
            click(picker, "nextMonth")
            compare(picker.displayMonth, 1)
            compare(picker.displayYear, 2024)
            // February 2024 lies after today: nothing is taken.
            click(picker, "day_1")
            compare(Qt.formatDate(picker.selectedDate, "yyyy-MM-dd"), "2023-12-31")
        }

        function test_okAndCancel() {
            const picker = openPicker(new Date(2024, 5, 12))
            click(picker, "day_4")
            click(picker, "cancel")
            tryVerify(function () { return !picker.visible })
            verify(!picker.isOK)
            picker.open()
            tryVerify(function () { return picker.opened })
            compare(picker.selectedDate.getDate(), 4, "kept between openings")
            click(picker, "accept")
            tryVerify(function () { return !picker.visible })
            verify(picker.isOK)
            picker.open()
            tryVerify(function () { return picker.opened })
            verify(!picker.isOK, "cleared when it opens")
        }

        function test_dayOnTheWire() {
            cloud.clear()
            cloud.clearLog()
            const picker = openPicker(new Date(2024, 2, 31))
            click(picker, "day_1")
            click(picker, "accept")
            tryVerify(function () { return !picker.visible })
            app.userAccount.requestEtuRegistration("ABC123", 2, picker.selectedDate)
            tryVerify(function () { return cloud.requestCount("REPLICA_REGISTRATION") === 1 }, 20000)
            compare(cloud.requests("REPLICA_REGISTRATION")[0].fields.replica_date_of_purchase,
                    "2024-03-01")
            picker.open()
            tryVerify(function () { return picker.opened })
            click(picker, "day_31")
            click(picker, "accept")
            tryVerify(function () { return !picker.visible })
            app.userAccount.requestGearboxRegistration("ABC123", "GBX123", picker.selectedDate)
            tryVerify(function () { return cloud.requestCount("GEARBOX_REGISTRATION") === 1 }, 20000)
            compare(cloud.requests("GEARBOX_REGISTRATION")[0].fields.gearbox_date_of_purchase,
                    "2024-03-31")
        }
    }
}
