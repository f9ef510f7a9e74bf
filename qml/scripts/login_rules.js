.pragma library

// The sign-in pages' rules: the registration form's checks in their order, and the texts the
// login page shows for the account's answers.

var emailPattern = /^(([^<>()[\]\\.,;:\s@\"]+(\.[^<>()[\]\\.,;:\s@\"]+)*)|(\".+\"))@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|(([a-zA-Z\-0-9]+\.)+[a-zA-Z]{2,}))$/

// The first failing check of a registration, or "" when every check passes: "email", "name",
// "nick", "pswd_empty", "pswd_not_equal", "pswd_length".
function registrationError(email, nameAndSurname, nick, password, confirmation) {
    if (email === "" || !emailPattern.test(email))
        return "email"
    if (nameAndSurname === "" || nameAndSurname.length < 4)
        return "name"
    if (nick === "" || nick.length < 3)
        return "nick"
    if (password === "" || confirmation === "")
        return "pswd_empty"
    if (password !== confirmation)
        return "pswd_not_equal"
    if (password.length < 5)
        return "pswd_length"
    return ""
}

var validationTexts = {
    "email": QT_TRID_NOOP("account_validation_invalidEmail"),
    "name": QT_TRID_NOOP("account_validation_name_tooShort"),
    "nick": QT_TRID_NOOP("account_validation_nick_tooShort"),
    "pswd_empty": QT_TRID_NOOP("account_validation_password_tooShort"),
    "pswd_length": QT_TRID_NOOP("account_validation_password_tooShort"),
    "pswd_not_equal": QT_TRID_NOOP("account_validation_password_notEqual")
}

// The text id for a registration check that failed.
function validationText(error) {
    return validationTexts[error] !== undefined ? validationTexts[error] : ""
}

// The text id for loginFailed(code); "" where the page shows no message (3 shows the Facebook
// password page instead).
function loginFailureText(code) {
    switch (code) {
    case 0: return QT_TRID_NOOP("networkConnection_result_failed_noConnection")
    case 1: return QT_TRID_NOOP("account_registration_result_failed_activationEmailSent")
    case 2: return QT_TRID_NOOP("account_login_validation_incorrectEmailOrPassword")
    case 4: return QT_TRID_NOOP("account_login_validation_sessionExpired")
    }
    return ""
}

function registrationFailureText(code) {
    switch (code) {
    case -1: return QT_TRID_NOOP("networkConnection_result_failed_noConnection")
    case 403: return QT_TRID_NOOP("account_registration_result_failed_alreadyExists")
    case 409: return QT_TRID_NOOP("account_registration_result_failed_activationEmailSent")
    }
    return QT_TRID_NOOP("networkConnection_result_failed_serverIssue")
}

// The text id for resetPasswordFailed(code); "" for other codes.
function resetFailureText(code) {
    switch (code) {
    case 0: return QT_TRID_NOOP("account_resetPassword_result_failed")
    case 1: return QT_TRID_NOOP("account_resetPassword_subtitle")
    case 2: return QT_TRID_NOOP("account_resetFacebookPassword_result_failed")
    }
    return ""
}
