import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "../"

// A drop-down list of {text, value} entries. Only a choice by the user emits valueModified;
// setValue and setCurrentIndex select silently.
T.ComboBox {
    id: control

    property color color: Colors.darkGraphite
    property real modelWidth: 0

    signal valueModified(var value)
    signal incorrectValueSet(var value)

    function entryCount() {
        return model && model.length !== undefined ? model.length : 0
    }

    function entry(index) {
        return index >= 0 && index < entryCount() ? model[index] : undefined
    }

    function setValue(value) {
        var entries = entryCount()
        if (entries === 0)
            return
        for (var i = 0; i < entries; ++i) {
            if (model[i].value === value) {
                currentIndex = i
                return
            }
        }
        currentIndex = 0
        incorrectValueSet(value)
    }

    function getValue() {
        var selected = entry(currentIndex)
        return selected !== undefined ? selected.value : undefined
    }

    function getText() {
        var selected = entry(currentIndex)
        return selected !== undefined ? selected.text : ""
    }

    function getCurrentIndex() {
        return currentIndex
    }

    function setCurrentIndex(index) {
        currentIndex = index
    }

    function updateModelWidth() {
        var widest = 0
        for (var i = 0; i < entryCount(); ++i) {
            metrics.text = model[i].text
            widest = Math.max(widest, metrics.advanceWidth)
        }
        modelWidth = widest + 80
        width = modelWidth
    }

    onModelChanged: updateModelWidth()
    onFontChanged: updateModelWidth()
    Component.onCompleted: updateModelWidth()

    onActivated: {
        var selected = entry(index)
        if (selected !== undefined)
            valueModified(selected.value)
    }

    textRole: "text"
    valueRole: "value"
    font.family: Style.fontSairaRegular
    font.pixelSize: Style.fontSizeBody
    implicitWidth: modelWidth
    implicitHeight: 40
    spacing: Style.spacingSmall
    rightPadding: enabled ? indicator.width + spacing + 8 : 0

    TextMetrics {
        id: metrics
        font: control.font
    }

    contentItem: Text {
        text: control.displayText
        font: control.font
        color: Colors.white
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    indicator: Canvas {
        x: control.width - width - control.spacing
        y: (control.height - height) / 2
        width: 10
        height: 6
        visible: control.enabled
        onPaint: {
            var context = getContext("2d")
            context.reset()
            context.fillStyle = Colors.yellow
            context.beginPath()
            context.moveTo(0, 0)
            context.lineTo(width, 0)
            context.lineTo(width / 2, height)
            context.closePath()
            context.fill()
        }
    }

    background: Rectangle {
        implicitHeight: 40
        color: control.color
    }

    delegate: T.ItemDelegate {
        width: ListView.view.width
        implicitHeight: 40
        leftPadding: Style.spacingModerate
        highlighted: control.highlightedIndex === index
        contentItem: Text {
            text: modelData[control.textRole]
            font: control.font
            color: Colors.white
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            color: parent.highlighted ? Colors.menuHighlight : "transparent"
            radius: 4
        }
    }

    popup: T.Popup {
        objectName: "Popup"
        y: 0
        width: control.width
        implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
        padding: Style.spacingTiny

        contentItem: ListView {
            objectName: "list"
            implicitHeight: contentHeight
            interactive: false
            clip: true
            model: control.delegateModel
            currentIndex: control.highlightedIndex
        }

        background: Rectangle {
            color: control.color
            radius: 8
            border.width: 2
            border.color: Colors.blue
        }
    }
}
