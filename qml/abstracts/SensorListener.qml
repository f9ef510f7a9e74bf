import QtQuick 2.15

// Hands the unit's sensor reports to a view only while it is shown: each report as it comes,
// and, when the view appears, the latest one at once (it heard none while hidden). A unit
// reports about 30 times a second; a view that is not shown spends nothing on them.
QtObject {
    id: root

    // Whether the view is shown (a page's visible, a popup's visible or opened).
    property bool shown: false

    signal reading(var data)

    readonly property bool available: typeof deviceController !== "undefined"
                                      && deviceController !== null

    function refresh() {
        if (!shown || !available)
            return
        var data = deviceController.sensorsData()
        if (Object.keys(data).length > 0)
            reading(data)
    }

    onShownChanged: refresh()
    Component.onCompleted: refresh()

    readonly property QtObject connections: Connections {
        target: root.available ? deviceController : null
        enabled: root.shown
        ignoreUnknownSignals: true

        function onSensorsDataChanged(data) { root.reading(data) }
    }
}
