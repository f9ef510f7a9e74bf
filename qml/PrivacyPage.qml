import QtQuick 2.15

// The "privacy" page of the main screen: the privacy choices and the privacy policy. It shows
// nothing yet; this file holds the interface that the main screen connects to.
ScreenPage {
    objectName: "privacy"

    signal topToolbarLabelChanged(string topToolbarLabel)

    readonly property var subPages: ["main", "privacy_policy"]
    // The view shown; "" while none is.
    property string subPage: ""

    function getPage() {
        return subPage
    }

    // Switches to one of the two views; an unknown name changes nothing.
    function setPage(page) {
        if (subPages.indexOf(page) >= 0)
            subPage = page
    }
}
