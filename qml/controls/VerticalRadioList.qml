import QtQuick 2.15
import "../"

// A column of radio items built from `model` ({label, value, active}). The item at `defaultId`
// becomes current on every rebuild; a click on an inactive item only reports it.
Item {
    id: root

    property var model: []
    property int defaultId: 0

    // Index of the current item, -1 while none is current.
    property int currentId: -1

    signal valueChanged(var value)
    signal valueModified(var value)
    signal deactivatedClicked(var value)

    implicitWidth: 200
    implicitHeight: column.implicitHeight

    function itemCount() {
        return model && model.length !== undefined ? model.length : 0
    }

    function inRange(id) {
        return id >= 0 && id < itemCount()
    }

    function isActive(id) {
        return model[id].active !== false
    }

    // Makes the item at `id` current (none when out of range); `rebuilt` reports even an
    // unchanged index, since the item behind it is a new one.
    function makeCurrent(id, rebuilt) {
        var next = inRange(id) ? id : -1
        var changed = next !== currentId || rebuilt
        currentId = next
        if (changed && next !== -1)
            valueChanged(model[next].value)
    }

    function setId(id) {
        makeCurrent(id, false)
    }

    function getId() {
        return currentId !== -1 ? currentId : defaultId
    }

    function setValue(value) {
        for (var i = 0; i < itemCount(); ++i) {
            if (model[i].value === value) {
                makeCurrent(i, false)
                return
            }
        }
        makeCurrent(defaultId, false)
    }

    function getValue() {
        if (currentId !== -1)
            return model[currentId].value
        return inRange(defaultId) ? model[defaultId].value : 0
    }

    function getText() {
        if (currentId !== -1)
            return model[currentId].label
        return inRange(defaultId) ? model[defaultId].label : ""
    }

    function onItemClicked(id) {
        if (!isActive(id)) {
            deactivatedClicked(model[id].value)
            return
        }
        if (id === currentId)
            return
        makeCurrent(id, false)
        valueModified(model[id].value)
    }

    property bool completed: false
    onModelChanged: {
        if (completed)
            makeCurrent(defaultId, true)
    }
    Component.onCompleted: {
        completed = true
        makeCurrent(defaultId, true)
    }

    Column {
        id: column
        width: root.width
        spacing: Style.spacingMedium

        Repeater {
            id: repeater
            model: root.model

            delegate: Item {
                id: radioItem
                objectName: "item" + index

                readonly property bool active: modelData.active !== false
                readonly property bool current: index === root.currentId

                width: column.width
                height: Math.max(32, label.implicitHeight)

                Rectangle {
                    id: circle
                    width: 32
                    height: 32
                    radius: 16
                    anchors.verticalCenter: parent.verticalCenter
                    color: "transparent"
                    border.width: 2
                    border.color: radioItem.active ? Colors.blue : Colors.mutedGrey

                    Rectangle {
                        anchors.centerIn: parent
                        width: 14
                        height: 14
                        radius: 7
                        visible: radioItem.current
                        color: radioItem.active ? Colors.yellow : Colors.mutedGrey
                    }
                }

                Text {
                    id: label
                    anchors.left: circle.right
                    anchors.leftMargin: Style.spacingMedium
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.Wrap
                    text: modelData.label
                    font.family: Style.fontSairaRegular
                    font.pixelSize: Style.fontSizeBody
                    color: radioItem.active ? Colors.white : Colors.mutedGrey
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: root.onItemClicked(index)
                }
            }
        }
    }
}
