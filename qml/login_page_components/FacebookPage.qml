import QtQuick 2.15

// The password setting of an account that signs in only through Facebook: the address to
// send the e-mail to that sets a password.
EmailRequestPage {
    objectName: "facebookPage"
    subtitle: QT_TRID_NOOP("account_facebookRegistration_subtitle")
    buttonLabel: QT_TRID_NOOP("misc_send")
}
