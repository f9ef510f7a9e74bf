import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import "../"

// A pop-up menu in the dark look. Its width follows the widest entry: that entry's content
// width + 50, plus twice the largest entry padding, and never less than an entry's least width.
T.Menu {
    id: root

    property color color: Colors.darkGraphite
    property bool borderVisibility: true

    readonly property int itemMinimumWidth: 200
    readonly property int itemMinimumHeight: 40

    // The width rule over the entries present; it reads the entries' sizes, so it follows
    // entries being added, removed or renamed.
    function widthForItems() {
        var contentWidth = 0
        var padding = 0
        for (var i = 0; i < count; ++i) {
            var entry = itemAt(i)
            if (!entry)
                continue
            if (entry.contentItem)
                contentWidth = Math.max(contentWidth, entry.contentItem.implicitWidth)
            if (entry.padding !== undefined)
                padding = Math.max(padding, entry.padding)
        }
        return Math.max(itemMinimumWidth, contentWidth + 50 + 2 * padding)
    }

    objectName: "Menu"
    width: widthForItems()
    topPadding: Style.spacingHairline
    bottomPadding: Style.spacingHairline

    delegate: T.MenuItem {
        id: menuItem

        implicitWidth: Math.max(root.itemMinimumWidth,
                                contentItem.implicitWidth + leftPadding + rightPadding)
        implicitHeight: root.itemMinimumHeight
        leftPadding: Style.spacingRoomy

        contentItem: Text {
            text: menuItem.text
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: menuItem.enabled ? Colors.white : Colors.mutedGrey
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeBody
        }

        background: Rectangle {
            implicitWidth: root.itemMinimumWidth
            implicitHeight: root.itemMinimumHeight
            color: menuItem.highlighted ? Colors.menuHighlight : "transparent"
        }
    }

    background: Rectangle {
        implicitWidth: root.itemMinimumWidth
        implicitHeight: root.itemMinimumHeight
        color: root.color
        radius: 8
        border.width: root.borderVisibility ? 2 : 0
        border.color: Colors.blue
    }
}
