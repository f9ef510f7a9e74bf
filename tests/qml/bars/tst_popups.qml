import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/other_popups" as Popups

Item {
    id: scene
    width: 1000
    height: 700

    Component { id: confirmComponent; Popups.ConfirmPopup {} }
    Component { id: undoComponent; Popups.UndoPopup {} }
    Component { id: confirmMessageComponent; Popups.ConfirmMessagePopup {} }
    Component { id: infoComponent; Popups.InfoPopup {} }
    Component { id: updateComponent; Popups.UpdateAvailable {} }
    Component { id: busyComponent; Popups.BusyIndicatorPopup {} }
    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        name: "SharedPopups"
        when: windowShown

        function create(component, properties) {
            var popup = createTemporaryObject(component, scene, properties || {})
            verify(popup !== null)
            return popup
        }

        function openPopup(popup) {
            popup.open()
            tryCompare(popup, "opened", true, 2000)
        }

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, scene, { target: target, signalName: signalName })
        }

        function child(popup, name) {
            var item = findChild(popup, name)
            verify(item !== null, name)
            return item
        }

        // Clicks one button of a button pair.
        function clickPair(pair, action) {
            mouseClick(findChild(pair, action))
        }

        function longText() {
            var text = ""
            for (var i = 0; i < 12; ++i)
                text += "A message long enough to wrap over more than one line of the popup. "
            return text
        }

        function test_objectNames_data() {
            return [
                { tag: "ConfirmPopup", component: confirmComponent },
                { tag: "UndoPopup", component: undoComponent },
                { tag: "ConfirmMessagePopup", component: confirmMessageComponent },
                { tag: "InfoPopup", component: infoComponent },
                { tag: "UpdateAvailable", component: updateComponent },
                { tag: "BusyIndicatorPopup", component: busyComponent }
            ]
        }

        function test_objectNames(data) {
            var popup = create(data.component)
            compare(popup.objectName, data.tag)
            compare(popup.modal, true)
            compare(popup.opened, false)
        }

        function test_defaults() {
            var confirm = create(confirmComponent)
            compare(confirm.cancelText, "misc_cancel")
            compare(confirm.acceptText, "misc_yes")
            var message = create(confirmMessageComponent)
            compare(message.cancelText, "misc_cancel")
            compare(message.acceptText, "misc_accept")
            compare(message.acceptActive, true)
            compare(message.cancelActive, true)
            compare(create(infoComponent).buttonText, "misc_ok")
            var update = create(updateComponent)
            compare(update.cancelText, "misc_cancel")
            compare(update.updateText, "misc_update")
            var undo = create(undoComponent)
            compare(findChild(undo, "accept").text, "undo_alert")
            compare(findChild(undo, "cancel").text, "misc_cancel")
            compare(create(busyComponent).result, "undefined")
        }

        // Popups with a title: an empty message adds nothing, a message adds 10 + its height.
        function test_titledHeights_data() {
            return [
                { tag: "ConfirmMessagePopup, no message", component: confirmMessageComponent, top: 32,
                  prefix: "confirmMessagePopup", buttons: "confirmMessagePopupButtons", message: "" },
                { tag: "ConfirmMessagePopup, message", component: confirmMessageComponent, top: 32,
                  prefix: "confirmMessagePopup", buttons: "confirmMessagePopupButtons", message: "long" },
                { tag: "InfoPopup, no message", component: infoComponent, top: 32,
                  prefix: "infoPopup", buttons: "infoPopupButton", message: "" },
                { tag: "InfoPopup, message", component: infoComponent, top: 32,
                  prefix: "infoPopup", buttons: "infoPopupButton", message: "long" },
                { tag: "UpdateAvailable, no message", component: updateComponent, top: 34,
                  prefix: "updateAvailable", buttons: "updateAvailableButtons", message: "" },
                { tag: "UpdateAvailable, message", component: updateComponent, top: 34,
                  prefix: "updateAvailable", buttons: "updateAvailableButtons", message: "long" }
            ]
        }

        function test_titledHeights(data) {
            var popup = create(data.component, {
                titleText: "alert_updateAvailable_title",
                messageText: data.message === "" ? "" : longText()
            })
            openPopup(popup)
            var title = child(popup, data.prefix + "Title")
            var message = child(popup, data.prefix + "Message")
            var buttons = child(popup, data.buttons)
            verify(title.height > 0)
            compare(buttons.height, 32)
            var bare = data.top + title.height + 24 + buttons.height + 42
            if (data.message === "") {
                compare(popup.height, bare)
                compare(message.visible, false)
            } else {
                // The long message wraps, so it is more than a line high.
                verify(message.height > 2 * message.font.pixelSize)
                compare(popup.height, bare + 10 + message.height)
                compare(message.y, title.y + title.height + 10)
            }
            compare(title.y, data.top)
            compare(buttons.y + buttons.height, popup.height - 42)
        }

        function test_singleMessageHeights_data() {
            return [
                { tag: "ConfirmPopup, no message", component: confirmComponent, name: "confirmPopup",
                  properties: { messageText: "" }, empty: true },
                { tag: "ConfirmPopup, message", component: confirmComponent, name: "confirmPopup",
                  properties: { messageText: "long" }, empty: false },
                { tag: "UndoPopup", component: undoComponent, name: "undoPopup",
                  properties: { settingName: "statistics" }, empty: false }
            ]
        }

        function test_singleMessageHeights(data) {
            var properties = data.properties
            if (properties.messageText === "long")
                properties = { messageText: longText() }
            var popup = create(data.component, properties)
            openPopup(popup)
            var message = child(popup, data.name + "Message")
            var buttons = child(popup, data.name + "Buttons")
            compare(message.y, 34)
            if (data.empty)
                compare(popup.height, 34 + 24 + buttons.height + 42)
            else
                compare(popup.height, 34 + message.height + 24 + buttons.height + 42)
            compare(buttons.y + buttons.height, popup.height - 42)
        }

        function test_widthFollowsButtons() {
            var narrow = create(confirmMessageComponent, { titleText: "t" })
            openPopup(narrow)
            compare(narrow.width, 440)
            narrow.close()
            var wide = create(confirmMessageComponent, {
                titleText: "t",
                acceptText: "A very long accept label that makes the button row wider than the popup"
            })
            openPopup(wide)
            var buttons = child(wide, "confirmMessagePopupButtons")
            verify(buttons.width + 64 > 440)
            compare(wide.width, buttons.width + 64)
            compare(buttons.x, (wide.width - buttons.width) / 2)
        }

        function test_centredInWindow() {
            var popup = create(confirmComponent, { messageText: "misc_areYouSure" })
            openPopup(popup)
            var background = popup.background
            var centre = background.mapToItem(null, background.width / 2, background.height / 2)
            fuzzyCompare(centre.x, scene.width / 2, 1)
            fuzzyCompare(centre.y, scene.height / 2, 1)
        }

        function test_undoMessage_data() {
            return [
                { tag: "statistics", name: "statistics", text: "statistics_clear_undo" },
                { tag: "a setting", name: "Battery", text: qsTrId("undo_alert_holder").split("%1").join("Battery") },
                { tag: "no setting", name: "", text: qsTrId("undo_alert_holder").split("%1").join("") },
                // Only the exact word selects the statistics message.
                { tag: "Statistics", name: "Statistics", text: qsTrId("undo_alert_holder").split("%1").join("Statistics") }
            ]
        }

        function test_undoMessage(data) {
            var popup = create(undoComponent, { settingName: data.name })
            compare(child(popup, "undoPopupMessage").text, data.text)
            verify(data.name === "statistics" || popup.messageText !== "statistics_clear_undo")
        }

        function test_confirmButtons_data() {
            return [
                { tag: "accept", action: "accept", accepted: 1 },
                { tag: "cancel", action: "cancel", accepted: 0 }
            ]
        }

        // Accept closes first and then reports; cancel closes without a report.
        function test_confirmButtons(data) {
            var popup = create(confirmComponent, { messageText: "misc_areYouSure" })
            var openedWhenAccepted = []
            popup.acceptClicked.connect(function() { openedWhenAccepted.push(popup.opened) })
            openPopup(popup)
            clickPair(child(popup, "confirmPopupButtons"), data.action)
            compare(openedWhenAccepted.length, data.accepted)
            if (data.accepted)
                compare(openedWhenAccepted[0], false)
            tryCompare(popup, "visible", false, 2000)
        }

        // Undo reports first and then closes; cancel closes without a report.
        function test_undoButtons_data() {
            return [
                { tag: "undo", action: "accept", undone: 1 },
                { tag: "cancel", action: "cancel", undone: 0 }
            ]
        }

        function test_undoButtons(data) {
            var popup = create(undoComponent, { settingName: "Battery", task: "undo_settings" })
            var openedWhenUndone = []
            popup.undoClicked.connect(function() { openedWhenUndone.push(popup.opened) })
            openPopup(popup)
            clickPair(child(popup, "undoPopupButtons"), data.action)
            compare(openedWhenUndone.length, data.undone)
            if (data.undone)
                compare(openedWhenUndone[0], true)
            tryCompare(popup, "visible", false, 2000)
            compare(popup.task, "undo_settings")
        }

        function test_returnAccepts() {
            var popup = create(undoComponent, { settingName: "Battery" })
            var spy = spyOn(popup, "undoClicked")
            openPopup(popup)
            keyClick(Qt.Key_Return)
            compare(spy.count, 1)
            tryCompare(popup, "visible", false, 2000)
        }

        // The popups that only report a choice stay open; their owners close them.
        function test_reportingPopups_data() {
            return [
                { tag: "ConfirmMessagePopup accept", component: confirmMessageComponent,
                  pair: "confirmMessagePopupButtons", click: "accept", reported: "accept" },
                { tag: "ConfirmMessagePopup cancel", component: confirmMessageComponent,
                  pair: "confirmMessagePopupButtons", click: "cancel", reported: "cancel" },
                { tag: "UpdateAvailable update", component: updateComponent,
                  pair: "updateAvailableButtons", click: "accept", reported: "update" },
                { tag: "UpdateAvailable cancel", component: updateComponent,
                  pair: "updateAvailableButtons", click: "cancel", reported: "cancel" }
            ]
        }

        function test_reportingPopups(data) {
            var popup = create(data.component, { titleText: "title" })
            var spy = spyOn(popup, "buttonClicked")
            openPopup(popup)
            clickPair(child(popup, data.pair), data.click)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], data.reported)
            compare(popup.opened, true)
        }

        function test_inactiveButtonsOfConfirmMessage() {
            var popup = create(confirmMessageComponent, { titleText: "t", acceptActive: false })
            var spy = spyOn(popup, "buttonClicked")
            openPopup(popup)
            var pair = child(popup, "confirmMessagePopupButtons")
            clickPair(pair, "accept")
            compare(spy.count, 0)
            clickPair(pair, "cancel")
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], "cancel")
        }

        function test_infoButton() {
            var popup = create(infoComponent, { titleText: "t" })
            var spy = spyOn(popup, "buttonClicked")
            openPopup(popup)
            var button = child(popup, "infoPopupButton")
            verify(button.width >= 140)
            compare(button.height, 32)
            mouseClick(button)
            compare(spy.count, 1)
            compare(popup.opened, true)
        }

        function test_userCloses_data() {
            return [
                { tag: "ConfirmPopup, Escape", component: confirmComponent, how: "escape" },
                { tag: "ConfirmPopup, outside", component: confirmComponent, how: "outside" },
                { tag: "UndoPopup, Escape", component: undoComponent, how: "escape" },
                { tag: "ConfirmMessagePopup, outside", component: confirmMessageComponent, how: "outside" },
                { tag: "InfoPopup, Escape", component: infoComponent, how: "escape" },
                { tag: "UpdateAvailable, outside", component: updateComponent, how: "outside" }
            ]
        }

        function test_userCloses(data) {
            var popup = create(data.component)
            openPopup(popup)
            if (data.how === "escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(scene, 5, 5)
            tryCompare(popup, "visible", false, 2000)
        }

        function test_busyPopupIgnoresTheUser() {
            var popup = create(busyComponent, { text: "device_state_recognizing" })
            openPopup(popup)
            compare(popup.width, 440)
            compare(popup.height, 234)
            keyClick(Qt.Key_Escape)
            mouseClick(scene, 5, 5)
            compare(popup.opened, true)
            // The owner may close it at any time.
            popup.close()
            tryCompare(popup, "visible", false, 2000)
        }

        function test_closedWhenTheUnitGoes_data() {
            return [
                { tag: "ConfirmPopup, disconnected", component: confirmComponent,
                  device: "mosfet", action: "disconnected", closed: true },
                { tag: "ConfirmPopup, forced", component: confirmComponent,
                  device: "mosfet", action: "forced_disconnect", closed: true },
                { tag: "ConfirmPopup, interrupted", component: confirmComponent,
                  device: "mosfet", action: "connection_interrupted", closed: false },
                { tag: "ConfirmPopup, adapter gone", component: confirmComponent,
                  device: "cordex", action: "disconnected", closed: false },
                { tag: "UndoPopup, disconnected", component: undoComponent,
                  device: "mosfet", action: "disconnected", closed: true },
                { tag: "UndoPopup, forced", component: undoComponent,
                  device: "mosfet", action: "forced_disconnect", closed: true },
                { tag: "UndoPopup, preview ended", component: undoComponent,
                  device: "mosfet", action: "disconnect_preview", closed: false },
                { tag: "UndoPopup, Wavlet gone", component: undoComponent,
                  device: "wavlet", action: "disconnected", closed: false },
                { tag: "ConfirmMessagePopup stays", component: confirmMessageComponent,
                  device: "mosfet", action: "disconnected", closed: false },
                { tag: "UpdateAvailable stays", component: updateComponent,
                  device: "mosfet", action: "forced_disconnect", closed: false }
            ]
        }

        // The statuses come from the program's device controller; forced, so that each row's
        // status passes whatever the last one was.
        function test_closedWhenTheUnitGoes(data) {
            var popup = create(data.component, { messageText: "misc_areYouSure" })
            var undoSpy = data.component === undoComponent ? spyOn(popup, "undoClicked") : null
            openPopup(popup)
            deviceController.onUpdateDeviceStatus(data.device, data.action, true)
            compare(popup.opened, !data.closed)
            if (undoSpy)
                compare(undoSpy.count, 0, "going away is no undo")
            if (data.closed)
                tryCompare(popup, "visible", false, 2000)
        }

        // A unit that connects and then goes away, as the wired link reports it.
        function test_undoClosedWhenTheConnectedUnitGoes() {
            var popup = create(undoComponent, { settingName: "Battery" })
            deviceController.onUpdateDeviceStatus("mosfet", "connected", true)
            openPopup(popup)
            var statuses = createTemporaryObject(spyComponent, scene, {
                target: deviceController, signalName: "deviceStatusChanged"
            })
            deviceController.onUpdateDeviceStatus("mosfet", "connected")
            compare(statuses.count, 0)
            compare(popup.opened, true)
            deviceController.onUpdateDeviceStatus("mosfet", "disconnected")
            compare(statuses.count, 1)
            compare(popup.opened, false)
        }
    }
}
