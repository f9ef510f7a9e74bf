import QtQuick 2.15
import "ecosystem_components"

// The "ecosystem" page of the main screen: the user's equipment register, with the list view
// (and its details panel) and the registration view.
ScreenPage {
    id: page
    objectName: "ecosystem"

    signal subPageSelected(string subPage)
    signal topToolbarLabelChanged(string topToolbarLabel)

    // The view shown: "mainPage", "registerPage", or "" before the page was first shown.
    property string view: ""

    function getPage() {
        return view
    }

    function setPage(name) {
        if (name !== "mainPage" && name !== "registerPage")
            return
        view = name
        subPageSelected(name)
    }

    // The title belongs to the page shown: a registration answered after the user went to
    // another page returns to the list without taking that page's title.
    function returnToMainPage() {
        if (visible)
            topToolbarLabelChanged(QT_TRID_NOOP("ecosystem_list_title"))
        view = "mainPage"
        subPageSelected("mainPage")
    }

    onVisibleChanged: {
        if (visible)
            returnToMainPage()
    }

    MainPage {
        id: mainView
        anchors.fill: parent
        visible: page.view === "mainPage"
        onVisibleChanged: {
            if (visible)
                page.topToolbarLabelChanged(QT_TRID_NOOP("ecosystem_list_title"))
        }
        onGoToRegisterPage: {
            registerView.updateView()
            page.topToolbarLabelChanged(registerView.registerType === "etu"
                                            ? QT_TRID_NOOP("ecosystem_register_registerEtu")
                                            : QT_TRID_NOOP("ecosystem_list_register_title"))
            page.setPage("registerPage")
        }
    }

    RegisterPage {
        id: registerView
        anchors.fill: parent
        visible: page.view === "registerPage"
        onGoToMainPage: page.returnToMainPage()
    }
}
