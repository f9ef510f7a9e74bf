pragma Singleton
import QtQuick 2.15

// The three weights of the interface font. A font file that is missing leaves its name empty,
// and the text falls back to the platform's default family.
Item {
    readonly property string fontSairaRegular: regular.name
    readonly property string fontSairaBold: bold.name
    readonly property string fontSairaMedium: medium.name
    // The loader of the regular weight; the window hands it on to every QML file as fontRegular.
    readonly property FontLoader regularFontLoader: regular

    FontLoader { id: regular; source: "qrc:/fonts/Saira Regular.ttf" }
    FontLoader { id: bold; source: "qrc:/fonts/Saira Bold.ttf" }
    FontLoader { id: medium; source: "qrc:/fonts/Saira Medium.ttf" }
}
