import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "../"

// An integer spin box whose text carries a unit: `unit` holds the placeholder "%1" for the
// number, or, with `pluralUnit`, is the caller's finished text that already holds it. Every
// change of the value takes the keyboard focus away.
T.SpinBox {
    id: control

    property string unit: "%1"
    property bool pluralUnit: false

    // The text after the number: `unit` without its placeholder, or for a finished plural
    // text, the text after its leading number.
    readonly property string suffix: pluralUnit ? unit.replace(/^\s*-?\d+/, "") : unit.substring(2)
    readonly property bool hasSuffix: unit !== "%1"

    from: 1
    to: 1024
    editable: true
    font.family: Style.fontSairaRegular
    font.pixelSize: Style.fontSizeBody

    leftPadding: Style.spacingXSmall + 24
    rightPadding: Style.spacingXSmall + 24
    topPadding: Style.spacingXSmall
    bottomPadding: Style.spacingXSmall

    implicitWidth: Math.min(40, input.contentWidth + 40) + (hasSuffix ? suffixMetrics.advanceWidth : 0)
                   + 2 * 24 + 20
    implicitHeight: Math.max(36, implicitContentHeight + topPadding + bottomPadding)

    validator: IntValidator {
        locale: control.locale.name
        bottom: Math.min(control.from, control.to)
        top: Math.max(control.from, control.to)
    }

    textFromValue: function(value) {
        return pluralUnit ? unit : unit.replace("%1", String(value))
    }

    // The integer in front of the suffix; a text without one keeps the value.
    valueFromText: function(text) {
        var numberPart = suffix.length > 0 && text.slice(-suffix.length) === suffix
                ? text.slice(0, text.length - suffix.length) : text
        var number = parseInt(numberPart, 10)
        return isNaN(number) ? value : number
    }

    onValueChanged: {
        input.focus = false
        control.focus = false
    }

    QtObject {
        id: internal

        readonly property string shownText: control.pluralUnit ? control.unit
                                                               : control.unit.replace("%1", String(control.value))
        readonly property int low: Math.min(control.from, control.to)
        readonly property int high: Math.max(control.from, control.to)
        readonly property int digits: Math.max(String(Math.abs(low)).length, String(Math.abs(high)).length)

        // The integer validator applies to the number alone; with a suffix in the text the
        // number part is checked by pattern and the value bounded when editing finishes.
        readonly property var suffixPattern: new RegExp("^" + (low < 0 ? "-?" : "") + "\\d{0," + digits + "}"
                                                         + escaped(control.suffix) + "$")

        function escaped(text) {
            return text.replace(/[.*+?^${}()|[\]\\\/]/g, "\\$&")
        }

        // True while a finished edit is applied (the focus change it causes finishes it again).
        property bool applying: false

        // Editing finished: the typed number, bounded, becomes the value.
        function applyText() {
            if (applying)
                return
            applying = true
            var typed = control.valueFromText(input.text, control.locale)
            var bounded = Math.min(Math.max(typed, low), high)
            var changed = bounded !== control.value
            control.value = bounded
            input.text = Qt.binding(function() { return internal.shownText })
            applying = false
            if (changed)
                control.valueModified()
        }
    }

    TextMetrics {
        id: suffixMetrics
        font: control.font
        text: control.suffix
    }

    contentItem: TextInput {
        id: input
        objectName: "input"
        z: 2
        text: internal.shownText
        font: control.font
        color: Colors.white
        selectionColor: Colors.blue
        selectedTextColor: Colors.white
        selectByMouse: true
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        validator: control.suffix.length > 0 ? patternValidator : control.validator

        RegularExpressionValidator {
            id: patternValidator
            regularExpression: internal.suffixPattern
        }

        // The cursor stays at the end of the number, in front of the suffix.
        onCursorPositionChanged: {
            var numberEnd = text.length - control.suffix.length
            if (cursorPosition > numberEnd)
                cursorPosition = numberEnd
        }
        onTextChanged: {
            if (!activeFocus)
                cursorPosition = text.length - control.suffix.length
        }
        onEditingFinished: internal.applyText()
    }

    down.indicator: Item {
        objectName: "decrease"
        x: 0
        height: control.height
        implicitWidth: 24
        width: 24

        SvgImage {
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/img/buttons/arrow_left.svg"
        }
    }

    up.indicator: Item {
        objectName: "increase"
        x: control.width - width
        height: control.height
        implicitWidth: 24
        width: 24

        SvgImage {
            x: parent.width - width - 8
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/img/buttons/arrow_right.svg"
        }
    }

    background: Item {
        implicitWidth: 90 + (control.hasSuffix ? suffixMetrics.advanceWidth - 10 : 0)
        implicitHeight: 36
    }
}
