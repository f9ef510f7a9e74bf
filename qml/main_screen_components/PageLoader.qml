import QtQuick 2.15

// One page of the main screen that is created the first time it becomes the page group's
// current page (or is asked for with page()), and kept from then on. Until then the page costs
// nothing; item is null.
Loader {
    id: loader

    // The name of the page inside, the page group's value for it.
    property string pageName: ""
    property QtObject group: null
    readonly property bool current: group !== null && group.currentPage === pageName
    // Set once the page was wanted: it stays.
    property bool kept: false

    anchors.fill: parent
    active: kept || current

    // The page, created now if it was not yet.
    function page() {
        kept = true
        return item
    }

    onCurrentChanged: {
        if (current)
            kept = true
    }
}
