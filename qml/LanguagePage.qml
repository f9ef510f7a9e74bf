import QtQuick 2.15
import Qt.labs.settings 1.1 as Labs
import "controls" as CustomControls
import "other_popups"
import "scripts/language_table.js" as Languages

// The "language" page of the main screen: the translation project's notice and one bar per
// interface language, the stored one marked. Choosing another language asks first, in the
// chosen language; the confirmed choice is stored, loaded, and the user signs in again.
ScreenPage {
    id: page
    objectName: "language"

    readonly property alias confirmation: confirmation
    // The code of General/Language, read whenever the page is shown.
    property string storedCode: readStoredCode()
    property string chosenCode: ""

    function readStoredCode() {
        return String(generalSettings.value("Language", Languages.defaultCode))
    }

    function choose(code) {
        if (code === storedCode)
            return
        chosenCode = code
        const texts = Languages.confirmation(code, translation.getTranslatedString,
                                             app.language.appendHyperlink,
                                             webLinks.translationProject)
        confirmation.titleText = texts.title
        confirmation.messageText = texts.message
        confirmation.cancelText = texts.cancel
        confirmation.acceptText = texts.accept
        confirmation.open()
    }

    function applyChoice() {
        const code = chosenCode
        generalSettings.setValue("Language", code)
        storedCode = code
        translation.changeLanguage(code)
        app.userAccount.logoutRequest(true)
    }

    onVisibleChanged: {
        if (visible)
            storedCode = readStoredCode()
    }

    Labs.Settings {
        id: generalSettings
        category: "General"
    }

    Flickable {
        objectName: "languageList"
        anchors.fill: parent
        anchors.margins: Style.spacingXLarge
        contentHeight: entries.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: entries
            width: Math.min(parent.width, 600)
            spacing: Style.spacingSmall

            CustomControls.StatementBar {
                objectName: "languages_translationProject_statement"
                width: parent.width
                message: app.language.appendHyperlink(qsTrId("languages_translationProject_statement"),
                                                      webLinks.translationProject)
            }
            Repeater {
                model: Languages.languages
                delegate: CustomControls.LabelBar {
                    readonly property bool active: modelData.code === page.storedCode
                    objectName: "language_" + modelData.code
                    width: entries.width
                    label: modelData.name
                    iconMenuSource: active ? "qrc:/img/element/ic_profile_active.svg" : ""
                    onClicked: page.choose(modelData.code)
                }
            }
        }
    }

    ConfirmMessagePopup {
        id: confirmation
        objectName: "languageConfirmation"
        onButtonClicked: {
            close()
            if (action === "accept")
                page.applyChoice()
        }
    }
}
