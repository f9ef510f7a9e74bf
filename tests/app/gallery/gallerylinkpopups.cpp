// The link roads of the gallery: the popups that the link, not a page, opens. The busy popup
// while the adapter is recognised, the wait popup while a Bluetooth device connects, and a
// firmware installation from the details' list of offered versions with its progress, the
// reconnect view while the wired unit is off the line and the abort confirmation.
#include "gallerydriver.h"

#include "devicecontroller.h"
#include "stationdriver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {

QQuickItem* backgroundOf(QObject* popup)
{
    auto* area = popup->property("background").value<QQuickItem*>();
    return area ? area : popup->property("contentItem").value<QQuickItem*>();
}

} // namespace

void GalleryDriver::ask(const QString& what)
{
    StationDriver::report(QStringLiteral("ask %1").arg(what));
}

QObject* GalleryDriver::openPopup(const QString& objectName) const
{
    for (QObject* popup : openPopups())
        if (popup->objectName() == objectName && popup->property("opened").toBool())
            return popup;
    return nullptr;
}

bool GalleryDriver::shootBusyPopup()
{
    currentShot = QStringLiteral("BusyIndicatorPopup");
    ask(QStringLiteral("plug-adapter"));
    QObject* popup = nullptr;
    if (!waitUntil([&] { return (popup = openPopup(QStringLiteral("BusyIndicatorPopup"))); }, 30000)) {
        fail(QStringLiteral("the busy popup did not open when the adapter came"));
        return false;
    }
    // It stays up for three seconds at least.
    settle();
    shoot(QStringLiteral("BusyIndicatorPopup"), backgroundOf(popup));
    return true;
}

// As the user: the dashboard's add-device box, the found device's row on the connect page, its
// PIN typed; the wait popup shows until the device is connected.
bool GalleryDriver::connectOnConnectPage()
{
    const GalleryBluetoothDevice device = galleryBluetoothDevice(road.device);
    currentShot = QStringLiteral("choosedevice");
    click(find(QStringLiteral("addDeviceBox")));
    QQuickItem* row = nullptr;
    if (!waitUntil([&] {
            auto* page = qobject_cast<QQuickItem*>(currentPage());
            QQuickItem* grid = page ? find(QStringLiteral("newDevicesGrid"), page) : nullptr;
            row = grid ? findShown(grid, QStringLiteral("device_") + device.address) : nullptr;
            return currentPageName() == QLatin1String("choosedevice") && row;
        }, 30000)) {
        fail(QStringLiteral("%1 not listed on the connect page").arg(road.device));
        return false;
    }
    settle();
    shoot(QStringLiteral("choosedevice-addDevice"), qobject_cast<QQuickItem*>(currentPage()));
    click(row);
    QObject* pin = nullptr;
    if (!waitUntil([&] { return (pin = openPopup(QStringLiteral("selectPagePinPopup"))); }, 10000)) {
        fail(QStringLiteral("the row opened no PIN entry"));
        return false;
    }
    settle();
    shoot(QStringLiteral("choosedevice-selectPagePinPopup"), backgroundOf(pin));
    for (const QChar c : device.pin)
        QTest::keyClick(window, c.toLatin1());
    QObject* wait = nullptr;
    currentShot = QStringLiteral("WaitPopup");
    if (!waitUntil([&] {
            return (wait = openPopup(QStringLiteral("WaitPopup"))) ||
                   statuses.contains(road.device + QStringLiteral(" connected"));
        }, 30000) || !wait) {
        fail(QStringLiteral("no wait popup while %1 connected").arg(road.device));
        return false;
    }
    settle();
    shoot(QStringLiteral("WaitPopup"), backgroundOf(wait));
    if (!waitUntil([&] { return statuses.contains(road.device + QStringLiteral(" connected")); },
                   60000)) {
        fail(QStringLiteral("%1 not connected").arg(road.device));
        return false;
    }
    waitUntil([wait] { return !wait->property("visible").toBool(); }, 10000);
    return true;
}

// From the details page: the version row to the list of offered versions, the entry of the
// road's version opened, its install button (and the confirmation a unit asks for); then the
// installation popup's views as the link reports.
bool GalleryDriver::visitUpload()
{
    const QString version = galleryUploadVersion(road);
    if (!visitPage(QStringLiteral("device_details"), menuLabel(QStringLiteral("device_details")),
                   false))
        return false;
    auto* page = qobject_cast<QQuickItem*>(currentPage());
    currentShot = QStringLiteral("device_details-firmware");
    QQuickItem* field = nullptr;
    if (!waitUntil([&] {
            field = find(QStringLiteral("dashboard_firmwareVersion_title"), page);
            return field && field->isVisible() && field->property("arrow").toBool();
        }, 30000)) {
        fail(QStringLiteral("no version offered on the details"));
        return false;
    }
    click(field);
    QQuickItem* entry = nullptr;
    if (!waitUntil([&] {
            QQuickItem* list = findShown(page, QStringLiteral("availableFirmwareList"));
            for (int index = 0; list && index < 16 && !entry; ++index)
                entry = findShown(list, QStringLiteral("firmwareListItem%1").arg(index),
                                  [&](QQuickItem* item) {
                                      return item->property("versionString").toString() == version;
                                  });
            return entry != nullptr;
        }, 15000)) {
        fail(QStringLiteral("%1 not in the list of offered versions").arg(version));
        return false;
    }
    // The entry's header opens it.
    click(entry, 0.5, 27 / qMax<qreal>(entry->height(), 28));
    QQuickItem* install = nullptr;
    if (!waitUntil([&] { return (install = findShown(entry, QStringLiteral("misc_update"))); }, 5000)) {
        fail(QStringLiteral("the entry of %1 opened no install button").arg(version));
        return false;
    }
    settle();
    shoot(QStringLiteral("device_details-firmwareEntry"), page);
    click(install);
    QObject* upload = nullptr;
    QObject* confirmation = nullptr;
    waitUntil([&] {
        upload = openPopup(QStringLiteral("FirmwareUploadPopup"));
        for (QObject* popup : openPopups())
            if (popup->property("opened").toBool() &&
                find(QStringLiteral("confirmMessagePopupButtons"), popup))
                confirmation = popup;
        return upload || confirmation;
    }, 10000);
    if (confirmation) {
        currentShot = QStringLiteral("device_details-installConfirmation");
        settle();
        shoot(currentShot, backgroundOf(confirmation));
        click(findShown(find(QStringLiteral("confirmMessagePopupButtons"), confirmation),
                        QStringLiteral("accept")));
        waitUntil([&] { return (upload = openPopup(QStringLiteral("FirmwareUploadPopup"))); }, 20000);
    }
    currentShot = QStringLiteral("FirmwareUploadPopup-upload");
    if (!upload || !waitUntil([&] { return upload->property("progressValue").toReal() > 0; }, 30000)) {
        fail(QStringLiteral("no installation in progress"));
        return false;
    }
    settle();
    shoot(currentShot, backgroundOf(upload));
    const QString device = road.kind == GalleryRoad::Kind::Bluetooth ? road.device
                                                                      : QStringLiteral("mosfet");
    const QString success = QStringLiteral("upload %1 success").arg(device);
    if (road.kind == GalleryRoad::Kind::Wired) {
        // The unit went off the line mid-way: the reconnect view once it stays away.
        const auto showsView = [&](const char* view) {
            return waitUntil([&] { return upload->property("view").toString() == QLatin1String(view); },
                             20000);
        };
        currentShot = QStringLiteral("FirmwareUploadPopup-reconnect");
        if (!showsView("reconnect")) {
            fail(QStringLiteral("no reconnect view while the unit was away"));
            return false;
        }
        settle();
        shoot(currentShot, backgroundOf(upload));
        click(findShown(qobject_cast<QQuickItem*>(find(QStringLiteral("firmwareReconnectView"), upload)),
                        QStringLiteral("misc_abort")));
        currentShot = QStringLiteral("FirmwareUploadPopup-abort");
        if (!showsView("abort")) {
            fail(QStringLiteral("the abort button showed no confirmation"));
            return false;
        }
        settle();
        shoot(currentShot, backgroundOf(upload));
        // Not aborted: the installation goes on once the unit is back.
        click(findShown(find(QStringLiteral("firmwareAbortButtons"), upload), QStringLiteral("cancel")));
        if (!showsView("reconnect")) {
            fail(QStringLiteral("the abort's cancel did not return to the reconnect view"));
            return false;
        }
        ask(QStringLiteral("replug-unit"));
    }
    currentShot = QStringLiteral("FirmwareUploadPopup-success");
    if (!waitUntil([&] { return uploads.contains(success) && !upload->property("visible").toBool(); },
                   90000)) {
        fail(QStringLiteral("the installation did not succeed: %1").arg(uploads.join(QLatin1Char(','))));
        return false;
    }
    waitUntil([this] { return !noticeShown().isEmpty(); }, 5000);
    shootNotice(currentShot);
    // The device runs the installed version once it is back.
    const QString running = (device == QLatin1String("mosfet") ? QStringLiteral("mosfet")
                                                               : QStringLiteral("wavlet")) +
                            QStringLiteral(".version('beta')");
    waitUntil([&] { return evaluate(running).toString() == version; }, 30000);
    StationDriver::report(QStringLiteral("runs %1").arg(evaluate(running).toString()));
    return true;
}
