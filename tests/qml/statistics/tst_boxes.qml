import QtQuick 2.15
import QtTest 1.15

// The statistic boxes alone: the counters' bar scaling, the tab a dragged handle picks, values
// beyond the scale, precisions, the live tab and the tab selector.
Item {
    id: root
    width: 900
    height: 600

    TestCase {
        name: "StatisticBoxes"
        when: windowShown

        function entries(list) {
            return list.map(function(v) {
                return v === null ? { value: 0, valid: false } : { value: v, valid: true }
            })
        }

        function createBox(properties) {
            var component = Qt.createComponent("qrc:/statistics_components/GradientBox.qml")
            compare(component.status, Component.Ready, component.errorString())
            var box = createTemporaryObject(component, root, properties)
            verify(box !== null)
            return box
        }

        function minMaxBox(values, extra) {
            var properties = { chart: "min_max", globalMin: 0, globalMax: 100,
                               minAvgMaxValue: entries(values) }
            for (var key in extra || {})
                properties[key] = extra[key]
            return createBox(properties)
        }

        function createCounters() {
            var component = Qt.createComponent("qrc:/statistics_components/CountersBox.qml")
            compare(component.status, Component.Ready, component.errorString())
            var box = createTemporaryObject(component, root, {})
            verify(box !== null)
            return box
        }

        function test_counterBars_data() {
            return [
                { tag: "a dwarfing total fades, the others scale on the second",
                  values: [5, 10, 0, 1000],
                  bars: { session: [0.5, false], bb1: [1, false], bb2: [0, false], total: [1, true] } },
                { tag: "second above a fifth: all against the largest",
                  values: [300, 0, 0, 1000],
                  bars: { session: [0.3, false], bb1: [0, false], bb2: [0, false], total: [1, false] } },
                { tag: "only the total counted: no fade, the others dots",
                  values: [0, 0, 0, 1000],
                  bars: { session: [0, false], bb1: [0, false], bb2: [0, false], total: [1, false] } },
                { tag: "all zero: four dots", values: [0, 0, 0, 0],
                  bars: { session: [0, false], bb1: [0, false], bb2: [0, false], total: [0, false] } },
                { tag: "equal largest keep their order", values: [0, 0, 500, 500],
                  bars: { session: [0, false], bb1: [0, false], bb2: [1, false], total: [1, false] } },
                { tag: "the largest need not be the total", values: [40, 2000, 100, 1000],
                  bars: { session: [0.02, false], bb1: [1, false], bb2: [0.05, false], total: [0.5, false] } }
            ]
        }

        function test_counterBars(data) {
            var box = createCounters()
            var names = ["session", "bb1", "bb2", "total"]
            box.setCounters(names.map(function(name, i) {
                return { counter: name, value: data.values[i] }
            }))
            names.forEach(function(name, i) {
                var row = box.row(name)
                compare(row.valueText, String(data.values[i]), name)
                fuzzyCompare(row.ratio, data.bars[name][0], 1e-9, name)
                compare(row.fade, data.bars[name][1], name)
                var bar = findChild(row, "counterBar")
                verify(bar.width >= bar.height, name + " is never shorter than a dot")
            })
        }

        function test_counterColours() {
            var box = createCounters()
            compare(String(box.row("session").barColor), "#44af69")
            compare(String(box.row("bb1").barColor), "#06aed5")
            compare(String(box.row("bb2").barColor), "#ffca05")
            compare(String(box.row("total").barColor), "#8b99a7")
        }

        function test_closestTab_data() {
            return [
                { tag: "nearest of three", values: [10, 50, 90], v: 80, id: 2 },
                { tag: "tie between middle and maximum goes to the middle", values: [10, 50, 90],
                  v: 70, id: 1 },
                { tag: "tie between minimum and maximum goes to the minimum", values: [10, null, 90],
                  v: 50, id: 0 },
                { tag: "invalid middle: the nearer end", values: [10, null, 90], v: 45, id: 0 },
                { tag: "invalid middle, nearer the maximum", values: [10, null, 90], v: 55, id: 2 },
                { tag: "only the maximum valid", values: [null, null, 90], v: 1, id: 2 },
                { tag: "nothing valid answers the middle", values: [null, null, null], v: 3, id: 1 },
                // A maximum beyond the scale is measured at the scale's end.
                { tag: "maximum clamped to the scale", values: [0, 50, 400], v: 95, id: 2 },
                { tag: "minimum clamped to the scale", values: [-300, 50, 90], v: 10, id: 0 }
            ]
        }

        function test_closestTab(data) {
            var box = minMaxBox(data.values)
            compare(box.getClosestSelectionId(data.v), data.id)
        }

        // Dragging the handle shows the nearest valid tab with its unclamped value; with no
        // valid tab it changes nothing.
        function test_dragPicksTab() {
            var box = minMaxBox([12, null, 140])
            var slider = findChild(box, "gradientBoxSlider")
            compare(box.currentId, 1)
            compare(box.valueText, "misc_notAvailable")
            slider.value = 35
            slider.moved()
            compare(box.currentId, 0)
            compare(box.sliderValue, 12)
            compare(box.valueText, "12")
            slider.value = 80
            slider.moved()
            compare(box.currentId, 2)
            compare(box.valueText, "140")

            var empty = minMaxBox([null, null, null])
            var emptySlider = findChild(empty, "gradientBoxSlider")
            emptySlider.value = 90
            emptySlider.moved()
            compare(empty.currentId, 1)
            compare(empty.sliderValue, 0)
            compare(empty.valueText, "misc_notAvailable")
            verify(!empty.handleVisible)
        }

        function test_outOfRange_data() {
            return [
                { tag: "beyond the maximum", value: 120, out: true, text: "120", position: 1 },
                { tag: "below the minimum", value: -5, out: true, text: "-5", position: 0 },
                { tag: "the scale's end is inside", value: 100, out: false, text: "100", position: 1 },
                { tag: "inside", value: 40, out: false, text: "40", position: 0.4 }
            ]
        }

        function test_outOfRange(data) {
            var boxes = [minMaxBox([0, data.value, 0]),
                         createBox({ globalMin: 0, globalMax: 100,
                                     flatValue: entries([data.value]) })]
            boxes.forEach(function(box) {
                var slider = findChild(box, "gradientBoxSlider")
                var handle = findChild(box, "gradientBoxHandle")
                compare(box.outOfRange, data.out, box.chart)
                compare(box.valueText, data.text, box.chart)
                fuzzyCompare(slider.position, data.position, 1e-9, box.chart)
                compare(String(handle.color), data.out ? "#f55d3e" : "#ffffff", box.chart)
                compare(findChild(box, "gradientBoxHandleFade").visible, data.out, box.chart)
                verify(handle.visible, box.chart)
            })
        }

        function test_precisions_data() {
            return [
                { tag: "no decimals", precision: 0, global: 0, value: 15.72, text: "16",
                  min: "0", max: "17" },
                { tag: "two decimals", precision: 2, global: 0, value: 15.7236, text: "15.72",
                  min: "0", max: "17" },
                { tag: "scale ends with a decimal", precision: 1, global: 1, value: 0.25,
                  text: "0.3", min: "0.0", max: "17.0" }
            ]
        }

        function test_precisions(data) {
            var box = createBox({ globalMin: 0, globalMax: 17, valuePrecision: data.precision,
                                  globalPrecision: data.global, flatValue: entries([data.value]) })
            compare(box.valueText, data.text)
            compare(box.minText, data.min)
            compare(box.maxText, data.max)
            fuzzyCompare(findChild(box, "gradientBoxSlider").stepSize,
                         1 / Math.pow(10, data.precision), 1e-12)
            box.flatValue = entries([null])
            compare(box.valueText, "misc_notAvailable")
            verify(!box.handleVisible)
        }

        // The live tab moves its handle quickly and shows the live marker; the others do not.
        function test_liveTab() {
            var box = minMaxBox([20, 30, 40], { minAvgMaxTelemetryMask: [false, true, false] })
            verify(box.liveMarkerVisible)
            compare(box.handleAnimationDuration, 100)
            mouseClick(findChild(box, "minAvgMaxItem_2"))
            compare(box.currentId, 2)
            compare(box.valueText, "40")
            verify(!box.liveMarkerVisible)
            compare(box.handleAnimationDuration, 400)
            box.setDefaultView()
            compare(box.currentId, 1)
            verify(box.liveMarkerVisible)
        }

        // The band between minimum and maximum needs both; the hover markers show the valid
        // values only.
        function test_band() {
            var box = minMaxBox([10, 30, 130])
            var band = findChild(box, "gradientBoxBand")
            var slider = findChild(box, "gradientBoxSlider")
            verify(box.bandVisible)
            fuzzyCompare(band.x, 0.1 * slider.availableWidth, 1e-6)
            fuzzyCompare(band.x + band.width, slider.availableWidth, 1e-6)
            compare(findChild(box, "gradientBoxHoverMarker_0").opacity, 0)
            box.minAvgMaxValue = entries([null, 30, 130])
            verify(!box.bandVisible)
            verify(!findChild(box, "gradientBoxHoverMarker_0").visible)
            verify(findChild(box, "gradientBoxHoverMarker_2").visible)
        }

        function test_selector() {
            var component = Qt.createComponent("qrc:/statistics_components/MinAvgMaxSelector.qml")
            compare(component.status, Component.Ready, component.errorString())
            var selector = createTemporaryObject(component, root, {
                model: [{ label: "statistics_tab_min" }, { label: "statistics_tab_avg" },
                        { label: "statistics_tab_max" }], defaultId: 2 })
            var spy = createTemporaryObject(spyComponent, root, { target: selector,
                                                                  signalName: "idChanged" })
            compare(selector.getId(), 2)
            var last = findChild(selector, "minAvgMaxItem_2")
            verify(last.current)
            compare(String(findChild(last, "minAvgMaxItemLabel").color), "#ffffff")
            verify(findChild(last, "minAvgMaxItemUnderline").visible)
            compare(String(findChild(findChild(selector, "minAvgMaxItem_0"),
                                     "minAvgMaxItemLabel").color), "#8b99a7")
            fuzzyCompare(findChild(selector, "minAvgMaxItem_1").x
                         - (findChild(selector, "minAvgMaxItem_0").x
                            + findChild(selector, "minAvgMaxItem_0").width), 16, 0.01)

            mouseClick(findChild(selector, "minAvgMaxItem_0"))
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 0)
            selector.setId(1)
            compare(spy.count, 2)
            compare(spy.signalArguments[1][0], 1)
            compare(selector.getId(), 1)
            verify(!last.current)
        }

        function test_menu() {
            var box = createBox({ settingsMenu: true, globalMax: 20 })
            var spy = createTemporaryObject(spyComponent, root, { target: box,
                                                                  signalName: "menuButtonClicked" })
            compare(box.menu.count, 2)
            compare(box.menu.actionAt(0).objectName, "misc_settings")
            box.menu.actionAt(0).trigger()
            box.menu.actionAt(1).trigger()
            compare(spy.signalArguments[0][0], "settings")
            compare(spy.signalArguments[1][0], "reset")
            compare(createBox({ globalMax: 20 }).menu.count, 1)
        }

        Component {
            id: spyComponent
            SignalSpy {}
        }
    }
}
