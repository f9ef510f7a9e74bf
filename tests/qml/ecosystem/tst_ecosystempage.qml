import QtQuick 2.15
import QtTest 1.15

// The equipment page in the main window, signed in against the cloud stand-in's register, with
// emulated units and the preview: the register button, the list, the registration view and its
// failure messages, the details panel with its purchase-date change and removal.
Item {
    id: host
    width: 1280
    height: 800

    EcosystemFixture {
        id: t
        name: "EcosystemPage"
        host: host

        SignalSpy { id: listSpy; target: app.userAccount; signalName: "ecosystemItemsListChanged" }

        function test_registerButtonFollowsTheUnit() {
            verify(!registerButton().active, "disabled at first")
            verify(findChild(mainView(), "ecosystem_list_etuRequiredStatement").visible)
            preview("orvik", "v3")
            verify(!registerButton().active, "a preview does not enable it")
            endPreview()
            plug("orvik_v3")
            tryVerify(function () { return registerButton().active }, 20000)
            verify(!findChild(mainView(), "ecosystem_list_etuRequiredStatement").visible)
            unplug()
            verify(!registerButton().active, "disconnected disables it")
            verify(findChild(mainView(), "ecosystem_list_etuRequiredStatement").visible)
            plug("pelvar_v2")
            tryVerify(function () { return registerButton().active }, 20000)
            // A disabled button does not open the registration view.
            unplug()
            click(registerButton())
            compare(ecosystem().getPage(), "mainPage")
        }

        function test_listShowsTheRegister() {
            cloud.addEquipment({ serialNumber: "ORV001", deviceType: 2, gearboxSerialNumber: "GBX100" })
            cloud.addEquipment({ serialNumber: "PEL002", deviceType: 9 })
            verify(findChild(mainView(), "ecosystem_list_emptyState").visible)
            verify(!findChild(mainView(), "ecosystemList").visible)
            verify(!findChild(mainView(), "ecosystem_list_register_desc").visible)
            refresh()
            verify(!findChild(mainView(), "ecosystem_list_emptyState").visible)
            verify(findChild(mainView(), "ecosystem_list_register_desc").visible)
            compare(row(0).height, 124)
            compare(row(1).height, 62)
            compare(findChild(findChild(row(0), "etuHalf"), "name").text, "ORVIK V3")
            compare(findChild(findChild(row(0), "gearboxHalf"), "name").text, "ILMO Gearbox")
            compare(findChild(findChild(row(0), "gearboxHalf"), "serialNumber").text, "GBX100")
            compare(findChild(findChild(row(1), "etuHalf"), "name").text, "PELVAR V3")
            compare(findChild(row(1), "gearboxHalf"), null)
        }

        function test_registerAnUnregisteredUnit() {
            plug("orvik_v3")
            tryVerify(function () { return registerButton().active }, 20000)
            click(registerButton())
            const view = registerView()
            tryVerify(function () { return view.visible }, 20000)
            compare(ecosystem().getPage(), "registerPage")
            compare(title(), "ecosystem_register_registerEtu")
            compare(view.registerType, "etu")
            compare(view.deviceType, 2)
            const serial = findChild(view, "ecosystem_register_serialNumber")
            compare(serial.text, mosfet.serialNumber())
            verify(serial.readOnly)
            verify(!findChild(view, "serialCounter").visible)
            const button = findChild(view, "ecosystem_register_register")
            verify(!button.active, "no date confirmed yet")
            const input = findChild(view, "purchaseDateInput")
            // A cancelled pick confirms nothing.
            click(findChild(input, "openDatePicker"))
            tryVerify(function () { return input.picker.opened }, 20000)
            click(findChild(input.picker.contentItem, "cancel"))
            tryVerify(function () { return !input.picker.visible }, 20000)
            verify(!input.confirmed)
            verify(!button.active)
            const date = pickDate(input, 15)
            verify(input.confirmed)
            verify(button.active)
            compare(findChild(input, "ecosystem_register_date").text, longDate(date))
            listSpy.clear()
            click(button)
            tryVerify(function () { return mainView().visible }, 20000, "back to the list")
            compare(title(), "ecosystem_list_title")
            const form = cloud.requests("REPLICA_REGISTRATION")[0].fields
            compare(form.replica_dsn, mosfet.serialNumber())
            compare(form.replica_dt, "2")
            compare(form.replica_date_of_purchase, isoDate(date))
            tryVerify(function () { return listSpy.count > 0 }, 20000, "register refreshed")
            compare(app.userAccount.ecosystemItemsList.length, 1)
            compare(findChild(findChild(row(0), "etuHalf"), "serialNumber").text, mosfet.serialNumber())
        }

        SignalSpy { id: successSpy; target: app.userAccount; signalName: "registerEcosystemItemSuccess" }

        // A registration answered after the user went to another page leaves that page's title.
        function test_lateRegistrationAnswerOnAnotherPage() {
            plug("orvik_v3")
            tryVerify(function () { return registerButton().active }, 20000)
            click(registerButton())
            const view = registerView()
            tryVerify(function () { return view.visible }, 20000)
            pickDate(findChild(view, "purchaseDateInput"), 12)
            verify(cloud.fail("REPLICA_REGISTRATION", "slow", 1, 1, 1500))
            successSpy.clear()
            click(findChild(view, "ecosystem_register_register"))
            window.mainScreen.showPage("dashboard")
            const dashboardTitle = title()
            compare(successSpy.count, 0, "answered later")
            verify(dashboardTitle !== "ecosystem_list_title")
            tryVerify(function () { return successSpy.count === 1 }, 20000, "registered")
            verify(!ecosystem().visible)
            compare(title(), dashboardTitle)
            // Back on the page: the list with the new unit.
            openPage()
            compare(ecosystem().getPage(), "mainPage")
            compare(title(), "ecosystem_list_title")
            tryVerify(function () { return app.userAccount.ecosystemItemsList.length === 1 }, 20000,
                      "register refreshed")
        }

        // The view offers a gearbox for a unit in the register; the back button returns.
        function registerGearboxView(type) {
            plug(type)
            cloud.addEquipment({ serialNumber: mosfet.serialNumber(), deviceType: 9 })
            refresh()
            tryVerify(function () { return registerButton().active }, 20000)
            click(registerButton())
            const view = registerView()
            tryVerify(function () { return view.visible }, 20000)
            return view
        }

        // Types into the serial input of the registration view, key by key.
        function typeSerial(view, keys) {
            findChild(view, "ecosystem_register_serialNumber").focusInput()
            for (let i = 0; i < keys.length; ++i)
                keyClick(keys[i])
        }

        function test_registerAGearboxForARegisteredUnit() {
            const view = registerGearboxView("pelvar_v3")
            compare(title(), "ecosystem_list_register_title")
            compare(view.registerType, "gearbox")
            compare(view.deviceType, -1)
            const serial = findChild(view, "ecosystem_register_serialNumber")
            compare(serial.text, "")
            verify(!serial.readOnly)
            verify(findChild(view, "serialCounter").visible)
            compare(findChild(view, "serialCounter").text, "0/6")
            const button = findChild(view, "ecosystem_register_register")
            typeSerial(view, [Qt.Key_G, Qt.Key_B, Qt.Key_Minus, Qt.Key_X, Qt.Key_1, Qt.Key_2])
            compare(serial.text, "gbx12", "only letters and digits")
            compare(findChild(view, "serialCounter").text, "5/6")
            pickDate(findChild(view, "purchaseDateInput"), 3)
            verify(!button.active, "five characters")
            typeSerial(view, [Qt.Key_3, Qt.Key_4])
            compare(serial.text, "gbx123", "at most six")
            compare(findChild(view, "serialCounter").text, "6/6")
            verify(button.active)
            listSpy.clear()
            click(button)
            tryVerify(function () { return mainView().visible }, 20000)
            const form = cloud.requests("GEARBOX_REGISTRATION")[0].fields
            compare(form.replica_dsn, mosfet.serialNumber())
            compare(form.gearbox_dsn, "GBX123", "upper case on the wire")
            tryVerify(function () { return listSpy.count > 0 }, 20000, "register refreshed")
            compare(row(0).height, 124)
            compare(findChild(findChild(row(0), "gearboxHalf"), "serialNumber").text, "GBX123")
        }

        function test_gearboxViewNeedsADate() {
            const view = registerGearboxView("orvik_v3")
            typeSerial(view, [Qt.Key_G, Qt.Key_B, Qt.Key_X, Qt.Key_1, Qt.Key_2, Qt.Key_3])
            const button = findChild(view, "ecosystem_register_register")
            verify(!button.active, "no date confirmed")
            click(button)
            compare(cloud.requestCount("GEARBOX_REGISTRATION"), 0)
            // The back button of the main screen returns to the list.
            window.mainScreen.onBackButton()
            tryVerify(function () { return mainView().visible }, 20000)
            compare(title(), "ecosystem_list_title")
        }

        function test_registrationFailures_data() {
            return [
                { tag: "405", status: 405, title: "ecosystem_registrationStatus_alreadyRegistered_title",
                  message: "ecosystem_registrationStatus_alreadyRegistered_desc_etu" },
                { tag: "406", status: 406, title: "ecosystem_registrationStatus_invalidSn_title",
                  message: "ecosystem_registrationStatus_invalidSn_desc" },
                { tag: "409", status: 409, title: "ecosystem_registrationStatus_alreadyRegistered_title",
                  message: "ecosystem_registrationStatus_alreadyRegistered_desc_account" },
                { tag: "409 gearbox", status: 409, gearbox: true,
                  title: "ecosystem_registrationStatus_alreadyRegistered_title",
                  message: "ecosystem_registrationStatus_alreadyRegistered_desc" },
                { tag: "500", status: 500, bar: "misc_unknownError" },
                { tag: "no answer", mode: "cut_before_status",
                  bar: "networkConnection_result_failed_noConnection" },
            ]
        }

        function test_registrationFailures(data) {
            const kind = data.gearbox ? "GEARBOX_REGISTRATION" : "REPLICA_REGISTRATION"
            let view = null
            if (data.gearbox) {
                view = registerGearboxView("orvik_v3")
                typeSerial(view, [Qt.Key_G, Qt.Key_B, Qt.Key_X, Qt.Key_1, Qt.Key_2, Qt.Key_3])
            } else {
                plug("orvik_v2")
                tryVerify(function () { return registerButton().active }, 20000)
                click(registerButton())
                view = registerView()
                tryVerify(function () { return view.visible }, 20000)
            }
            const before = cloud.equipment()
            cloud.clearLog()
            if (data.mode)
                verify(cloud.fail(kind, data.mode, 1, -1))
            else
                verify(cloud.answer(kind, data.status, '{"error":"refused"}'))
            pickDate(findChild(view, "purchaseDateInput"), 10)
            listSpy.clear()
            click(findChild(view, "ecosystem_register_register"))
            if (data.bar) {
                tryVerify(function () { return errorShown(data.bar) }, 30000, data.bar)
                verify(!view.failurePopup.opened)
            } else {
                tryVerify(function () { return view.failurePopup.opened }, 20000)
                compare(view.failurePopup.titleText, data.title)
                compare(view.failurePopup.messageText, data.message)
                click(findChild(view.failurePopup.contentItem, "infoPopupButton"))
                tryVerify(function () { return !view.failurePopup.visible }, 20000)
            }
            verify(cloud.requestCount(kind) >= 1)
            verify(view.visible, "the registration view stays")
            compare(cloud.requestCount("ECOSYSTEM_DATA"), 0, "no refresh")
            compare(listSpy.count, 0)
            compare(cloud.equipment(), before, "the register left unchanged")
        }

        function test_detailsOfAUnitAndAGearbox() {
            cloud.addEquipment({ serialNumber: "ORV001", deviceType: 2, purchase: "2024-01-10 00:00:00",
                                 warranty: "2026-01-10 00:00:00", gearboxSerialNumber: "GBX100" })
            refresh()
            verify(!detailsPanel().visible, "hidden at first")
            selectRow(0, 30)
            compare(details().itemType, "etu")
            compare(details().mode, "normal")
            compare(details().deviceName, "ORVIK V3")
            compare(details().serialNumber, "ORV001")
            compare(details().warrantyDate, longDate(new Date(2026, 0, 10)))
            compare(findChild(findChild(details(), "ecosystem_element_warranty"), "value").text,
                    longDate(new Date(2026, 0, 10)))
            verify(findChild(details(), "ecosystem_element_edit").visible)
            verify(!findChild(details(), "ecosystem_element_assignedTo").visible)
            verify(!findChild(details(), "purchaseDateInput").visible)
            verify(findChild(findChild(row(0), "etuHalf"), "selectionMarker").visible)
            selectRow(0, 90)
            compare(details().itemType, "gearbox")
            compare(details().deviceName, "ILMO Gearbox")
            compare(details().serialNumber, "GBX100")
            compare(details().warrantyDate, qsTrId("ecosystem_element_warranty_lifetime"))
            compare(details().assignedTo, "ORVIK V3 ORV001")
            verify(!findChild(details(), "ecosystem_element_edit").visible)
            verify(findChild(details(), "ecosystem_element_assignedTo").visible)
            verify(findChild(findChild(row(0), "gearboxHalf"), "selectionMarker").visible)
            verify(!findChild(findChild(row(0), "etuHalf"), "selectionMarker").visible)
            // A fresh register closes the panel and clears the selection.
            refresh()
            verify(!detailsPanel().visible)
            verify(!findChild(findChild(row(0), "gearboxHalf"), "selectionMarker").visible)
        }

        function test_purchaseDateChange() {
            cloud.addEquipment({ serialNumber: "ORV001", deviceType: 2, purchase: "2024-01-10 00:00:00",
                                 warranty: "2026-01-10 00:00:00" })
            refresh()
            selectRow(0, 30)
            const edit = findChild(details(), "ecosystem_element_edit")
            click(edit)
            compare(details().mode, "edit")
            const input = findChild(details(), "purchaseDateInput")
            compare(findChild(input, "ecosystem_register_date").text, longDate(new Date(2024, 0, 10)))
            verify(!findChild(details(), "ecosystem_element_warranty").visible)
            verify(!edit.active, "no date confirmed")
            // Cancel goes back to the normal mode without a request.
            click(findChild(details(), "ecosystem_element_remove"))
            compare(details().mode, "normal")
            click(edit)
            compare(details().mode, "edit")
            const date = pickDate(input, 20)
            verify(edit.active)
            listSpy.clear()
            click(edit)
            compare(details().mode, "normal")
            const expected = longDate(new Date(date.getFullYear() + 2, date.getMonth(), date.getDate()))
            tryCompare(details(), "warrantyDate", expected, 20000)
            verify(detailsPanel().visible, "the panel stays open")
            compare(listSpy.count, 0, "no rebuild")
            compare(cloud.requests("REPLICA_REGISTRATION").length, 1)
            compare(cloud.requests("REPLICA_REGISTRATION")[0].fields.replica_date_of_purchase, isoDate(date))
            compare(cloud.requests("REPLICA_REGISTRATION")[0].fields.replica_dsn, "ORV001")
        }

        function test_refusedPurchaseDateChange() {
            cloud.addEquipment({ serialNumber: "ORV001", deviceType: 2 })
            refresh()
            selectRow(0, 30)
            click(findChild(details(), "ecosystem_element_edit"))
            pickDate(findChild(details(), "purchaseDateInput"), 20)
            verify(cloud.answer("REPLICA_REGISTRATION", 500, '{"error":"no"}'))
            click(findChild(details(), "ecosystem_element_edit"))
            tryVerify(function () { return !detailsPanel().visible }, 20000)
            verify(errorShown("misc_unknownError"))
            compare(cloud.equipment()[0].purchase, "2024-01-10 00:00:00")
        }

        // "unit serial|gearbox serial" of each row the account holds.
        function rowSerials() {
            const rows = app.userAccount.ecosystemItemsList
            const serials = []
            for (let i = 0; i < rows.length; ++i)
                serials.push(rows[i].etuSerialNumber + "|" + rows[i].gearboxSerialNumber)
            return serials
        }

        function test_removal_data() {
            return [
                { tag: "unit", y: 30, title: "ecosystem_element_removeEtuAlert_title",
                  message: "ecosystem_element_removeEtuAlert_subtitle", left: 0, removals: 2 },
                { tag: "gearbox", y: 90, title: "ecosystem_element_removeAlert_title",
                  message: "ecosystem_element_removeAlert_subtitle", left: 1, removals: 1 },
            ]
        }

        function test_removal(data) {
            cloud.addEquipment({ serialNumber: "ORV001", deviceType: 2, gearboxSerialNumber: "GBX100" })
            refresh()
            selectRow(0, data.y)
            const confirmation = details().removeConfirmation
            // Cancelled first: nothing is sent.
            click(findChild(details(), "ecosystem_element_remove"))
            tryVerify(function () { return confirmation.opened }, 20000)
            compare(confirmation.titleText, data.title)
            compare(confirmation.messageText, data.message)
            click(findChild(confirmation.contentItem, "cancel"))
            tryVerify(function () { return !confirmation.visible }, 20000)
            compare(cloud.requestCount("ECOSYSTEM_ITEM_REMOVE"), 0)
            verify(detailsPanel().visible)
            // The panel closes once the refreshed register is there, not on the removal's answer.
            const panel = detailsPanel()
            let registerAtClose = null
            const onVisibleChanged = function () {
                if (!panel.visible && registerAtClose === null)
                    registerAtClose = rowSerials()
            }
            panel.visibleChanged.connect(onVisibleChanged)
            click(findChild(details(), "ecosystem_element_remove"))
            tryVerify(function () { return confirmation.opened }, 20000)
            click(findChild(confirmation.contentItem, "accept"))
            tryVerify(function () { return !panel.visible }, 20000)
            panel.visibleChanged.disconnect(onVisibleChanged)
            compare(registerAtClose, data.left === 0 ? [] : ["ORV001|"])
            // A unit goes with its gearbox.
            compare(cloud.requestCount("ECOSYSTEM_ITEM_REMOVE"), data.removals)
            compare(app.userAccount.ecosystemItemsList.length, data.left)
            compare(cloud.equipment().length, data.left)
            if (data.left === 0) {
                verify(findChild(mainView(), "ecosystem_list_emptyState").visible)
            } else {
                compare(row(0).height, 62)
                compare(cloud.equipment()[0].gearboxSerialNumber, "")
            }
        }
    }
}
