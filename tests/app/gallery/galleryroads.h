#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// One road a user takes into the program: how the unit or device comes to the window, and
// whether the user signed in. The gallery visits every page of each road.
struct GalleryRoad
{
    enum class Kind { Wired, Preview, Bluetooth };

    QString name;     // folder of its pictures, e.g. "wired-orvik_v3-expert"
    QString group;    // the test run that takes it
    Kind kind = Kind::Wired;
    // Wired: the unit's device type ("orvik_v3", "kestro", ...). Preview: the model as the
    // preview choice names it ("orvik_v3" for device "orvik", variant "v3"). Bluetooth: the
    // family ("wavlet", "tallo", "orvbt").
    QString device;
    QString edition;  // "basic", "advanced", "expert"; empty where the device has none
    bool signedIn = false;
    // Also the pages of the user box (preferences and the pages it opens) and the inbox.
    bool userPages = false;
    // In place of the menu's pages, the popups that the link opens: the busy popup while the
    // adapter (plugged in once the main screen shows) is recognised, or the wait popup while a
    // Bluetooth device picked on the connect page connects; then a firmware installation with
    // its progress and, on the wired road, the unit lost and found again mid-way (the reconnect
    // view and its abort confirmation).
    bool linkPopups = false;

    // The preview choice's device and variant of a preview road ("orvik", "v3").
    QString previewDevice() const { return device.section(QLatin1Char('_'), 0, 0); }
    QString previewVariant() const { return device.section(QLatin1Char('_'), 1); }
};

// Every road, in the order of the gallery's index.
const QVector<GalleryRoad>& galleryRoads();
// The roads of one group, in order.
QVector<GalleryRoad> galleryRoads(const QString& group);
// The road of that name, or nullptr.
const GalleryRoad* galleryRoad(const QString& name);
QStringList galleryGroups();

// The address, PIN and serial number of the simulated Bluetooth device of a family.
struct GalleryBluetoothDevice
{
    QString address;
    QString name;
    QString serial;
    QString pin;
};
GalleryBluetoothDevice galleryBluetoothDevice(const QString& family);

// The PIN of the emulated wired Wavlet (the emulator's default).
QString galleryWiredPin();

// The version the link roads install and its package header ("Q3.6P" for the unit).
QString galleryUploadVersion(const GalleryRoad& road);
// The block at which the wired unit is pulled off the line during its installation.
constexpr int galleryUploadUnplugBlock = 12;

// The stand-in account of the signed-in roads.
QString galleryEmail();
QString galleryPassword();
