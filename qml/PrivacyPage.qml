import QtQuick 2.15
import "privacy_page_components"

// The "privacy" page of the main screen: the account's two privacy choices ("main") or the
// privacy policy ("privacy_policy"), exactly one view at a time once one is set. Setting a view
// names the page's title.
ScreenPage {
    id: page
    objectName: "privacy"

    signal topToolbarLabelChanged(string topToolbarLabel)

    readonly property var titles: ({ "main": "privacy_name", "privacy_policy": "privacyPolicy_name" })
    // The view shown; "" while none is.
    property string subPage: ""

    function getPage() {
        return subPage
    }

    // Switches to one of the two views and names the title; an unknown name changes nothing.
    function setPage(name) {
        if (titles[name] === undefined)
            return
        subPage = name
        topToolbarLabelChanged(titles[name])
    }

    MainPage {
        id: mainView
        objectName: "main"
        anchors.fill: parent
        visible: page.subPage === "main"
        onOpenPolicy: page.setPage("privacy_policy")
    }

    PrivacyPolicyPage {
        objectName: "privacy_policy"
        anchors.fill: parent
        visible: page.subPage === "privacy_policy"
    }
}
