#pragma once

#include "galleryroads.h"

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
// what it saw ("gallery: ..."). The test reads those lines; the driver itself judges nothing
// but what only the running window can tell (texts shown, the settings a popup writes).
class GalleryDriver : public QObject
{
public:
    static constexpr int failedExitCode = 3;

    GalleryDriver(QQmlApplicationEngine& engine, QQuickWindow* window, const GalleryRoad& road,
                  QString folder);

private:
    void run();
    bool signIn();
    bool bringDevice();
    bool bringWiredUnit();
    bool bringPreview();
    bool bringBluetoothDevice();
    bool visitMenuPages();
    bool visitUserPages();
    bool visitPage(const QString& value, const QString& label);
    void visitTiles(const QString& page, QQuickItem* pageItem);
    void visitContextMenu(const QString& page);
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
    QString currentShot = QStringLiteral("start");
    QSet<QString> shots;
    int framesDrawn = 0;
};

// The driver's side of main: the program's run with the driver of the road named in argv.
int runGalleryStation(int argc, char** argv);
