import QtQuick 2.15
import QtTest 1.15
import "qrc:/" as Shell

TestCase {
    name: "Style"

    function test_colours_data() {
        return [
            { tag: "green", name: "green", value: "#44af69" },
            { tag: "red", name: "red", value: "#f55d3e" },
            { tag: "blue", name: "blue", value: "#06aed5" },
            { tag: "yellow", name: "yellow", value: "#ffca05" },
            { tag: "darkGraphite", name: "darkGraphite", value: "#10161f" },
            { tag: "lightGraphite", name: "lightGraphite", value: "#161e29" },
            { tag: "darkGrey", name: "darkGrey", value: "#3d4851" },
            { tag: "lightGrey", name: "lightGrey", value: "#8b99a7" }
        ]
    }

    function test_colours(data) {
        compare(String(Shell.Colors[data.name]), data.value)
    }

    function test_fontLoaderProvided() {
        verify(fontRegular !== null && fontRegular !== undefined)
        verify(applicationWindow.width > 0)
    }
}
