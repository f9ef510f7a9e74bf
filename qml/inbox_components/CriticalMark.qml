import QtQuick 2.15
import "../controls" as CustomControls

// The mark of a critical message; pale marks a read one.
CustomControls.SvgImage {
    property bool pale: false

    source: "qrc:/img/inbox/ic_mail_critical.svg"
    opacity: pale ? 0.45 : 1
}
