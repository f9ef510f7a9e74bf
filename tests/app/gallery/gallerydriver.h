#pragma once

#include "galleryroads.h"
#include "stationdriver.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QStringList>

#include <functional>

class DeviceController;
class QQmlApplicationEngine;
class QQmlError;
class QQuickItem;
class QQuickWindow;

// Runs in the program's own process (runStation, as main runs it): takes one road as a user
// would, opens every page that the main screen's menu offers and every popup those pages
// open, saves a picture of each into the road's folder and tells on stdout, one line each,
// what it saw (StationDriver::report). The test reads those lines and answers its asks; the
// driver itself judges nothing but what only the running window can tell (texts shown, the
// settings a popup writes).
class GalleryDriver : public QObject
{
public:
    static constexpr int failedExitCode = StationDriver::failedExitCode;

    GalleryDriver(QQmlApplicationEngine& engine, QQuickWindow* window, const GalleryRoad& road,
                  QString folder);

private:
    void run();
    bool signIn();
    bool bringDevice();
    bool bringWiredUnit();
    bool bringPreview();
    bool bringBluetoothDevice();
    bool bluetoothDeviceInMenu();
    bool visitMenuPages();
    bool visitUserPages();
    // The page pictured; with everything, also every popup its tiles, boxes and menu open.
    bool visitPage(const QString& value, const QString& label, bool everything = true);
    // The label of the menu's entry of that page.
    QString menuLabel(const QString& value) const;
    void visitTiles(const QString& page, QQuickItem* pageItem);
    void visitContextMenu(const QString& page);
    // Each entry of an open menu (reopened by openMenu for the next) clicked, what it opens
    // pictured as <prefix>-<entry> and closed.
    void visitMenuEntries(const QString& prefix, const QStringList& names,
                          const std::function<QObject*()>& openMenu);
    // The names of the enabled entries shown in an open menu, of those given (none: all).
    QStringList menuEntries(QObject* menu, const QStringList& among = {}) const;

    // The link roads (gallerylinkpopups.cpp).
    // Asks the test for a change of its stand-ins ("plug-adapter", "replug-unit").
    void ask(const QString& what);
    QObject* openPopup(const QString& objectName) const;
    bool shootBusyPopup();
    bool connectOnConnectPage();
    bool visitUpload();
    bool showPage(QQuickItem* opener, const QString& page);

    // Waits until the condition holds, the event loop running; false after timeoutMs.
    bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 15000);
    // Waits until no item of the window waits for its layout.
    void settle();
    bool click(QQuickItem* item, qreal xFraction = 0.5, qreal yFraction = 0.5);
    QQuickItem* find(const QString& objectName, QObject* scope = nullptr) const;
    QVariant evaluate(const QString& expression);
    QObject* currentPage() const;
    QString currentPageName() const;
    QList<QObject*> openPopups() const;
    QObject* waitForNewPopup(const QList<QObject*>& before, int timeoutMs);
    void closePopup(QObject* popup);
    QQuickItem* notificationBar() const;
    // "<type> <text>" of the notification bar while it shows, else empty.
    QString noticeShown() const;
    void hideNotices();
    void shootNotice(const QString& name);

    // Saves the window's picture as <name>.png and reports it with the checks of the area
    // (a page or a popup).
    void shoot(const QString& name, QQuickItem* area);
    void checkTexts(const QString& shot, QQuickItem* area);
    void checkArea(const QString& shot, const QImage& picture, QQuickItem* area);
    void checkSettings(const QString& shot, QObject* popup);
    void reportLayout(const QString& shot, QQuickItem* area);
    void reportShown(const QString& page, QQuickItem* pageItem);
    void reportIdentity(const QString& shot, const QString& page, QQuickItem* pageItem);
    void problem(const QString& shot, const QString& what);
    void onWarnings(const QList<QQmlError>& warnings);
    void fail(const QString& why);

    QQmlApplicationEngine& engine;
    QQuickWindow* const window;
    const GalleryRoad road;
    const QString folder;
    DeviceController* controller = nullptr;
    QStringList statuses;
    QStringList answers;
    // "upload <device> <action>" as the firmware installations report them.
    QStringList uploads;
    QString currentShot = QStringLiteral("start");
    QSet<QString> shots;
    // "<menu>/<entry>" of the boxes' menus whose entries were visited.
    QSet<QString> menuEntriesSeen;
    int framesDrawn = 0;
};

// The driver's side of main: the program's run with the driver of the road named in argv.
int runGalleryStation(int argc, char** argv);
