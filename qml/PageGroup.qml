import QtQuick 2.15

// Which page of the main screen is shown. Navigation writes currentPage; the page whose name it
// is makes itself visible and sets currentItem to itself.
QtObject {
    objectName: "pageGroup"

    property string currentPage: "dashboard"
    property Item currentItem: null
}
