import QtQuick 2.15

// The base of every page of the main screen. A page names itself through objectName, and
// pageName is the read-only copy that navigation compares with the page group's currentPage.
// The page is visible exactly while it is the group's current page, and then it is the group's
// current item. A page is created once (at the screen's start, or when first shown) and kept;
// navigation only switches which one is visible.
Item {
    id: page

    readonly property string pageName: objectName
    property QtObject group: null
    readonly property bool current: group !== null && group.currentPage === pageName

    anchors.fill: parent
    visible: current

    function takeCurrentItem() {
        if (current)
            group.currentItem = page
    }

    onCurrentChanged: takeCurrentItem()
    Component.onCompleted: {
        takeCurrentItem()
        // A page created while it is shown has just appeared: what it does on being shown runs.
        if (current)
            visibleChanged()
    }
}
