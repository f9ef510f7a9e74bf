import QtQuick 2.15

// The privacy page's policy view: the program's privacy policy.
LegalText {
    textName: "privacy_policy"
}
