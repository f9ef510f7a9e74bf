import QtQuick 2.15
import "application_menu_bar_components"

// The application menu of the left column. model is a list of entries {label, value, active},
// value being a page name. The menu keeps the page it shows; setPage and a click on an active
// entry change it and report it through pageModified. A page outside the model leaves no entry
// highlighted.
Item {
    id: root

    property var model: []
    property int defaultId: 0

    readonly property int highlightedIndex: group.highlightedIndex

    signal pageModified(string value)
    signal deactivatedClicked(string value)

    QtObject {
        id: d
        property string currentPage: "none"
    }

    function getPage() {
        return d.currentPage
    }

    function indexOfPage(value) {
        for (var i = 0; i < model.length; ++i) {
            if (model[i].value === value)
                return i
        }
        return -1
    }

    function setPage(value) {
        d.currentPage = value
        group.highlightedIndex = indexOfPage(value)
        pageModified(value)
    }

    // A new model highlights its default entry and takes its page, without reporting it: the
    // caller chooses the page next.
    onModelChanged: {
        if (defaultId >= 0 && defaultId < model.length) {
            group.highlightedIndex = defaultId
            d.currentPage = model[defaultId].value
        } else {
            group.highlightedIndex = -1
        }
    }

    implicitHeight: group.height
    height: group.height

    ListGroup {
        id: group
        width: root.width
        model: root.model

        onEntryClicked: {
            var entry = root.model[index]
            if (!entry.active) {
                root.deactivatedClicked(entry.value)
                return
            }
            if (index === highlightedIndex)
                return
            highlightedIndex = index
            d.currentPage = entry.value
            root.pageModified(entry.value)
        }
    }
}
