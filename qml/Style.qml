pragma Singleton
import QtQuick 2.15

// The interface font (its three weights and its sizes) and the spacings between items. A font
// file that is missing leaves its name empty, and the text falls back to the platform's default
// family.
Item {
    readonly property string fontSairaRegular: regular.name
    readonly property string fontSairaBold: bold.name
    readonly property string fontSairaMedium: medium.name
    // The loader of the regular weight; the window hands it on to every QML file as fontRegular.
    readonly property FontLoader regularFontLoader: regular

    // The font sizes, in pixels.
    readonly property int fontSizeTiny: 10      // badges, slider range labels
    readonly property int fontSizeCaption: 12   // small captions
    readonly property int fontSizeSmall: 14     // secondary texts, descriptions
    readonly property int fontSizeTab: 15       // entries of a horizontal list
    readonly property int fontSizeBody: 16      // ordinary texts and editors
    readonly property int fontSizeLarge: 17     // titles of setting rows
    readonly property int fontSizeTitle: 21     // page, popup and menu titles
    readonly property int fontSizeHeadline: 22
    readonly property int fontSizeDisplay: 24   // large entries such as a PIN
    readonly property int fontSizeResult: 44    // the calculator's result

    // The spacings, margins and paddings, in pixels.
    readonly property int spacingHairline: 2
    readonly property int spacingTiny: 4
    readonly property int spacingXSmall: 6
    readonly property int spacingSmall: 8
    readonly property int spacingSnug: 10
    readonly property int spacingCompact: 12
    readonly property int spacingModerate: 15
    readonly property int spacingMedium: 16
    readonly property int spacingRoomy: 20
    readonly property int spacingLarge: 24
    readonly property int spacingXLarge: 30
    readonly property int spacingXXLarge: 32
    readonly property int spacingHuge: 40
    readonly property int spacingColumns: 60    // between the two columns of a code grid

    // The margins of particular places.
    readonly property int popupSideMargin: 28        // left and right of a popup's title and text
    readonly property int popupWideSideMargin: 48
    readonly property int sideMenuInset: 29          // the left edge of the side column's content
    readonly property int sideMenuBottomMargin: 5
    readonly property int applicationMenuTopMargin: 37
    readonly property int barSideMargin: 50          // the bars under the main screen's top bar
    readonly property int windowButtonsTopMargin: 1
    readonly property int windowDotsSpacing: 7
    readonly property int editionTextRightMargin: 80
    readonly property int toolTipSidePadding: 11

    FontLoader { id: regular; source: "qrc:/fonts/Saira Regular.ttf" }
    FontLoader { id: bold; source: "qrc:/fonts/Saira Bold.ttf" }
    FontLoader { id: medium; source: "qrc:/fonts/Saira Medium.ttf" }
}
