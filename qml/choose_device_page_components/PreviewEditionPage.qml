import QtQuick 2.15
import "../"
import "../controls" as CustomControls
import "preview_choices.js" as Choices

// The choice of the preview's firmware edition. A preview starts only while neither a unit
// nor a Bluetooth device is connected; otherwise the user is told why and the page stays.
Item {
    id: root
    objectName: "previewEdition"

    property string device: "orvik"
    property string variant: "v2"

    signal previewShowed()

    function showPreview(edition) {
        if (deviceController.isMosfetConnected()) {
            app.showNotificationBar("info", QT_TRID_NOOP("preview_unavailableWhen_etuConnected"),
                                    QT_TRID_NOOP("misc_close"), "none")
            return
        }
        if (deviceController.isBleDeviceConnected()) {
            app.showNotificationBar("info", QT_TRID_NOOP("preview_unavailableWhen_bleConnected"),
                                    QT_TRID_NOOP("misc_close"), "none")
            return
        }
        deviceController.showPreview(device, variant, edition)
        previewShowed()
    }

    Column {
        id: editions
        x: Style.spacingHuge
        y: Style.spacingHuge
        width: (root.width - 3 * Style.spacingHuge) / 2
        spacing: Style.spacingSmall

        Repeater {
            model: Choices.editions
            CustomControls.LabelBar {
                objectName: modelData.label
                width: editions.width
                label: qsTrId(modelData.label).toUpperCase()
                iconMenuSource: "qrc:/img/buttons/arrow_right.svg"
                onClicked: root.showPreview(modelData.edition)
            }
        }
    }
}
