import QtQuick 2.15

// The "ecosystem" page of the main screen: the user's equipment register. It shows nothing yet;
// this file holds the interface that the main screen connects to.
ScreenPage {
    objectName: "ecosystem"

    signal topToolbarLabelChanged(string topToolbarLabel)

    readonly property var subPages: ["mainPage", "itemDetailsPage", "registerPage"]
    // The view shown; "" while none is.
    property string subPage: ""

    function getPage() {
        return subPage
    }

    // Switches to one of the views; an unknown name changes nothing.
    function setPage(page) {
        if (subPages.indexOf(page) >= 0)
            subPage = page
    }
}
