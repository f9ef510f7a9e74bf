import QtQuick 2.15

// The password reset of an e-mail account: the address to send the reset e-mail to.
EmailRequestPage {
    objectName: "restorePasswordPage"
    subtitle: QT_TRID_NOOP("account_restorePassword_subtitle")
    buttonLabel: QT_TRID_NOOP("misc_confirm")
}
