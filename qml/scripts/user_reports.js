.pragma library

// The rules the report page and the feedback page share: who may send, what the e-mail field
// shows, the message for a failed send, and the report page's text.

// Sending needs a signed-in user whose sign-in gave an e-mail address.
function signedInWithEmail(account) {
    return account.isLogged() && account.email() !== ""
}

// The e-mail field as a page shows it when it becomes visible: the signed-in address, read-only
// and not selectable; otherwise empty, editable and selectable.
function emailField(account) {
    var known = signedInWithEmail(account)
    return { text: known ? account.email() : "", locked: known }
}

// The info bar for a failed send: no answer at all (-1), or an answer that was not the success.
function failureMessage(httpCode) {
    return httpCode === -1 ? "networkConnection_result_failed_noConnection"
                           : "networkConnection_result_failed_serverIssue"
}

function answer(ticked) {
    return ticked ? "YES" : "NO"
}

// The report's text, exactly so (it is read by people at the maker, and not translated): the
// three questions answered YES or NO, an empty line, and the description as typed.
function reportText(firstInstallation, alreadyUsed, firesWhenPressed, description) {
    return "First installation: " + answer(firstInstallation)
            + "\nAlready used the AEG with this device: " + answer(alreadyUsed)
            + "\nAEG fires when trigger is pressed: " + answer(firesWhenPressed)
            + "\n\n" + description
}
