import QtQuick 2.15
import QtQuick.Controls 2.15
import "."
import "inbox_components"
import "scripts/inbox_rules.js" as Rules

// The "mail" page of the main screen: the messages app.inbox delivers in this run, newest id
// first, the chosen one in full beside the list, and the critical unread ones forced on the
// user, one after the other, in a popup left only by acknowledging each.
//
// The selection is kept by message id, so that a message arriving (and re-sorting the list)
// leaves it on the same message.
ScreenPage {
    id: page
    objectName: "mail"

    property int parentYPosition: 84
    property bool hasSelection: false
    property int selectedId: 0
    readonly property alias messages: mailModel
    readonly property alias popup: mailPopup

    signal openInbox()

    function addMessage(id, priority, readState, title, message, date) {
        mailModel.append({ mailDatabaseId: id, mailCritical: priority === 1, mailRead: readState,
                           mailSelected: false, mailTitle: title, mailMessage: message,
                           mailDate: date })
        Rules.sortById(mailModel)
        if (!mailPopup.opened && !mailPopup.visible)
            showNextCritical()
    }

    // Loads the first critical unread message into the popup and opens it; false when there is
    // none.
    function showNextCritical() {
        var index = Rules.firstCriticalUnread(mailModel)
        if (index < 0)
            return false
        var entry = mailModel.get(index)
        mailPopup.load(entry.mailDatabaseId, entry.mailTitle, entry.mailMessage, entry.mailDate)
        mailPopup.open()
        return true
    }

    function select(id) {
        var previous = hasSelection ? Rules.indexOfId(mailModel, selectedId) : -1
        if (previous >= 0)
            mailModel.setProperty(previous, "mailSelected", false)
        var index = Rules.indexOfId(mailModel, id)
        if (index < 0)
            return
        hasSelection = true
        selectedId = id
        mailModel.setProperty(index, "mailSelected", true)
        mailModel.setProperty(index, "mailRead", true)
        var entry = mailModel.get(index)
        details.mailTitle = entry.mailTitle
        details.mailMessage = entry.mailMessage
        details.mailDate = entry.mailDate
        details.mailCritical = entry.mailCritical
        app.inbox.setReadState(id, true)
    }

    function clearSelection() {
        for (var i = 0; i < mailModel.count; ++i)
            mailModel.setProperty(i, "mailSelected", false)
        hasSelection = false
        selectedId = 0
    }

    function acknowledge(id) {
        var index = Rules.indexOfId(mailModel, id)
        if (index >= 0)
            mailModel.setProperty(index, "mailRead", true)
        app.inbox.setReadState(id, true)
        if (!showNextCritical())
            mailPopup.close()
    }

    onVisibleChanged: {
        if (!visible)
            clearSelection()
    }

    Connections {
        target: app.inbox
        function onNewMessageArrived(id, priority, readState, title, message, date) {
            page.addMessage(id, priority, readState, title, message, date)
        }
    }

    ListModel { id: mailModel }

    ListView {
        id: list
        objectName: "mailList"
        x: Style.spacingLarge
        y: Style.spacingLarge
        width: Math.min(420, (parent.width - 3 * Style.spacingLarge) / 2)
        height: parent.height - 2 * Style.spacingLarge
        spacing: Style.spacingSnug
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: mailModel
        ScrollBar.vertical: ScrollBar {}

        delegate: InboxComponent {
            width: list.width
            mailDatabaseId: model.mailDatabaseId
            mailCritical: model.mailCritical
            mailRead: model.mailRead
            mailSelected: model.mailSelected
            mailTitle: model.mailTitle
            mailMessage: model.mailMessage
            mailDate: model.mailDate
            onClicked: page.select(model.mailDatabaseId)
        }
    }

    Text {
        objectName: "mailEmpty"
        anchors.centerIn: list
        visible: mailModel.count === 0
        text: qsTrId("veldaMail_noMessages")
        color: Colors.mutedGrey
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeBody
    }

    MailDetails {
        id: details
        anchors.left: list.right
        anchors.leftMargin: Style.spacingLarge
        anchors.right: parent.right
        anchors.rightMargin: Style.spacingLarge
        y: list.y
        height: list.height
        visible: page.hasSelection
    }

    MailPopup {
        id: mailPopup
        onCloseButtonClicked: page.acknowledge(messageId)
    }
}
