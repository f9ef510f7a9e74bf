import QtQuick 2.15
import QtTest 1.15

// The feedback page on the real object graph and the cloud stand-in: the sign-in check, the
// feedback as the cloud receives it, success back to the preferences, a failure that keeps the
// text, leaving the page, and the e-mail field by sign-in state.
Item {
    id: root
    width: 1280
    height: 800

    UserReportFixture {
        id: fixture
        name: "FeedbackPage"
        host: root

        property Item feedback: null

        function init() {
            createSharedScreen()
            feedback = page("feedback")
            cloud.clear()
            cloud.clearLog()
            bars.clear()
        }

        function cleanup() {
            signOut()
        }

        function openFeedback() {
            showPage("preferences")
            showPage("feedback")
        }

        function press() {
            clickButton(feedback.sendButton)
        }

        function test_signedOutIsRefused() {
            openFeedback()
            compare(feedback.emailField.text, "")
            verify(!feedback.emailField.readOnly)
            verify(feedback.emailField.selectByMouse)
            feedback.feedbackText.text = "Nice tool"
            press()
            compare(barsShown(), [infoBar("submitFeedback_unavailableWhen_notLoggedIn")])
            wait(300)
            compare(cloud.requestCount("FEEDBACK"), 0)
            compare(feedback.feedbackText.text, "Nice tool")
        }

        function test_signedInWithoutAnEmailAddressIsRefused() {
            signInWithoutEmail()
            openFeedback()
            compare(feedback.emailField.text, "")
            verify(!feedback.emailField.readOnly)
            feedback.feedbackText.text = "Nice tool"
            press()
            compare(barsShown(), [infoBar("submitFeedback_unavailableWhen_notLoggedIn")])
            wait(300)
            compare(cloud.requestCount("FEEDBACK"), 0)
        }

        function test_sentAndSuccessReturnsToThePreferences() {
            signIn("pilot@example.org")
            openFeedback()
            compare(feedback.emailField.text, "pilot@example.org")
            verify(feedback.emailField.readOnly)
            verify(!feedback.emailField.selectByMouse)
            // What the user types into the address is not part of the feedback.
            feedback.emailField.text = "someone@else.org"
            feedback.feedbackText.text = "Works well\nthanks"
            press()
            tryCompare(screen.pageGroup, "currentPage", "preferences", 20000)
            waitForBars(1)
            compare(barsShown(), [infoBar("misc_notificationBar_feedbackSent")])
            var sent = cloud.requests("FEEDBACK")
            compare(sent.length, 1)
            compare(sent[0].form, [["source", "2"], ["content", "V29ya3Mgd2VsbAp0aGFua3M"]])
            compare(fromBase64(sent[0].fields.content), "Works well\nthanks")
            verify(sent[0].hasBearer)
            compare(sent[0].status, 200)

            // The page was left: the text is gone; the address is the account's again.
            showPage("feedback")
            compare(feedback.feedbackText.text, "")
            compare(feedback.emailField.text, "pilot@example.org")
        }

        function test_failureKeepsTheText_data() {
            return [
                { tag: "no connection", mode: "cut_before_status",
                  bar: "networkConnection_result_failed_noConnection" },
                { tag: "500", mode: "status_500",
                  bar: "networkConnection_result_failed_serverIssue" }
            ]
        }

        function test_failureKeepsTheText(data) {
            signIn("pilot@example.org")
            openFeedback()
            feedback.feedbackText.text = "Still here"
            verify(cloud.fail("FEEDBACK", data.mode, 1, -1))
            press()
            waitForBars(1)
            compare(barsShown(), [infoBar(data.bar)])
            compare(screen.pageGroup.currentPage, "feedback")
            compare(feedback.feedbackText.text, "Still here")

            // Leaving empties it.
            showPage("preferences")
            showPage("feedback")
            compare(feedback.feedbackText.text, "")
        }

        function test_answerAfterLeavingStillShows() {
            signIn("pilot@example.org")
            openFeedback()
            feedback.feedbackText.text = "slow one"
            verify(cloud.fail("FEEDBACK", "slow", 1, 1, 1500))
            press()
            showPage("dashboard")
            waitForBars(1)
            compare(barsShown(), [infoBar("misc_notificationBar_feedbackSent")])
            compare(screen.pageGroup.currentPage, "preferences")
        }
    }
}
