/*
 * Walks the application's own window as a user would, saves a picture at each stop and writes
 * report lines about what it finds there. A run signs in or skips that, brings a device, then
 * visits either the upload popups or the menu and user pages. Its steps run one after another on
 * one thread and wait by spinning the event loop, so the lists filled by the device controller's
 * signals grow while a step waits. Items are found by object name and pressed with synthetic
 * clicks; each picture is followed by checks of its texts and its drawn area. The current shot's
 * name and the set of names already taken are shared by the steps, so a step sets the name before
 * it does anything that may be reported. A failure ends the run with the failure code, while a
 * problem is reported and the walk goes on.
 */
#include "gallerydriver.h"

#include "devicecontroller.h"
#include "settingslist.h"
#include "settingsmap.h"
#include "stationdriver.h"

#include <QDir>
#include <QFile>
#include <QJSValue>
#include <QMetaEnum>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>
#include <QtTest>

namespace {

void report(const QString& line)
{
    StationDriver::report(line);
}

// A text that is a translation id rather than words: letters and digits joined by
// underscores, no space ("dashboard_name", "DEVICES_FIRMWAREEDITION_BASIC").
bool looksLikeId(const QString& text)
{
    // The underscore group must occur at least once: "about_name" matches, while "Dashboard"
    // counts as a word and passes. A space, a leading digit or a doubled underscore also rules a
    // text out. The pattern is static, so it is built once for the many texts that checkTexts()
    // hands in.
    static const QRegularExpression id(QStringLiteral("^[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+$"));
    return id.match(text).hasMatch();
}

// The class is asked for by name through the meta-object, which needs no private Qt Quick header
// and also accepts QML types derived from these three.
bool isTextItem(const QQuickItem* item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
           item->inherits("QQuickTextEdit");
}

// The visible items under item, item included, parents before children.
void collectVisible(QQuickItem* item, QList<QQuickItem*>& into)
{
    // isVisible() already takes the parents into account but opacity does not, so stopping the
    // descent here is what keeps the children of a fully transparent item out. A null item adds
    // nothing, so callers may pass a popup's content without testing it.
    if (!item || !item->isVisible() || item->opacity() <= 0.0)
        return;
    into << item;
    for (QQuickItem* child : item->childItems())
        collectVisible(child, into);
}

// Searches depth first and stops at the first hit. An image that failed to load has another status
// than Loading, so it does not hold up settle().
bool anyImageLoading(QQuickItem* item)
{
    // QQuickImageBase::Loading
    if (item->isVisible() && item->inherits("QQuickImageBase") && item->property("status").toInt() == 2)
        return true;
    for (QQuickItem* child : item->childItems())
        if (anyImageLoading(child))
            return true;
    return false;
}

// A QML property may hand its JavaScript array over wrapped in a QJSValue, which
// QVariant::toList() does not open; it is turned into a plain variant first. A value that is no
// list gives an empty list, so callers can loop without a test.
QVariantList toList(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<QJSValue>())
        return value.value<QJSValue>().toVariant().toList();
    return value.toList();
}

// Turns whatever could trouble a file system into underscores: "a b~2" becomes "a_b_2". Two
// different names can therefore end up equal, which is why the set of shots holds the converted
// names and must be asked with a converted one. The name is taken by value because replace()
// changes it in place.
QString fileName(QString name)
{
    return name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
}

// The pages of the user box, as the preferences page lists them.
const char* const preferencesEntries[] = {"accountEntry",      "ecosystem_list_title",
                                          "languages_name",    "privacyEntry",
                                          "submitFeedback_name", "help_name",
                                          "license_name",      "about_name"};

// Context-menu entries that open a popup of their page (the others leave the page or the
// program: a report page, the messenger, the help centre).
const QStringList menuPopupEntries{"contextMenu_restoreDefaultSettings",
                                   "contextMenu_restoreFactorySettings",
                                   "contextMenu_loadOptimalSettings", "contextMenu_clearDtc",
                                   "contextMenu_clearAll"};

} // namespace

// The engine is the parent, so the driver is deleted with it and whoever creates it need not keep
// the pointer.
GalleryDriver::GalleryDriver(QQmlApplicationEngine& qmlEngine, QQuickWindow* rootWindow,
                             const GalleryRoad& galleryRoad, QString pictures)
    : QObject(&qmlEngine), engine(qmlEngine), window(rootWindow), road(galleryRoad),
      folder(std::move(pictures))
{
    // Null when the context holds no such property or an object of another type. The connections
    // below are then skipped and run() ends with a failure.
    controller = qobject_cast<DeviceController*>(
        engine.rootContext()->contextProperty(QStringLiteral("deviceController")).value<QObject*>());
    connect(&engine, &QQmlEngine::warnings, this, &GalleryDriver::onWarnings);
    // Counted on this thread, whichever thread draws.
    connect(window, &QQuickWindow::frameSwapped, this, [this] { ++framesDrawn; },
            Qt::QueuedConnection);
    if (controller) {
        // Statuses are kept as "device action" strings, so a step that begins to wait after the
        // signal came still finds, say, "mosfet connected".
        connect(controller, &DeviceController::deviceStatusChanged, this,
                [this](const QString& device, const QString& action) {
                    statuses << device + ' ' + action;
                    report(QStringLiteral("status %1 %2").arg(device, action));
                });
        // An empty error is stored as "ok": a reason "connection" without an error becomes
        // "connection ok", the text that bringWiredUnit() waits for.
        connect(controller, &DeviceController::settingsDataChanged, this,
                [this](const QString& reason, const QString& error) {
                    answers << reason + ' ' + (error.isEmpty() ? QStringLiteral("ok") : error);
                    report(QStringLiteral("settings %1").arg(answers.last()));
                    // The gallery changes nothing; a popup that saves on an untouched close
                    // (a stored value its choices lack) is told, not judged.
                    if (reason.startsWith(QLatin1String("user_action:")))
                        report(QStringLiteral("note %1: closed untouched, it saved %2")
                                   .arg(currentShot, reason));
                });
        connect(controller, &DeviceController::firmwareUploadStatusChanged, this,
                [this](const QString& device, const QString& action) {
                    uploads << QStringLiteral("upload %1 %2").arg(device, action);
                    report(uploads.last());
                });
    }
    // The walk starts from the event loop rather than inside the constructor: fail() leaves
    // through QCoreApplication::exit(), which has no effect until the loop runs.
    QTimer::singleShot(0, this, &GalleryDriver::run);
}

void GalleryDriver::run()
{
    // Without the controller no status would be recorded, and each wait for a device would run to
    // its timeout.
    if (!controller)
        return fail(QStringLiteral("no device controller"));
    if (!signIn() || !bringDevice())
        return;
    // The conditional operator binds more weakly than ||, so the whole || expression belongs to
    // the branch without link popups. True means that a step gave up, and run() then returns
    // without the "done" line and without closing the window. The user pages come after the menu
    // pages and are left out when the road does not ask for them.
    if (road.linkPopups ? !visitUpload()
                        : !visitMenuPages() || (road.userPages && !visitUserPages()))
        return;
    report(QStringLiteral("done %1 pictures").arg(shots.size()));
    // The user closes the window: the closing hand-shake ends the run.
    window->close();
}

// exit() only asks the event loop to stop and then returns, so the calling step goes on running.
// Callers must return false right after it, or the walk would carry on into the next step.
void GalleryDriver::fail(const QString& why)
{
    report(QStringLiteral("failed: %1 (at %2)").arg(why, currentShot));
    QCoreApplication::exit(failedExitCode);
}

void GalleryDriver::problem(const QString& shot, const QString& what)
{
    report(QStringLiteral("problem %1: %2").arg(shot, what));
}

void GalleryDriver::onWarnings(const QList<QQmlError>& warnings)
{
    for (const QQmlError& warning : warnings)
        problem(currentShot, QStringLiteral("qml warning: ") + warning.toString());
}

// Polls the condition and handles events in between, so animations, timers and queued signals go
// on during the wait. The condition runs many times: it may pick up results in captured variables,
// but an action inside it needs a guard of its own. False means that the time ran out.
bool GalleryDriver::waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

// The window lays out every item that asks for it before it draws a frame: two frames drawn
// after the call (a layout may ask for another) leave nothing waiting, and then the images
// that load have loaded.
void GalleryDriver::settle()
{
    // The counter is raised through a queued connection, so it moves while waitUntil() handles
    // events, and it is read before update() so that the frame asked for is the one counted. A
    // timeout is no failure here: a window that draws nothing costs at most 2 x 2 s, plus up to 5
    // s for images, and the caller then goes on.
    for (int frame = 0; frame < 2; ++frame) {
        const int before = framesDrawn;
        window->update();
        waitUntil([&] { return framesDrawn > before; }, 2000);
    }
    waitUntil([this] { return !anyImageLoading(window->contentItem()); }, 5000);
}

// The first item of that name under item in the visual tree (delegates of a Repeater are not
// the QObject children of the item they stand in).
// A menu's entries made for actions carry the action's name.
QQuickItem* findInTree(QQuickItem* item, const QString& objectName)
{
    // Children are compared before their own descendants, and the starting item itself is not
    // compared. Hidden items are found too, so callers that need a shown one must test
    // isVisible().
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == objectName)
            return child;
        // An item without an "action" property gives an invalid variant and so a null pointer, and
        // is then judged by its object name alone.
        const QObject* action = child->property("action").value<QObject*>();
        if (action && action->objectName() == objectName)
            return child;
        if (QQuickItem* found = findInTree(child, objectName))
            return found;
    }
    return nullptr;
}

// Looks first along QObject ownership, then through the visual tree for items that ownership does
// not reach. A null scope means the whole window, so a nested call such as find("mainPage",
// find("loginPage")) searches everywhere when the inner item is absent. The result may be hidden
// or null.
QQuickItem* GalleryDriver::find(const QString& objectName, QObject* scope) const
{
    QObject* root = scope ? scope : static_cast<QObject*>(window);
    if (QQuickItem* found = root->findChild<QQuickItem*>(objectName))
        return found;
    auto* item = qobject_cast<QQuickItem*>(root);
    if (!item && root == window)
        item = window->contentItem();
    // A popup is a QObject but no item, so the visual search has to start at its content item.
    if (!item && root->inherits("QQuickPopup"))
        item = root->property("contentItem").value<QQuickItem*>();
    return item ? findInTree(item, objectName) : nullptr;
}

// Scrolls every flickable around item so that item is in its view, as the user's wheel does.
void scrollIntoView(QQuickItem* item)
{
    // Goes outwards through the parents, so an item inside nested flickables is brought into view
    // in the inner one first and then in those around it. Only the vertical position is changed.
    for (QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (!parent->inherits("QQuickFlickable"))
            continue;
        auto* content = parent->property("contentItem").value<QQuickItem*>();
        if (!content)
            continue;
        // Measured in the content item's coordinates, the same that contentY uses, so the two can
        // be compared directly whatever the current scroll position is.
        const QRectF place = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        const qreal top = parent->property("contentY").toReal();
        const qreal height = parent->height();
        if (place.top() >= top && place.bottom() <= top + height)
            continue;
        const qreal most = qMax<qreal>(0, parent->property("contentHeight").toReal() - height);
        // Leaves 20 units above the item but stays within the scroll range. With content 1000
        // high, a view of 400 and an item at 900, the wish is 880 and the limit 600, so contentY
        // becomes 600 and the item shows at 300 in the view. Content shorter than the view gives a
        // limit of 0.
        parent->setProperty("contentY", qBound<qreal>(0, place.top() - 20, most));
    }
}

// A null or hidden item gives false, so the result of find() can be passed in untested. True means
// that the press was sent, not that anything answered it; callers wait for the effect themselves.
bool GalleryDriver::click(QQuickItem* item, qreal xFraction, qreal yFraction)
{
    if (!item || !item->isVisible())
        return false;
    scrollIntoView(item);
    // Scrolling moves the item, so the window is given time to lay out again before its scene
    // position is read.
    settle();
    // The fractions are parts of the item's own size: 0.25 and 0.5 on an item of 200 x 100 press
    // the point 50, 50 inside it.
    const QPointF point =
        item->mapToScene(QPointF(item->width() * xFraction, item->height() * yFraction));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point.toPoint());
    return true;
}

// Runs in the root context, so an expression sees context properties such as app but no ids from
// inside QML files. An error is reported under the current shot and gives an invalid variant,
// which callers read as false, 0 or an empty string.
QVariant GalleryDriver::evaluate(const QString& expression)
{
    QQmlExpression qml(engine.rootContext(), nullptr, expression);
    const QVariant value = qml.evaluate();
    if (qml.hasError())
        problem(currentShot, QStringLiteral("expression error: %1").arg(qml.error().toString()));
    return value;
}

// Gives null as soon as one link of the chain is absent, so it can be polled while the main screen
// is still being made. The page can change whenever events are handled, so callers ask again after
// a wait.
QObject* GalleryDriver::currentPage() const
{
    QQuickItem* mainScreen = find(QStringLiteral("mainScreen"));
    QObject* group = mainScreen ? mainScreen->property("pageGroup").value<QObject*>() : nullptr;
    return group ? group->property("currentItem").value<QObject*>() : nullptr;
}

// Empty while there is no main screen. That equals none of the page names the waits compare with,
// so such a wait simply goes on.
QString GalleryDriver::currentPageName() const
{
    QQuickItem* mainScreen = find(QStringLiteral("mainScreen"));
    QObject* group = mainScreen ? mainScreen->property("pageGroup").value<QObject*>() : nullptr;
    return group ? group->property("currentPage").toString() : QString();
}

// A popup counts as open while it is visible, which includes its opening and closing transitions;
// callers that need it at rest wait for "opened" as well. The order is that of the object tree and
// not of stacking, so a new popup is recognised by comparing with a list taken earlier.
QList<QObject*> GalleryDriver::openPopups() const
{
    QList<QObject*> open;
    for (QObject* object : window->findChildren<QObject*>())
        if (object->inherits("QQuickPopup") && object->property("visible").toBool())
            open << object;
    return open;
}

QQuickItem* GalleryDriver::notificationBar() const
{
    QQuickItem* mainScreen = find(QStringLiteral("mainScreen"));
    return mainScreen ? mainScreen->findChild<QQuickItem*>(QStringLiteral("NotificationBar")) : nullptr;
}

// The type and the text are joined by a space, so a shown bar gives a non-empty string even when
// its message is empty. Callers rely on this: empty means that no notice is shown.
QString GalleryDriver::noticeShown() const
{
    QQuickItem* bar = notificationBar();
    return bar && bar->property("notificationVisibility").toBool()
               ? bar->property("messageType").toString() + ' ' + bar->property("messageText").toString()
               : QString();
}

void GalleryDriver::hideNotices()
{
    evaluate(QStringLiteral("app.hideNotificationBar(\"all\")"));
    // Hidden at once, the bar then slides out under the page area's bottom edge.
    QQuickItem* bar = notificationBar();
    // The bar's y is relative to its parent, so it is gone once its top reaches the parent's
    // height; half a unit of slack absorbs fractional animation values. No bar, or one without a
    // parent, counts as gone.
    waitUntil([bar] {
        return !bar || !bar->parentItem() || bar->y() >= bar->parentItem()->height() - 0.5;
    }, 3000);
}

// The list must be taken before the click, because a popup that opens inside the click's handling
// would otherwise count as an old one. Null means either that a notice came or that the time ran
// out, and callers tell the two apart through shootNotice().
QObject* GalleryDriver::waitForNewPopup(const QList<QObject*>& before, int timeoutMs)
{
    QObject* found = nullptr;
    waitUntil([&] {
        for (QObject* popup : openPopups())
            if (!before.contains(popup)) {
                found = popup;
                return true;
            }
        // A notice in place of a popup (a preview, a blocked setting) ends the wait too; the
        // callers hide every notice before they click.
        return !noticeShown().isEmpty();
    }, timeoutMs);
    if (found) {
        // "opened" turns true when the opening transition has ended; a picture taken earlier would
        // show the popup half faded or out of place.
        waitUntil([found] { return found->property("opened").toBool(); }, 3000);
        settle();
    }
    return found;
}

// Waits for the closing transition too. A popup that is still fading counts as visible and would
// turn up in the next list of open popups and in the next picture.
void GalleryDriver::closePopup(QObject* popup)
{
    QMetaObject::invokeMethod(popup, "close");
    waitUntil([popup] { return !popup->property("visible").toBool(); }, 3000);
}

// ---- the roads -------------------------------------------------------------------------

bool GalleryDriver::signIn()
{
    QQuickItem* mainPage = nullptr;
    QQuickItem* skip = nullptr;
    // The condition also stores the items it finds, so after a success the pointers are those of
    // the last poll. Exposure matters because settle() counts drawn frames, and a width above 0
    // shows that the button has been laid out and can be hit.
    if (!waitUntil([&] {
            mainPage = find(QStringLiteral("mainPage"), find(QStringLiteral("loginPage")));
            skip = mainPage ? find(QStringLiteral("account_skipRegistration"), mainPage) : nullptr;
            return window->isExposed() && skip && skip->isVisible() && skip->width() > 0;
        }, 30000)) {
        fail(QStringLiteral("login page not shown"));
        return false;
    }
    settle();
    shoot(QStringLiteral("login"), find(QStringLiteral("loginPage")));
    if (road.signedIn) {
        // Keys go to the window and from there to the item with the focus, so each field is
        // clicked before its text is typed. Characters outside Latin-1 would be sent as 0, so the
        // account's texts have to keep to that set.
        const auto type = [this](const QString& text) {
            for (const QChar c : text)
                QTest::keyClick(window, c.toLatin1());
        };
        click(find(QStringLiteral("misc_email"), mainPage));
        type(galleryEmail());
        click(find(QStringLiteral("account_password"), mainPage));
        type(galleryPassword());
        click(find(QStringLiteral("account_logIn"), mainPage));
        report(QStringLiteral("signed in as %1").arg(galleryEmail()));
    } else {
        click(skip);
        report(QStringLiteral("continued without an account"));
    }
    // The same wait serves both ways in: the main screen's appearance tells that the login, or the
    // skipping of it, went through.
    if (!waitUntil([this] {
            QQuickItem* mainScreen = find(QStringLiteral("mainScreen"));
            return mainScreen && mainScreen->isVisible();
        }, 30000)) {
        fail(QStringLiteral("main screen not shown"));
        return false;
    }
    if (road.signedIn)
        report(QStringLiteral("account %1 logged=%2")
                   .arg(evaluate(QStringLiteral("app.userAccount.email()")).toString(),
                        evaluate(QStringLiteral("app.userAccount.isLogged()")).toString()));
    return true;
}

// Each way of bringing a device ends with that device in use, so the report lines below read its
// data through the same expressions whichever kind it is. False ends the run before any page is
// visited.
bool GalleryDriver::bringDevice()
{
    currentShot = QStringLiteral("device");
    bool brought = false;
    switch (road.kind) {
    case GalleryRoad::Kind::Wired:
        brought = bringWiredUnit();
        break;
    case GalleryRoad::Kind::Preview:
        brought = bringPreview();
        break;
    case GalleryRoad::Kind::Bluetooth:
        brought = bringBluetoothDevice();
        break;
    }
    if (!brought)
        return false;
    // The enumerator goes into the expression as its number, since the script is plain text and
    // the C++ name means nothing there.
    const auto setting = [this](SettingsList::Name name) {
        return evaluate(QStringLiteral("mosfet.getProfilableSetting(%1, 0)").arg(int(name))).toInt();
    };
    // The first arg() replaces %1 to %4 in one pass; each later call fills the lowest number still
    // left, so the three settings must follow in the order magazine, regional lock, profilability.
    report(QStringLiteral("facts type=%1 variant=%2 edition=%3 zev=%4 magazine=%5 "
                          "regional_lock=%6 profilability=%7")
               .arg(evaluate(QStringLiteral("mosfet.type()")).toString(),
                    evaluate(QStringLiteral("mosfet.variant()")).toString(),
                    evaluate(QStringLiteral("mosfet.firmwareEdition()")).toString(),
                    QString::number(evaluate(QStringLiteral("mosfet.isZEVv2()")).toBool() ? 1 : 0))
               .arg(setting(SettingsList::Name::MAGAZINE))
               .arg(evaluate(QStringLiteral("mosfet.getSetting(%1)")
                                 .arg(int(SettingsList::Name::REGIONAL_LOCK)))
                        .toInt())
               .arg(evaluate(QStringLiteral("mosfet.getSetting(%1)")
                                 .arg(int(SettingsList::Name::PROFILABILITY)))
                        .toInt()));
    report(QStringLiteral("unit %1 %2 %3 %4 expert-structure=%5")
               .arg(evaluate(QStringLiteral("mosfet.fullName()")).toString(),
                    evaluate(QStringLiteral("mosfet.firmwareEdition()")).toString(),
                    evaluate(QStringLiteral("mosfet.serialNumber()")).toString(),
                    evaluate(QStringLiteral("mosfet.isVirtual()")).toString(),
                    evaluate(QStringLiteral("mosfet.hasExpertEepromStructure()")).toString()));
    return true;
}

bool GalleryDriver::bringWiredUnit()
{
    // For devices with one of these two prefixes the two "connected" statuses are not enough: the
    // wait below also asks for the settings answer "connection ok".
    const bool holdsImage = road.device.startsWith(QLatin1String("orvik")) ||
                            road.device.startsWith(QLatin1String("pelvar"));
    if (road.linkPopups && !shootBusyPopup())
        return false;
    // A unit that asks for its PIN gets it typed into the PIN popup, as the user does.
    bool pinTyped = false;
    // This condition also acts: it types the PIN while it waits for the connection. The flag lets
    // that happen once, although the status stays in the list and the condition is polled many
    // times. The 60 s cover the typing as well.
    const bool connected = waitUntil([&] {
        if (!pinTyped && statuses.contains(QStringLiteral("mosfet pin_authorization_request"))) {
            QObject* popup = nullptr;
            for (QObject* open : openPopups())
                if (open->objectName() == QLatin1String("EnterPinPopup"))
                    popup = open;
            // The popup may be listed as open while it still slides in, so the typing is put off
            // to a later poll until it has opened fully.
            if (popup && popup->property("opened").toBool()) {
                pinTyped = true;
                settle();
                shoot(QStringLiteral("EnterPinPopup"), popup->property("background").value<QQuickItem*>());
                for (const QChar c : galleryWiredPin())
                    QTest::keyClick(window, c.toLatin1());
                report(QStringLiteral("PIN typed"));
            }
        }
        return statuses.contains(QStringLiteral("cordex connected")) &&
               statuses.contains(QStringLiteral("mosfet connected")) &&
               (!holdsImage || answers.contains(QStringLiteral("connection ok")));
    }, 60000);
    if (!connected) {
        fail(QStringLiteral("unit not connected"));
        return false;
    }
    // The connected status does not tell that the window has caught up, so the device menu must
    // name the unit too before pages are visited.
    if (!waitUntil([this] {
            QQuickItem* menu = find(QStringLiteral("deviceDropdownMenu"));
            return menu && menu->property("currentDeviceType").toString() == QLatin1String("mosfet");
        })) {
        fail(QStringLiteral("unit not in the device menu"));
        return false;
    }
    return true;
}

bool GalleryDriver::bringPreview()
{
    // As the user: the dashboard's add-device box, the preview choice, the edition.
    click(find(QStringLiteral("addDeviceBox")));
    if (!waitUntil([this] { return currentPageName() == QLatin1String("choosedevice"); })) {
        fail(QStringLiteral("connect page not shown"));
        return false;
    }
    QQuickItem* choose = qobject_cast<QQuickItem*>(currentPage());
    // Both choices are looked up inside the connect page, so an item of the same name elsewhere in
    // the window is not taken as long as that page is there.
    QQuickItem* previewPage = find(QStringLiteral("previewDevice"), choose);
    if (previewPage && !previewPage->isVisible()) {
        // The Bluetooth list came first: the bar's preview half.
        QQuickItem* bar = find(QStringLiteral("topBarBox"));
        // The bar's halves are named by their shown labels.
        for (QQuickItem* tab : bar->findChildren<QQuickItem*>(qtTrId("preview_name")))
            if (tab->isVisible())
                click(tab);
    }
    // The pointer is not looked up again inside the wait: a page that was not found above runs
    // into the timeout and is reported as not shown.
    if (!waitUntil([&] { return previewPage && previewPage->isVisible(); })) {
        fail(QStringLiteral("preview choice not shown"));
        return false;
    }
    settle();
    shoot(QStringLiteral("choosedevice-previewDevice"), choose);
    // The button's name is put together from the road's device and variant, in that order, as
    // preview_<device>_<variant>. A name that matches nothing makes click() return false, and the
    // edition wait below then fails.
    click(find(QStringLiteral("preview_%1_%2").arg(road.previewDevice(), road.previewVariant()),
               previewPage));
    QQuickItem* editionPage = find(QStringLiteral("previewEdition"), choose);
    if (!waitUntil([&] { return editionPage && editionPage->isVisible(); })) {
        fail(QStringLiteral("edition choice not shown"));
        return false;
    }
    settle();
    shoot(QStringLiteral("choosedevice-previewEdition"), choose);
    click(find(QStringLiteral("devices_firmwareEdition_") + road.edition, editionPage));
    // Both halves are needed: the unit must be the virtual one, and the window must have returned
    // to the dashboard, where the page visits begin.
    if (!waitUntil([this] {
            return evaluate(QStringLiteral("mosfet.isVirtual()")).toBool() &&
                   currentPageName() == QLatin1String("dashboard");
        })) {
        fail(QStringLiteral("preview not shown"));
        return false;
    }
    return true;
}

bool GalleryDriver::bringBluetoothDevice()
{
    // A road that shows the link popups goes through the connect page itself; the others call the
    // device list's manager directly and skip its popups.
    if (road.linkPopups)
        return connectOnConnectPage() && bluetoothDeviceInMenu();
    // What the device list does when the user picks a found device and types its PIN.
    const GalleryBluetoothDevice device = galleryBluetoothDevice(road.device);
    evaluate(QStringLiteral("app.discoveredDevicesListManager.discover(true)"));
    // The list is read afresh at each poll, since the search adds to it as devices answer. A
    // device is recognised by its address rather than by its name.
    if (!waitUntil([&] {
            QObject* list = engine.rootContext()
                                ->contextProperty(QStringLiteral("app"))
                                .value<QObject*>()
                                ->property("discoveredDevicesListManager")
                                .value<QObject*>();
            if (!list)
                return false;
            for (QObject* item : list->property("newDevices").value<QList<QObject*>>())
                if (item->property("address").toString() == device.address)
                    return true;
            return false;
        }, 30000)) {
        fail(QStringLiteral("%1 not found by the search").arg(road.device));
        return false;
    }
    // The search is stopped once the address has been seen and before the connection is started.
    evaluate(QStringLiteral("app.discoveredDevicesListManager.discover(false)"));
    // connectDevice() takes no argument, so the address and the PIN have to be given by the two
    // calls before it. Both values stand between quotes in the script and must contain none
    // themselves.
    evaluate(QStringLiteral("app.discoveredDevicesListManager.connectToAddress(\"%1\"); "
                            "app.discoveredDevicesListManager.connectToPin(\"%2\"); "
                            "app.discoveredDevicesListManager.connectDevice()")
                 .arg(device.address, device.pin));
    // The status is looked up as the road's device name followed by " connected", so that name has
    // to be spelled as the controller's signal spells it.
    if (!waitUntil([&] { return statuses.contains(road.device + QStringLiteral(" connected")); },
                   60000)) {
        fail(QStringLiteral("%1 not connected").arg(road.device));
        return false;
    }
    return bluetoothDeviceInMenu();
}

bool GalleryDriver::bluetoothDeviceInMenu()
{
    if (!waitUntil([this] {
            QQuickItem* menu = find(QStringLiteral("deviceDropdownMenu"));
            return menu && menu->property("currentDeviceType").toString() == road.device;
        })) {
        fail(QStringLiteral("%1 not in the device menu").arg(road.device));
        return false;
    }
    return true;
}

// ---- pages -----------------------------------------------------------------------------

bool GalleryDriver::visitMenuPages()
{
    QQuickItem* menu = find(QStringLiteral("applicationMenu"));
    if (!menu) {
        fail(QStringLiteral("no application menu"));
        return false;
    }
    settle();
    QStringList entries;
    // The active entries are copied before the first visit, because visiting a page may make the
    // menu build its entries again. Inactive ones are still reported: a menu could read "menu
    // dashboard,diagnostics(inactive)".
    QList<QPair<QString, QString>> offered;
    for (const QVariant& entry : toList(menu->property("model"))) {
        const QVariantMap fields = entry.toMap();
        const QString value = fields.value(QStringLiteral("value")).toString();
        const bool active = fields.value(QStringLiteral("active")).toBool();
        entries << value + (active ? QString() : QStringLiteral("(inactive)"));
        if (active)
            offered << qMakePair(value, fields.value(QStringLiteral("label")).toString());
    }
    report(QStringLiteral("menu %1").arg(entries.join(QLatin1Char(','))));
    for (const auto& entry : qAsConst(offered))
        if (!visitPage(entry.first, entry.second))
            return false;
    return true;
}

// The label is what visitPage() needs besides the value, because the menu's items are found under
// their label and the pages under their value. An absent menu or an unknown value gives an empty
// string.
QString GalleryDriver::menuLabel(const QString& value) const
{
    QQuickItem* menu = find(QStringLiteral("applicationMenu"));
    for (const QVariant& entry : toList(menu ? menu->property("model") : QVariant())) {
        const QVariantMap fields = entry.toMap();
        if (fields.value(QStringLiteral("value")).toString() == value)
            return fields.value(QStringLiteral("label")).toString();
    }
    return QString();
}

// Clicks the menu entry, waits for the page and photographs it; without "everything" it stops
// there, leaving tiles, context menu and sub-pages alone. False means that the page did not show,
// which ends the run. What goes wrong further inside the page is reported as a problem, and the
// visit goes on.
bool GalleryDriver::visitPage(const QString& value, const QString& label, bool everything)
{
    currentShot = value;
    QQuickItem* menu = find(QStringLiteral("applicationMenu"));
    // The busy popup of a unit still being recognised covers the window and takes the click;
    // a user waits for it to close.
    waitUntil([this] {
        for (QObject* popup : openPopups()) {
            if (popup->objectName() == QLatin1String("BusyIndicatorPopup"))
                return false;
        }
        return true;
    });
    // A page that is already shown is not clicked again.
    if (currentPageName() != value) {
        // A menu whose entries were just made again for the unit may still hold the old,
        // hidden entry of the same name: click the shown one.
        QQuickItem* entry = nullptr;
        for (QQuickItem* candidate : menu ? menu->findChildren<QQuickItem*>(label) : QList<QQuickItem*>()) {
            if (candidate->isVisible()) {
                entry = candidate;
                break;
            }
        }
        click(entry ? entry : find(label, menu));
    }
    // The name and the item are tested together, because the group's current page may be named
    // before its item is visible.
    if (!waitUntil([&] {
            auto* page = qobject_cast<QQuickItem*>(currentPage());
            return currentPageName() == value && page && page->isVisible();
        })) {
        fail(QStringLiteral("page %1 not shown from the menu").arg(value));
        return false;
    }
    auto* page = qobject_cast<QQuickItem*>(currentPage());
    settle();
    shoot(value, page);
    reportIdentity(value, value, page);
    reportShown(value, page);
    if (!everything)
        return true;
    visitTiles(value, page);
    visitContextMenu(value);

    if (value == QLatin1String("device_details")) {
        // The sub-pages the details open: the firmware list (while offered) and the marks.
        for (const char* row : {"dashboard_firmwareVersion_title", "dashboard_certifications_title"}) {
            // A row without its arrow opens nothing, so it is passed over silently, just like a
            // hidden one.
            QQuickItem* field = find(QLatin1String(row), page);
            if (!field || !field->isVisible() || !field->property("arrow").toBool())
                continue;
            click(field);
            QQuickItem* back = find(QStringLiteral("topToolbarBackButton"));
            // The sub-page is recognised by the back button appearing in the toolbar, and its
            // closing by the button going away again. A row that brings no button is a problem,
            // and the next row is tried.
            if (!waitUntil([&] { return back && back->isVisible(); }, 5000)) {
                problem(value, QStringLiteral("%1 opened nothing").arg(QLatin1String(row)));
                continue;
            }
            settle();
            shoot(value + '-' + QLatin1String(row), page);
            click(back);
            waitUntil([&] { return !back->isVisible(); }, 5000);
        }
    }
    if (value == QLatin1String("diagnostics")) {
        // The report page that the diagnostics' menu opens.
        QQuickItem* dots = find(QStringLiteral("topToolbarDotsButton"));
        // A notice left over from an earlier step would end the wait for the menu at once, as if
        // the click had been answered by it.
        hideNotices();
        const QList<QObject*> before = openPopups();
        if (click(dots)) {
            if (QObject* popup = waitForNewPopup(before, 3000)) {
                QQuickItem* send = find(QStringLiteral("contextMenu_sendReport"), popup);
                if (send && send->isVisible() && send->isEnabled()) {
                    click(send);
                    // Without an account a notice says why no report can be sent.
                    waitUntil([this] {
                        return currentPageName() == QLatin1String("report") || !noticeShown().isEmpty();
                    });
                    if (currentPageName() != QLatin1String("report")) {
                        shootNotice(QStringLiteral("diagnostics-contextMenu_sendReport"));
                    } else {
                        currentShot = QStringLiteral("report");
                        settle();
                        shoot(QStringLiteral("report"), qobject_cast<QQuickItem*>(currentPage()));
                        // Goes back so that the visit ends on the page it began with.
                        click(find(QStringLiteral("topToolbarBackButton")));
                        waitUntil([this] { return currentPageName() == QLatin1String("diagnostics"); });
                    }
                } else {
                    closePopup(popup);
                }
            }
        }
    }
    return true;
}

void GalleryDriver::visitTiles(const QString& page, QQuickItem* pageItem)
{
    // The openers are gathered before the first click, since clicks open popups and can change the
    // tree that is being walked.
    QList<QQuickItem*> visible;
    collectVisible(pageItem, visible);
    QList<QQuickItem*> openers;
    for (QQuickItem* item : qAsConst(visible)) {
        // A tile is recognised by what it offers, a nameLabel property and a clicked() signal, and
        // not by its type. Both lookups return -1 when there is no such member.
        const bool tile = item->metaObject()->indexOfProperty("nameLabel") >= 0 &&
                          item->metaObject()->indexOfSignal("clicked()") >= 0;
        // The calibration wizards, the statistic boxes' menus, a trouble code's details and
        // the page's own clear button.
        const QString name = item->objectName();
        const bool opens = name.endsWith(QLatin1String("CalibrateButton")) ||
                           name.endsWith(QLatin1String("MenuButton")) ||
                           name == QLatin1String("misc_readMore") ||
                           name == QLatin1String("contextMenu_clearDtc");
        if ((tile && item->property("enabled").toBool()) || opens)
            openers << item;
    }
    for (QQuickItem* opener : qAsConst(openers)) {
        // An earlier click may have hidden the item since the list was made.
        if (!opener->isVisible())
            continue;
        // Openers that every box or row repeats are named after their box or row.
        QString openerName = opener->objectName();
        const bool repeated = openerName == QLatin1String("misc_readMore") ||
                              openerName.endsWith(QLatin1String("MenuButton"));
        // Climbs to the nearest parent whose name starts with "dtc_" or ends with "Box". A
        // "tripMenuButton" inside "tripBox" is thus reported as "tripBox"; for openers that are
        // not repeated the loop does not run at all.
        for (QQuickItem* p = opener->parentItem(); p && repeated; p = p->parentItem())
            if (p->objectName().startsWith(QLatin1String("dtc_")) ||
                (p->objectName().endsWith(QLatin1String("Box")) && p->objectName() != openerName)) {
                openerName = p->objectName();
                break;
            }
        currentShot = page + '-' + openerName;
        hideNotices();
        const QList<QObject*> before = openPopups();
        // Left of the corner where a tile may carry its switch.
        click(opener, 0.25, 0.5);
        // A popup opens inside the click's handling: a short wait tells that none came.
        QObject* popup = waitForNewPopup(before, 1000);
        if (!popup) {
            shootNotice(currentShot);
            continue;
        }
        // A popup without an object name goes by its class name. When the opener's name has to be
        // added it is put in the middle: "dashboard-InfoPopup" opened from "tripBox" becomes
        // "dashboard-tripBox-InfoPopup".
        QString name = page + '-' + (popup->objectName().isEmpty()
                                         ? QString::fromLatin1(popup->metaObject()->className())
                                         : popup->objectName());
        // A popup that several openers share is named after each of them.
        if (shots.contains(fileName(name)) || popup->inherits("QQuickMenu"))
            name = page + '-' + openerName + '-' + name.section(QLatin1Char('-'), 1);
        // Counts up until the name is free and cuts the previous suffix first, so the names run x,
        // x~2, x~3 and not x~2~3. In the file name the ~ becomes an underscore.
        for (int n = 2; shots.contains(fileName(name)); ++n)
            name = name.section(QLatin1Char('~'), 0, 0) + QStringLiteral("~%1").arg(n);
        currentShot = name;
        // The background covers the whole popup including its padding, so it is the better area to
        // check; the content item stands in when there is no background.
        auto* area = popup->property("background").value<QQuickItem*>();
        shoot(name, area ? area : popup->property("contentItem").value<QQuickItem*>());
        checkSettings(name, popup);
        // A box's menu: what each of its entries opens, once per kind of menu (the boxes of a
        // kind open the same popup, named after the box).
        QStringList entries;
        // The entries are read while the menu is open but visited after it has closed. The set of
        // seen entries outlives this page, so a menu of the same name on a later page adds just
        // the entries it has not shown before.
        if (popup->inherits("QQuickMenu"))
            for (const QString& entry : menuEntries(popup))
                if (!menuEntriesSeen.contains(popup->objectName() + '/' + entry)) {
                    menuEntriesSeen.insert(popup->objectName() + '/' + entry);
                    entries << entry;
                }
        closePopup(popup);
        settle();
        if (currentPageName() != page)
            problem(name, QStringLiteral("closing the popup left the page for %1").arg(currentPageName()));
        // The callback opens the same menu again by pressing the same opener, once for each entry.
        visitMenuEntries(page + '-' + openerName, entries, [&]() -> QObject* {
            hideNotices();
            const QList<QObject*> open = openPopups();
            click(opener, 0.25, 0.5);
            return waitForNewPopup(open, 3000);
        });
    }
}

// Lists the entries that can be clicked now, without repeats; an empty "among" sets no limit. The
// action's name comes first because findInTree() matches it too, so each name returned can be
// found again in the reopened menu.
QStringList GalleryDriver::menuEntries(QObject* menu, const QStringList& among) const
{
    QStringList names;
    auto* content = menu->property("contentItem").value<QQuickItem*>();
    QList<QQuickItem*> visible;
    collectVisible(content, visible);
    for (QQuickItem* item : qAsConst(visible)) {
        const QObject* action = item->property("action").value<QObject*>();
        const QString name = action ? action->objectName() : item->objectName();
        if (name.isEmpty() || names.contains(name) || !item->isEnabled() ||
            (!among.isEmpty() && !among.contains(name)))
            continue;
        if (action || item->inherits("QQuickMenuItem"))
            names << name;
    }
    return names;
}

// Choosing an entry closes the menu, so it is opened afresh for each name. Each entry then ends in
// one of three ways: a popup, which is photographed and closed, a notice, or nothing at all.
void GalleryDriver::visitMenuEntries(const QString& prefix, const QStringList& names,
                                     const std::function<QObject*()>& openMenu)
{
    for (const QString& name : names) {
        currentShot = prefix + '-' + name;
        QObject* menu = openMenu();
        if (!menu) {
            problem(currentShot, QStringLiteral("the menu did not open again"));
            continue;
        }
        hideNotices();
        // Taken with the menu open, so that the menu itself is not mistaken for the popup that the
        // entry opens.
        const QList<QObject*> before = openPopups();
        click(find(name, menu));
        QObject* popup = nullptr;
        waitUntil([&] {
            for (QObject* open : openPopups())
                if (open != menu && !before.contains(open))
                    popup = open;
            return popup != nullptr || !noticeShown().isEmpty();
        }, 3000);
        if (!popup) {
            // An entry that did nothing may leave its menu standing, and that would cover the next
            // click.
            if (menu->property("visible").toBool())
                closePopup(menu);
            shootNotice(currentShot);
            continue;
        }
        waitUntil([popup] { return popup->property("opened").toBool(); }, 3000);
        // The menu's own closing transition may outlast the popup's opening; waiting for it keeps
        // the menu out of the picture.
        waitUntil([menu] { return !menu->property("visible").toBool(); }, 3000);
        settle();
        auto* area = popup->property("background").value<QQuickItem*>();
        shoot(currentShot, area ? area : popup->property("contentItem").value<QQuickItem*>());
        checkSettings(currentShot, popup);
        closePopup(popup);
        settle();
    }
}

void GalleryDriver::visitContextMenu(const QString& page)
{
    // A page without a shown dots button simply has no context menu, so nothing is reported.
    QQuickItem* dots = find(QStringLiteral("topToolbarDotsButton"));
    if (!dots || !dots->isVisible())
        return;
    const auto openMenu = [&]() -> QObject* {
        hideNotices();
        const QList<QObject*> before = openPopups();
        click(dots);
        return waitForNewPopup(before, 3000);
    };
    currentShot = page + QStringLiteral("-menu");
    QObject* menu = openMenu();
    if (!menu) {
        problem(currentShot, QStringLiteral("the dots button opened no menu"));
        return;
    }
    shoot(currentShot, menu->property("background").value<QQuickItem*>());
    // Limited to the entries known to open a popup here, since choosing one of the others would
    // leave the page in the middle of the visit.
    const QStringList entries = menuEntries(menu, menuPopupEntries);
    closePopup(menu);
    visitMenuEntries(page, entries, openMenu);
}

// A null or hidden opener gives false at once instead of waiting for a page that cannot come.
bool GalleryDriver::showPage(QQuickItem* opener, const QString& page)
{
    if (!click(opener))
        return false;
    return waitUntil([&] {
        auto* item = qobject_cast<QQuickItem*>(currentPage());
        return currentPageName() == page && item && item->isVisible();
    });
}

bool GalleryDriver::visitUserPages()
{
    currentShot = QStringLiteral("preferences");
    if (!showPage(find(QStringLiteral("userBox")), QStringLiteral("preferences"))) {
        fail(QStringLiteral("the user box opened no preferences"));
        return false;
    }
    QQuickItem* preferences = qobject_cast<QQuickItem*>(currentPage());
    settle();
    shoot(QStringLiteral("preferences"), preferences);
    // Looked up once and used for every page below; find() does not ask for visibility, so it may
    // still be hidden at this moment.
    QQuickItem* back = find(QStringLiteral("topToolbarBackButton"));
    for (const char* name : preferencesEntries) {
        QQuickItem* entry = find(QLatin1String(name), preferences);
        // Without an account the first entry reads "Log in" and leaves for the login page.
        if (!road.signedIn && qstrcmp(name, "accountEntry") == 0)
            continue;
        // (Some controls declare an enabled of their own, which isEnabled does not read.)
        if (!entry || !entry->isVisible() || !entry->property("enabled").toBool()) {
            report(QStringLiteral("note preferences: entry %1 not offered").arg(QLatin1String(name)));
            continue;
        }
        currentShot = QStringLiteral("preferences-") + QLatin1String(name);
        click(entry);
        // The entry's name does not tell which page it opens, so leaving the preferences is the
        // sign of success and the new page's own name becomes the picture's name.
        if (!waitUntil([this] { return currentPageName() != QLatin1String("preferences"); }, 5000)) {
            problem(currentShot, QStringLiteral("the entry opened no page"));
            continue;
        }
        const QString page = currentPageName();
        currentShot = page;
        settle();
        shoot(page, qobject_cast<QQuickItem*>(currentPage()));
        click(back);
        // This ends the run instead of being noted as a problem, because the remaining entries can
        // be reached from the preferences only.
        if (!waitUntil([this] { return currentPageName() == QLatin1String("preferences"); })) {
            fail(QStringLiteral("back from %1 did not return to the preferences").arg(page));
            return false;
        }
    }
    // The inbox, from the dashboard's context button.
    currentShot = QStringLiteral("mail");
    QQuickItem* menu = find(QStringLiteral("applicationMenu"));
    if (!showPage(find(QStringLiteral("dashboard_name"), menu), QStringLiteral("dashboard")) ||
        !showPage(find(QStringLiteral("topToolbarInboxButton")), QStringLiteral("mail"))) {
        fail(QStringLiteral("the inbox not shown"));
        return false;
    }
    settle();
    shoot(QStringLiteral("mail"), qobject_cast<QQuickItem*>(currentPage()));
    click(back);
    waitUntil([this] { return currentPageName() == QLatin1String("dashboard"); });
    return true;
}

// ---- pictures and checks -----------------------------------------------------------------

// What a click told in place of a popup: the notification bar's picture, or a note that
// nothing came.
void GalleryDriver::shootNotice(const QString& name)
{
    // Reached when no popup came; empty here means that the wait ran out without a notice either.
    // Past this point the bar is known to exist, since noticeShown() gives text only from an
    // existing bar.
    if (noticeShown().isEmpty()) {
        report(QStringLiteral("note %1: opened nothing").arg(name));
        return;
    }
    report(QStringLiteral("notice %1: %2").arg(name, noticeShown()));
    // The bar slides in along the page area's bottom edge.
    QQuickItem* bar = notificationBar();
    // The bar is at rest once its lower edge meets that of its parent, within half a unit.
    waitUntil([bar] {
        return bar->parentItem() &&
               qAbs(bar->y() + bar->height() - bar->parentItem()->height()) < 0.5;
    }, 3000);
    settle();
    shoot(name + QStringLiteral("-notice"), notificationBar());
    // Cleared again so that the notice neither shows in the next picture nor answers the next
    // wait.
    hideNotices();
}

// Saves the whole window and not just the area; the area only bounds the emptiness check and the
// layout list, while the texts are checked across the window. The name becomes the current shot,
// so warnings that come later are filed under it.
void GalleryDriver::shoot(const QString& name, QQuickItem* area)
{
    const QString shot = fileName(name);
    // A second picture of the same name would overwrite the first file, so it is reported and not
    // taken.
    if (shots.contains(shot)) {
        problem(shot, QStringLiteral("taken twice"));
        return;
    }
    shots.insert(shot);
    currentShot = shot;
    const QImage picture = window->grabWindow();
    const QString path = QDir(folder).filePath(shot + QStringLiteral(".png"));
    if (picture.isNull() || !picture.save(path)) {
        problem(shot, QStringLiteral("picture not saved"));
        return;
    }
    report(QStringLiteral("shot %1 %2x%3 dpr=%4 window=%5x%6")
               .arg(shot)
               .arg(picture.width())
               .arg(picture.height())
               .arg(window->devicePixelRatio())
               .arg(window->width())
               .arg(window->height()));
    // The picture is kept in this case; only the checks are left out.
    if (!area) {
        problem(shot, QStringLiteral("no area to check"));
        return;
    }
    checkTexts(shot, window->contentItem());
    checkArea(shot, picture, area);
    reportLayout(shot, area);
}

void GalleryDriver::checkTexts(const QString& shot, QQuickItem* root)
{
    QList<QQuickItem*> visible;
    collectVisible(root, visible);
    for (QQuickItem* item : qAsConst(visible)) {
        // An item without width shows nothing, so its text is not judged.
        if (!isTextItem(item) || item->width() <= 0)
            continue;
        const QString text = item->property("text").toString().trimmed();
        if (looksLikeId(text))
            problem(shot, QStringLiteral("shows the id \"%1\" (%2 in %3)")
                              .arg(text, item->objectName(),
                                   item->parentItem() ? item->parentItem()->objectName() : QString()));
        // A placeholder still in the text means that the translated string was shown without its
        // values put in.
        if (text.contains(QLatin1String("%1")) || text.contains(QLatin1String("%2")))
            problem(shot, QStringLiteral("shows an unfilled template \"%1\"").arg(text));
    }
}

void GalleryDriver::checkArea(const QString& shot, const QImage& picture, QQuickItem* area)
{
    // Items are measured in logical units and the picture in device pixels. At a ratio of 1.5 an
    // area of 200 x 100 at 100, 40 becomes 300 x 150 pixels at 150, 60. The result is rounded
    // outwards to whole pixels, and what lies outside the picture is cut off.
    const qreal ratio = picture.devicePixelRatio() > 0 ? picture.devicePixelRatio() : 1.0;
    const QRectF logical = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
    const QRect pixels = QRectF(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio,
                                logical.height() * ratio)
                             .toAlignedRect()
                             .intersected(picture.rect());
    // Besides catching areas off the window, this guarantees at least one sample for the division
    // further down.
    if (pixels.width() < 8 || pixels.height() < 8) {
        problem(shot, QStringLiteral("the area is not on the window (%1,%2 %3x%4)")
                          .arg(logical.x()).arg(logical.y()).arg(logical.width()).arg(logical.height()));
        return;
    }
    // A sample every two logical pixels: how many colours, and how much differs from the
    // commonest one (the background).
    const int step = qMax(1, int(2 * ratio));
    // Colours are counted exactly, without tolerance. At a ratio of 1.5 the step is 3, so an area
    // of 300 x 150 pixels gives 100 x 50 = 5000 samples.
    QHash<QRgb, int> counts;
    int samples = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); y += step)
        for (int x = pixels.left(); x <= pixels.right(); x += step) {
            ++counts[picture.pixel(x, y)];
            ++samples;
        }
    int commonest = 0;
    for (int count : qAsConst(counts))
        commonest = qMax(commonest, count);
    // The share of samples that are not the commonest colour. Of 5000 samples, 4990 alike leave
    // 0.002, which is below 0.004 and counts as empty; 4950 alike leave 0.01, which passes if
    // there are also at least four colours.
    const double drawn = 1.0 - double(commonest) / samples;
    if (counts.size() < 4 || drawn < 0.004)
        problem(shot, QStringLiteral("empty area: %1 colours, %2 % drawn")
                          .arg(counts.size())
                          .arg(drawn * 100, 0, 'f', 2));
}

void GalleryDriver::checkSettings(const QString& shot, QObject* popup)
{
    // Popups that edit settings are recognised by having this method; any other popup is left
    // unchecked, so callers can pass whatever opened.
    if (popup->metaObject()->indexOfMethod("holders()") < 0)
        return;
    QVariant holders;
    QMetaObject::invokeMethod(popup, "holders", Q_RETURN_ARG(QVariant, holders));
    // Chooses which of the two layouts in the settings map the popup is held against.
    const bool expert = evaluate(QStringLiteral("mosfet.hasExpertEepromStructure()")).toBool();
    const QMetaEnum names = QMetaEnum::fromType<SettingsList::Name>();
    QStringList written;
    for (const QVariant& pair : toList(holders)) {
        // Each holder is itself a list with the setting's number in first place.
        const int name = toList(pair).value(0).toInt();
        const SettingsMapEntry* entry = settingsMapEntry(name);
        const char* key = names.valueToKey(name);
        written << QString::fromLatin1(key ? key : "?");
        // A setting is lacking when the map has no entry for it or when its place in the chosen
        // layout has a count of 0. A number without an enumerator is written as "?".
        if (!entry || (expert ? entry->expert : entry->older).count == 0)
            problem(shot, QStringLiteral("offers %1, which the unit's %2 layout lacks")
                              .arg(written.last(), expert ? QStringLiteral("expert")
                                                          : QStringLiteral("older")));
    }
    report(QStringLiteral("settings %1 %2").arg(shot, written.join(QLatin1Char(','))));
}

// Writes one line for each named visible item of the area: its name, then x, y, width and height
// in whole logical units of the window. Items without a name are left out, though their named
// children are still listed.
void GalleryDriver::reportLayout(const QString& shot, QQuickItem* area)
{
    QList<QQuickItem*> visible;
    collectVisible(area, visible);
    QSaveFile file(QDir(folder).filePath(shot + QStringLiteral(".layout")));
    if (!file.open(QIODevice::WriteOnly))
        return;
    QTextStream out(&file);
    for (QQuickItem* item : qAsConst(visible)) {
        if (item->objectName().isEmpty())
            continue;
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        out << item->objectName() << ' ' << qRound(r.x()) << ' ' << qRound(r.y()) << ' '
            << qRound(r.width()) << ' ' << qRound(r.height()) << '\n';
    }
    // The stream holds text back in its buffer, so it must be flushed before commit() puts the
    // finished file in place. Without the commit QSaveFile would drop what was written.
    out.flush();
    file.commit();
}

// Which of the page's tiles and unit-bound parts are shown: "shown <page> name=1,name=0,...".
void GalleryDriver::reportShown(const QString& page, QQuickItem* pageItem)
{
    QStringList parts;
    // Walks the children itself instead of using collectVisible(), because hidden parts have to be
    // listed too, as "=0". It is a std::function so that the lambda can call itself by name.
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            const bool tile = child->metaObject()->indexOfProperty("nameLabel") >= 0 &&
                              !child->objectName().isEmpty();
            const bool part = child->objectName() == QLatin1String("boltCatchView") ||
                              child->objectName() == QLatin1String("dashboard_triggerType_title");
            if (tile || part)
                parts << child->objectName() + (child->isVisible() ? QStringLiteral("=1")
                                                                   : QStringLiteral("=0"));
            walk(child);
        }
    };
    walk(pageItem);
    // Looked up in the whole window rather than under the page item.
    QQuickItem* bar = find(QStringLiteral("profileBar"));
    if (bar)
        parts << QStringLiteral("profileBar=%1").arg(bar->isVisible() ? 1 : 0);
    report(QStringLiteral("shown %1 %2").arg(page, parts.join(QLatin1Char(','))));
}

// Reports the texts by which the page names the unit, so they can be compared with the "unit" line
// of bringDevice(). Pages other than these two report nothing.
void GalleryDriver::reportIdentity(const QString& shot, const QString& page, QQuickItem* pageItem)
{
    if (page == QLatin1String("device_details")) {
        for (const char* row : {"dashboard_module_title", "dashboard_edition_title",
                                "dashboard_serialNumber_title", "dashboard_firmwareVersion_title"}) {
            QQuickItem* field = find(QLatin1String(row), pageItem);
            if (field && field->isVisible())
                report(QStringLiteral("identity %1 %2=%3")
                           .arg(shot, QLatin1String(row), field->property("value").toString()));
        }
    } else if (page == QLatin1String("dashboard")) {
        // Several boxes may carry the same object name, so the visible items are gone through;
        // find() would give the first one alone.
        QList<QQuickItem*> visible;
        collectVisible(pageItem, visible);
        for (QQuickItem* item : qAsConst(visible))
            if (item->objectName() == QLatin1String("deviceBoxName"))
                report(QStringLiteral("identity %1 deviceBoxName=%2")
                           .arg(shot, item->property("text").toString()));
        QQuickItem* name = find(QStringLiteral("deviceDropdownMenuName"));
        if (name && name->isVisible())
            report(QStringLiteral("identity %1 deviceDropdownMenuName=%2")
                       .arg(shot, name->property("text").toString()));
    }
}

// Takes the road's name from argv[2] and the picture folder from argv[3], so the caller must have
// made sure that both are there. The road is looked up before the application starts, and an
// unknown name returns the failure code without opening a window.
int runGalleryStation(int argc, char** argv)
{
    const GalleryRoad* road = galleryRoad(QString::fromLocal8Bit(argv[2]));
    const QString folder = QString::fromLocal8Bit(argv[3]);
    if (!road) {
        report(QStringLiteral("failed: no road %1").arg(QString::fromLocal8Bit(argv[2])));
        return GalleryDriver::failedExitCode;
    }
    return driveStation(argc, argv, [&](QQmlApplicationEngine& engine, QQuickWindow* window) {
        new GalleryDriver(engine, window, *road, folder);
    });
}
