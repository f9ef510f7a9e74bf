import QtQuick 2.15
import "../"

// The certification marks of the device shown: the radio module's, ICC and CCE always; the
// Wavlet adds Bluetooth, FCC/IC and CE to the first column; the Tallo adds MIL-STD-810 and IP68
// to the first column and Bluetooth, FCC/IC and CE in a second one. Any other device leaves
// the marks as they were (all shown at first).
Item {
    id: page
    objectName: "certificationsPage"

    property string thisDevice: "none"

    function updateMarks(device) {
        if (device === "wavlet") {
            d.firstBluetooth = true
            d.rugged = false
            d.secondColumn = false
        } else if (device === "tallo") {
            d.firstBluetooth = false
            d.rugged = true
            d.secondColumn = true
        }
    }

    onThisDeviceChanged: updateMarks(thisDevice)

    QtObject {
        id: d
        property bool firstBluetooth: true
        property bool rugged: true
        property bool secondColumn: true
    }

    Row {
        anchors.fill: parent
        anchors.margins: Style.spacingLarge
        spacing: Style.spacingHuge

        Column {
            objectName: "certificationsFirstColumn"
            spacing: Style.spacingMedium
            CertificationMark { objectName: "markRadioModule"; label: "RADIO MODULE" }
            CertificationMark { objectName: "markIcc"; label: "ICC" }
            CertificationMark { objectName: "markCce"; label: "CCE" }
            CertificationMark {
                objectName: "markBluetooth"; label: "Bluetooth"; visible: d.firstBluetooth
            }
            CertificationMark { objectName: "markFccIc"; label: "FCC / IC"; visible: d.firstBluetooth }
            CertificationMark { objectName: "markCe"; label: "CE"; visible: d.firstBluetooth }
            CertificationMark { objectName: "markMilStd"; label: "MIL-STD-810"; visible: d.rugged }
            CertificationMark { objectName: "markIp68"; label: "IP68"; visible: d.rugged }
        }

        Column {
            objectName: "certificationsSecondColumn"
            visible: d.secondColumn
            spacing: Style.spacingMedium
            CertificationMark { objectName: "markBluetooth2"; label: "Bluetooth" }
            CertificationMark { objectName: "markFccIc2"; label: "FCC / IC" }
            CertificationMark { objectName: "markCe2"; label: "CE" }
        }
    }
}
