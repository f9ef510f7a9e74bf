import QtQuick 2.15

// The "feedback" page of the main screen: the feedback form. It shows nothing yet; this file holds
// the interface that the main screen connects to.
ScreenPage {
    objectName: "feedback"

    signal closePage()
}
