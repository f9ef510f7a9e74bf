import QtQuick 2.15
import "../controls" as CustomControls

// A choice among {text, value} entries: a row of toggle buttons when the row fits into
// maximumWidth, else a drop-down list. Both views hold the same selection. valueModified comes
// only from a user's choice of another entry; currentIndexChanged from every change.
Item {
    id: root

    property var model: []
    property real maximumWidth: 0
    property int currentIndex: 0
    readonly property bool horizontal: maximumWidth >= row.implicitWidth

    signal valueModified(var value)

    function setValue(value) {
        for (var i = 0; i < entryCount(); ++i) {
            if (model[i].value === value) {
                currentIndex = i
                return
            }
        }
        currentIndex = 0
    }

    function getValue() {
        return currentIndex >= 0 && currentIndex < entryCount() ? model[currentIndex].value
                                                                 : undefined
    }

    function getText() {
        return currentIndex >= 0 && currentIndex < entryCount() ? model[currentIndex].text : ""
    }

    function setCurrentIndex(index) {
        currentIndex = index
    }

    function getCurrentIndex() {
        return currentIndex
    }

    function entryCount() {
        return model && model.length !== undefined ? model.length : 0
    }

    function choose(index) {
        if (index === currentIndex || index < 0 || index >= entryCount())
            return
        currentIndex = index
        valueModified(model[index].value)
    }

    function showSelection() {
        row.currentIndex = currentIndex
        dropDown.currentIndex = currentIndex
    }

    onModelChanged: {
        currentIndex = 0
        showSelection()
    }
    onCurrentIndexChanged: showSelection()
    Component.onCompleted: showSelection()

    implicitWidth: horizontal ? row.implicitWidth : dropDown.implicitWidth
    implicitHeight: horizontal ? row.implicitHeight : dropDown.implicitHeight
    width: implicitWidth
    height: implicitHeight

    HorizontalList {
        id: row
        objectName: "comboListRow"
        visible: root.horizontal
        model: root.model
        onValueModified: root.choose(row.currentIndex)
    }

    CustomControls.ComboBox {
        id: dropDown
        objectName: "comboListDropDown"
        visible: !root.horizontal
        model: root.model
        onActivated: root.choose(index)
    }
}
