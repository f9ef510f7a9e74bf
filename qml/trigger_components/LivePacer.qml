import QtQuick 2.15

// Paces a live view's sensor maps to what the eye follows: the first map of a quiet spell is
// shown at once, later ones at most one per interval, and always the latest (a map that comes
// while another waits replaces it). Each map shown costs the window a frame, and the unit's
// sensor replies come faster than a moving bar needs.
Timer {
    id: root

    // The map to show next, or null.
    property var pending: null

    // Show this map now.
    signal due(var data)

    interval: 100
    repeat: false

    function offer(data) {
        if (running) {
            pending = data
            return
        }
        due(data)
        start()
    }

    // Drops a waiting map (the view is cleared, or a reading came that must not be overtaken).
    function clear() {
        pending = null
        stop()
    }

    onTriggered: {
        if (pending === null)
            return
        var data = pending
        pending = null
        due(data)
        start()
    }
}
