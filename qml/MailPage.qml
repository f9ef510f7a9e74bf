import QtQuick 2.15

// The "mail" page of the main screen: the inbox messages. It shows nothing yet; this file holds the
// interface that the main screen connects to.
ScreenPage {
    objectName: "mail"

    property int parentYPosition: 84

    signal openInbox()
}
