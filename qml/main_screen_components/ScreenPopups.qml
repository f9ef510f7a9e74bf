import QtQuick 2.15
import "../"
import "../other_popups"
import "../choose_device_components"
import "../device_details_components"

// The popups of the main screen, each created once and hidden. What they answer is handled by
// the main screen's reactions; the popups here only carry their fixed texts.
Item {
    id: root

    readonly property alias busyPopup: busyPopup
    readonly property alias cordexConfirmation: cordexConfirmation
    readonly property alias languageNotice: languageNotice
    readonly property alias newerGenerationOffer: newerGenerationOffer
    readonly property alias undoPopup: undoPopup
    readonly property alias messageBox: messageBox
    readonly property alias updateOffer: updateOffer
    readonly property alias predisconnectPopup: predisconnectPopup
    readonly property alias pinPopup: pinPopup
    readonly property alias nonZevPopup: nonZevPopup
    readonly property alias firmwareUploadPopup: firmwareUploadPopup

    BusyIndicatorPopup {
        id: busyPopup
        text: "device_state_recognizing"
    }

    // Three questions of one type: each is named by its title.
    ConfirmMessagePopup {
        id: cordexConfirmation
        objectName: "alert_cordex_detected_title"
        titleText: "alert_cordex_detected_title"
        messageText: "alert_cordex_detected_desc"
        cancelText: "misc_ignore"
        acceptText: "misc_connect"
    }

    ConfirmMessagePopup {
        id: languageNotice
        objectName: "languages_machineTranslateLanguageAlert_title"
        titleText: "languages_machineTranslateLanguageAlert_title"
        cancelText: "languages_otherLanguage"
        acceptText: "misc_yes"
    }

    ConfirmMessagePopup {
        id: newerGenerationOffer
        objectName: "alert_zevv2_available_title"
        titleText: "alert_zevv2_available_title"
        cancelText: "misc_cancel"
        acceptText: "alert_zevv2_available_seeMore"
    }

    UndoPopup {
        id: undoPopup
    }

    MessageBox {
        id: messageBox
    }

    UpdateAvailable {
        id: updateOffer
        titleText: "alert_updateAvailable_title"
        messageText: "alert_updateAvailable_desc"
        cancelText: "misc_cancel"
        updateText: "misc_update"
    }

    DevicePredisconnectPopup {
        id: predisconnectPopup
    }

    EnterPinPopup {
        id: pinPopup
    }

    NonZevDetectedPopup {
        id: nonZevPopup
    }

    FirmwareUploadPopup {
        id: firmwareUploadPopup
    }
}
