import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QmlUtils 1.0
import "../"
import "../scripts/round_conversion.js" as RoundConversion

// A decimal value edited through an integer spin box that counts in steps of 1 / factor. The
// control always holds a value within from..to with at most `decimals` decimals; typed values
// outside the range are replaced by the nearer bound.
Item {
    id: root

    property alias value: valueStore.value
    property int decimals: 2
    property real factor: Math.pow(10, decimals)
    property real from: 0
    property real to: 99
    property real stepSize: 1
    property bool editable: true
    property font font: Qt.font({ family: Style.fontSairaRegular })
    property int fontSize: Style.fontSizeSmall
    property string unit: "%1"
    // Accepted for symmetry with SpinBox; the shown text always comes from `unit`.
    property bool pluralUnit: false

    // `unit` without its placeholder: the text after the number.
    readonly property string suffix: unit.substring(2)

    signal valueModified(real value)

    function getValue() {
        return RoundConversion.toFixed(spinBox.value / factor, decimals)
    }

    implicitWidth: Math.min(150, Math.max(90, input.contentWidth + 30))
    implicitHeight: 41

    QtObject {
        id: internal

        // True until the declared properties are all in place; values written meanwhile are
        // kept as they are and bounded once the range is known.
        property bool creating: true
        // True while the inner spin box is being set up from the outer properties.
        property bool syncing: false
        // True while a finished edit is applied (giving up the focus finishes it once more).
        property bool applying: false

        // The unit with the value written in, exactly `decimals` decimals.
        readonly property string shownText:
            root.unit.replace("%1", RoundConversion.toFixed(spinBox.value / root.factor, root.decimals))

        readonly property int innerLow: Math.min(spinBox.from, spinBox.to)
        readonly property int innerHigh: Math.max(spinBox.from, spinBox.to)

        function scaled(number) {
            return Math.round(number * root.factor)
        }

        function bounded(inner) {
            return Math.min(Math.max(inner, innerLow), innerHigh)
        }

        // Sets the inner range, step and value from the outer ones and stores the bounded
        // value.
        function sync() {
            if (creating)
                return
            syncing = true
            spinBox.from = scaled(root.from)
            spinBox.to = scaled(root.to)
            spinBox.stepSize = Math.max(1, scaled(root.stepSize))
            spinBox.value = bounded(scaled(root.value))
            syncing = false
            valueStore.setValueDirect(spinBox.value / root.factor)
        }

        // Editing finished: the typed number, or the nearer bound when it lies outside the
        // range. A text without a number keeps the value.
        function applyText() {
            if (applying)
                return
            applying = true
            var text = input.text
            var suffix = root.suffix
            if (suffix.length > 0 && text.slice(-suffix.length) === suffix)
                text = text.slice(0, text.length - suffix.length)
            text = text.replace(",", ".")
            var number = text === "" || text === "." ? NaN : Number(text)
            if (!isNaN(number)) {
                syncing = true
                spinBox.value = bounded(scaled(number))
                syncing = false
                valueStore.setValueDirect(spinBox.value / root.factor)
            }
            input.text = Qt.binding(function() { return internal.shownText })
            if (!isNaN(number))
                root.valueModified(valueStore.value)
            input.focus = false
            spinBox.focus = false
            root.focus = false
            applying = false
        }
    }

    onFromChanged: internal.sync()
    onToChanged: internal.sync()
    onStepSizeChanged: internal.sync()
    onFactorChanged: internal.sync()
    Component.onCompleted: {
        internal.creating = false
        internal.sync()
    }

    DoubleValuePreview {
        id: valueStore
        // A written value becomes the nearest inner integer within the range.
        onValuePreview: function(preview) {
            if (internal.creating)
                return
            internal.syncing = true
            spinBox.value = internal.bounded(internal.scaled(preview.value))
            internal.syncing = false
            preview.value = spinBox.value / root.factor
        }
    }

    T.SpinBox {
        id: spinBox
        objectName: "spinBox"
        anchors.fill: parent
        editable: root.editable
        wheelEnabled: true
        from: 0
        to: 9900
        stepSize: 100
        padding: 0

        textFromValue: function(value) {
            return root.unit.replace("%1", RoundConversion.toFixed(value / root.factor, root.decimals))
        }
        // Typed text is read when editing finishes (applyText); the spin box itself keeps
        // its value.
        valueFromText: function() {
            return spinBox.value
        }

        onValueChanged: {
            if (!internal.syncing && !internal.creating)
                valueStore.setValueDirect(value / root.factor)
        }
        // Steps by keyboard or wheel.
        onValueModified: root.valueModified(valueStore.value)

        contentItem: TextInput {
            id: input
            objectName: "input"
            text: internal.shownText
            font.family: root.font.family
            font.weight: root.font.weight
            font.pixelSize: root.fontSize
            color: Colors.white
            selectionColor: Colors.blue
            selectedTextColor: Colors.white
            selectByMouse: true
            horizontalAlignment: Qt.AlignHCenter
            verticalAlignment: Qt.AlignVCenter
            readOnly: !root.editable
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: RegularExpressionValidator {
                regularExpression: valueStore.getRegExp(root.decimals, root.suffix)
            }

            // The cursor stays in front of the suffix.
            onCursorPositionChanged: {
                var numberEnd = text.length - root.suffix.length
                if (cursorPosition > numberEnd)
                    cursorPosition = numberEnd
            }
            onEditingFinished: internal.applyText()
        }

        // No arrow buttons. The spin box steps by keyboard only while it has step indicators,
        // so both are empty items.
        up.indicator: Item { width: 0; height: 0 }
        down.indicator: Item { width: 0; height: 0 }

        background: Rectangle {
            color: "transparent"
            radius: 5
            border.width: 2
            border.color: Colors.borderBlue
        }
    }
}
