import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL
import "../mainscreen"

// The main screen with the statistics page, on emulated units whose statistics are written into
// the emulator's image before they connect, or on previews.
MainScreenFixture {
    id: fixture

    property alias answers: answerSpy
    property string currentType: ""
    property string currentEdition: ""
    property string currentVersion: ""

    SignalSpy {
        id: answerSpy
        target: deviceController
        signalName: "settingsDataChanged"
    }

    // Where the unit keeps each statistic: its bytes, most significant first.
    function statAddresses() {
        var S = SL.Settings
        var map = {}
        map[S.STATS_BB_COUNTER_TOTAL] = [128, 129, 130, 131]
        map[S.STATS_BB_COUNTER_LAST] = [134, 135]
        map[S.STATS_BB_COUNTER_1] = [136, 137]
        map[S.STATS_BB_COUNTER_2] = [138, 139]
        map[S.STATS_CURRENT_SEMI] = [140, 141]
        map[S.STATS_CURRENT_MAX] = [142, 143]
        map[S.STATS_CURRENT_AVG] = [144, 145]
        map[S.STATS_VOLTAGE_MAX] = [146, 147]
        map[S.STATS_VOLTAGE_MIN] = [148, 149]
        map[S.STATS_VOLTAGE_LAST] = [150, 151]
        map[S.STATS_TRIGGER_RESPONSE_MAX] = [152, 153]
        map[S.STATS_TRIGGER_RESPONSE_MIN] = [154, 155]
        map[S.STATS_TRIGGER_RESPONSE_AVG] = [156, 157]
        map[S.STATS_ROF_MAX] = [158]
        map[S.STATS_ROF_MIN] = [159]
        map[S.STATS_ROF_AVG] = [160]
        map[S.STATS_TEMP_MAX] = [161, 162]
        map[S.STATS_TEMP_MIN] = [163, 164]
        map[S.STATS_RMS_AUTO] = [168, 169]
        map[S.STATS_RMS_SEMI] = [170, 171]
        map[S.STATS_RMS_MAX] = [172, 173]
        map[S.STATS_WORK_AUTO] = [174, 175]
        map[S.STATS_WORK_SEMI] = [176, 177]
        map[S.STATS_MAH_PER_SHOT_SEMI] = [178, 179]
        map[S.STATS_MAH_PER_SHOT_AUTO] = [180, 181]
        map[S.STATS_TIME_SEMI_CYCLE_MIN] = [182, 183]
        return map
    }

    // Writes [name, value] statistics into an image (a list of bytes).
    function writeStats(image, stats) {
        var addresses = statAddresses()
        stats.forEach(function(stat) {
            var bytes = addresses[stat[0]]
            verify(bytes !== undefined, "no address for setting " + stat[0])
            var value = stat[1]
            for (var i = bytes.length - 1; i >= 0; --i) {
                image[bytes[i]] = value & 0xFF
                value = Math.floor(value / 256)
            }
        })
        return image
    }

    // A full set of recorded statistics, none of them at an empty marker.
    function recordedStats() {
        var S = SL.Settings
        return [[S.STATS_BB_COUNTER_TOTAL, 70000], [S.STATS_BB_COUNTER_LAST, 120],
                [S.STATS_BB_COUNTER_1, 900], [S.STATS_BB_COUNTER_2, 45],
                [S.STATS_CURRENT_SEMI, 315], [S.STATS_CURRENT_MAX, 1500], [S.STATS_CURRENT_AVG, 402],
                [S.STATS_VOLTAGE_MAX, 720], [S.STATS_VOLTAGE_MIN, 560], [S.STATS_VOLTAGE_LAST, 700],
                [S.STATS_TRIGGER_RESPONSE_MAX, 40], [S.STATS_TRIGGER_RESPONSE_MIN, 12],
                [S.STATS_TRIGGER_RESPONSE_AVG, 21], [S.STATS_ROF_MAX, 31], [S.STATS_ROF_MIN, 18],
                [S.STATS_ROF_AVG, 25], [S.STATS_TEMP_MAX, 450], [S.STATS_TEMP_MIN, 560],
                [S.STATS_RMS_AUTO, 2000], [S.STATS_RMS_SEMI, 3000], [S.STATS_RMS_MAX, 5000],
                [S.STATS_WORK_AUTO, 80], [S.STATS_WORK_SEMI, 100], [S.STATS_MAH_PER_SHOT_SEMI, 900],
                [S.STATS_MAH_PER_SHOT_AUTO, 1100], [S.STATS_TIME_SEMI_CYCLE_MIN, 40]]
    }

    function createSharedScreen() {
        var component = Qt.createComponent("qrc:/MainScreenPage.qml")
        compare(component.status, Component.Ready, component.errorString())
        screen = component.createObject(host, { width: host.width, height: host.height })
        verify(screen !== null)
    }

    function startStation() {
        createSharedScreen()
        app.userAccount.skipRegistrationRequest()
        tryVerify(function() { return cordex.isConnected() }, 30000)
        tryCompare(screen.popups.busyPopup, "visible", false, 8000)
    }

    function statistics() {
        return screen.statisticsPage
    }

    function box(name) {
        var item = findChild(statistics(), name)
        verify(item !== null, name)
        return item
    }

    function unplug() {
        if (!emulator.hasUnit())
            return
        showPage("dashboard")
        emulator.unplugUnit()
        tryVerify(function() { return !mosfet.isDetected() }, 20000)
        tryCompare(screen.deviceDropdownMenu, "currentDeviceType", "none", 5000)
    }

    // Plugs a unit whose image holds the family's settings with `stats` written in.
    function plugWithStats(type, edition, version, stats) {
        unplug()
        verify(emulator.plugUnit(type, edition, version || ""))
        tryVerify(function() { return emulator.unitImage().length === 328 }, 5000)
        var image = writeStats(emulator.unitImage(), stats)
        emulator.unplugUnit()
        verify(emulator.presetImage(image))
        plug(type, edition, version)
        verify(emulator.presetImage([]))
    }

    function plug(type, edition, version) {
        currentType = type
        currentEdition = edition
        currentVersion = version || ""
        answers.clear()
        verify(emulator.plugUnit(type, edition, currentVersion))
        tryCompare(screen.deviceDropdownMenu, "currentDeviceType", "mosfet", 20000)
        tryVerify(function() { return answers.count >= 1 }, 20000)
        screen.popups.nonZevPopup.close()
        screen.popups.newerGenerationOffer.close()
        tryCompare(screen.popups.busyPopup, "visible", false, 8000)
        answers.clear()
    }

    function preview(kind, variant, edition) {
        deviceController.showPreview(kind, variant, edition)
        tryVerify(function() {
            return cordex.isMosfetVirtual() && mosfet.type() === kind
                    && mosfet.variant() === variant && mosfet.firmwareEdition() === edition
        }, 5000)
        answers.clear()
    }

    // Waits for the one answer to a save and gives its error text.
    function waitForAnswer(reason) {
        tryVerify(function() { return answers.count >= 1 }, 20000)
        compare(answers.count, 1, JSON.stringify(answers.signalArguments))
        compare(answers.signalArguments[0][0], reason)
        var error = answers.signalArguments[0][1]
        answers.clear()
        return error
    }

    // Stores [name, value] statistics on the unit through the station.
    function storeOnUnit(stats) {
        answers.clear()
        stats.forEach(function(stat) { mosfet.setSetting(stat[0], stat[1]) })
        mosfet.updateSettings("user_action:test_setup")
        waitForAnswer("user_action:test_setup")
    }

    // The confirmed clear popup of a box's clear type, or of "all".
    function confirmClear(type) {
        var popup = statistics().clearPopup
        if (type === "all") {
            statistics().openMenu()
            tryCompare(statistics().menu, "opened", true)
            statistics().menu.actionAt(0).trigger()
        } else {
            statistics().boxMenu(type, "reset")
        }
        tryCompare(popup, "opened", true)
        compare(popup.settingName, type)
        mouseClick(findChild(findChild(popup, "clearStatisticsButtons"), "accept"))
        tryCompare(popup, "visible", false)
    }

    function addressesOf(names) {
        var addresses = statAddresses()
        var list = []
        names.forEach(function(name) { list = list.concat(addresses[name]) })
        return list
    }

    function changedAddresses(before, after) {
        var list = []
        for (var i = 0; i < before.length; ++i) {
            if (before[i] !== after[i])
                list.push(i)
        }
        return list
    }

    // The image with [name, value] statistics written in.
    function expectedImage(before, stats) {
        return writeStats(before.slice(), stats)
    }
}
