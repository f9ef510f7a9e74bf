#include "accountrig.h"
#include "applicationidentity.h"
#include "ecosystemlistitem.h"
#include "guitestmain.h"
#include "orvbtrig.h"
#include "qmlutilitytypes.h"
#include "valuetypes.h"
#include "waitfor.h"

#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

#include <memory>

// The equipment register's road for the Orvik unit with built-in Bluetooth: the simulated unit
// connected through the station's Bluetooth layers (the device list, the Bluetooth queue manager,
// the device controller), the equipment page's own QML deciding on it (the list view's register
// button, the registration view), and the user account registering the unit, then a gearbox for
// it, on the cloud stand-in. The system locale (Poland, for the country) and the time zone are
// pinned by the test's environment, the default locale to American English here.
namespace {

// The equipment page as the main screen holds it: one of the pages of its group.
const char hostSource[] = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    width: 1280
    height: 800
    property alias page: page
    QtObject {
        id: pages
        property string currentPage: "preferences"
        property Item currentItem: null
    }
    EcosystemPage {
        id: page
        group: pages
    }
    // The main screen turns to the page after building it.
    Component.onCompleted: pages.currentPage = "ecosystem"
}
)";

} // namespace

// What the pages ask of the program object: the user account, and the screen's message bar,
// whose requests are recorded as "<type> <text id>".
class PagesProgram : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* userAccount READ userAccount CONSTANT)
public:
    explicit PagesProgram(UserAccount& account) : account(account) {}

    QObject* userAccount() const { return &account; }
    Q_INVOKABLE void showNotificationBar(const QString& type, const QString& text,
                                         const QString& /*button*/, const QString& /*task*/)
    {
        bars << type + QLatin1Char(' ') + text;
    }

    QStringList bars;

private:
    UserAccount& account;
};

// The station's Bluetooth side over the simulated unit, the account signed in against the
// stand-in, and the equipment page in a window of its own reading both.
struct RegisterRoad
{
    explicit RegisterRoad(MemoryCredentialStore& store) : account(store), program(account.account())
    {
        QQmlContext* context = engine.rootContext();
        context->setContextProperty(QStringLiteral("deviceController"), bluetooth.controller.get());
        context->setContextProperty(QStringLiteral("mosfet"),
                                    bluetooth.controller->mosfetController());
        context->setContextProperty(QStringLiteral("orvbt"), &bluetooth.orvbt());
        context->setContextProperty(QStringLiteral("app"), &program);
        UserAccount* user = &account.account();
        QObject::connect(user, &UserAccount::registerEcosystemItemSuccess, &program,
                         [this] { equipmentSignals << QStringLiteral("registerEcosystemItemSuccess"); });
        QObject::connect(user, &UserAccount::registerEcosystemItemFailure, &program, [this](short code) {
            equipmentSignals << QStringLiteral("registerEcosystemItemFailure %1").arg(code);
        });
        QObject::connect(user, &UserAccount::ecosystemItemsListChanged, &program,
                         [this] { equipmentSignals << QStringLiteral("ecosystemItemsListChanged"); });
        component.setData(hostSource, QUrl(QStringLiteral("qrc:/RegisterRoadHost.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        if (!window)
            qWarning() << component.errors();
    }

    QObject* page() const { return window->property("page").value<QObject*>(); }
    QQuickItem* item(const QString& name) const
    {
        return window->findChild<QQuickItem*>(name);
    }
    QObject* registerView() const { return item(QStringLiteral("registerPage")); }
    QQuickItem* registerButton() const { return item(QStringLiteral("ecosystem_list_register_title")); }
    QQuickItem* confirmButton() const { return item(QStringLiteral("ecosystem_register_register")); }

    // Return on the item, as a keyboard user presses a button: it acts only while active.
    bool press(QQuickItem* target)
    {
        if (!target || !target->isVisible())
            return false;
        target->forceActiveFocus();
        if (window->activeFocusItem() != target)
            return false;
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &up);
        return true;
    }

    // Opens the registration view's date picker, steps back to the day's month, picks the day
    // and confirms it.
    bool pickDate(const QDate& day)
    {
        QObject* view = registerView();
        auto* picker = view->property("datePicker").value<QObject*>();
        QMetaObject::invokeMethod(picker, "open");
        if (!waitFor([&] { return picker->property("opened").toBool(); }, 20000))
            return false;
        for (int steps = 0; steps < 24 && (picker->property("displayMonth").toInt() != day.month() - 1
                                           || picker->property("displayYear").toInt() != day.year());
             ++steps)
            QMetaObject::invokeMethod(picker, "stepMonth", Q_ARG(QVariant, -1));
        QMetaObject::invokeMethod(picker, "pickDay", Q_ARG(QVariant, day.year()),
                                  Q_ARG(QVariant, day.month() - 1), Q_ARG(QVariant, day.day()));
        if (picker->property("selectedDate").toDate() != day)
            return false;
        auto* buttons = picker->findChild<QQuickItem*>(QStringLiteral("datePickerButtons"));
        if (!press(buttons ? buttons->findChild<QQuickItem*>(QStringLiteral("accept")) : nullptr))
            return false;
        QObject* input = view->findChild<QObject*>(QStringLiteral("purchaseDateInput"));
        return waitFor([&] { return input->property("confirmed").toBool(); }, 20000);
    }

    // The register button of the list view opens the registration view.
    bool openRegistration()
    {
        if (!waitFor([&] { return registerButton()->property("active").toBool(); }, 20000)
            || !press(registerButton()))
            return false;
        return waitFor([&] { return page()->property("view").toString() == QLatin1String("registerPage"); },
                       20000);
    }

    bool waitForSignal(const QString& name, int count = 1)
    {
        return waitFor([&] { return equipmentSignals.count(name) >= count; }, 20000);
    }

    OrvBtRig bluetooth;
    AccountRig account;
    PagesProgram program;
    // The account's equipment signals in order.
    QStringList equipmentSignals;
    QQmlEngine engine;
    QQmlComponent component{&engine};
    std::unique_ptr<QQuickWindow> window;
};

class TestEquipmentOrvBt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void registerTheConnectedUnit();
    void gearboxForTheRegisteredUnit();

private:
    CloudServer& server() { return standIn.server(); }
    // Signs the road's account in and fetches the register; then connects the unit.
    void signInAndConnect(RegisterRoad& road);

    CloudStandIn standIn;
    std::unique_ptr<MemoryCredentialStore> store;
};

void TestEquipmentOrvBt::initTestCase()
{
    QCoreApplication::setOrganizationName(organizationName());
    QCoreApplication::setApplicationName(applicationName());
    qRegisterMetaType<QBluetoothDeviceInfo>();
    registerCloudTypes();
    registerValueTypes();
    registerQmlTypes();
    QString error;
    QVERIFY2(standIn.start(&error), qPrintable(error));
    QCOMPARE(QLocale::system().name(), QStringLiteral("pl_PL"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestEquipmentOrvBt::init()
{
    standIn.reset();
    resetAccounts(server());
    server().service().equipment().clear();
    QSettings(organizationName(), applicationName()).clear();
    QVERIFY(standIn.installStationConfiguration().isValid());
    store = std::make_unique<MemoryCredentialStore>();
}

void TestEquipmentOrvBt::cleanup()
{
    store.reset();
    CloudConfiguration::install(CloudConfiguration());
}

void TestEquipmentOrvBt::signInAndConnect(RegisterRoad& road)
{
    QVERIFY(road.window);
    UserAccount& account = road.account.account();
    account.loginRequest(QStringLiteral("tester@example.com"), QStringLiteral("pw12345"),
                         QStringLiteral("L"));
    QVERIFY(road.account.waitForEvent(QStringLiteral("loginSuccess")));
    account.requestEcosystemData();
    QVERIFY(road.waitForSignal(QStringLiteral("ecosystemItemsListChanged")));
    // Before the unit: the button is disabled and the statement box shown.
    QVERIFY(!road.registerButton()->property("active").toBool());
    QVERIFY(road.item(QStringLiteral("ecosystem_list_etuRequiredStatement"))->isVisible());
    QVERIFY(road.bluetooth.connectUnit());
}

// The connected unit enables the register button; the registration view takes its serial
// number as read over Bluetooth and the register's type of the Orvik Bluetooth unit; the
// registration goes out with the country and the picked day, the refreshed register holds the
// unit, and the unit's disconnection disables the button again.
void TestEquipmentOrvBt::registerTheConnectedUnit()
{
    RegisterRoad road(*store);
    signInAndConnect(road);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(waitFor([&] { return road.registerButton()->property("active").toBool(); }, 20000));
    QVERIFY(!road.item(QStringLiteral("ecosystem_list_etuRequiredStatement"))->isVisible());

    QVERIFY(road.openRegistration());
    QObject* view = road.registerView();
    QCOMPARE(view->property("registerType").toString(), QStringLiteral("etu"));
    QCOMPARE(view->property("serialNumber").toString(), QString::fromLatin1(OrvBtRig::serial));
    QCOMPARE(view->property("deviceType").toInt(), 4);
    QQuickItem* serial = road.item(QStringLiteral("ecosystem_register_serialNumber"));
    QCOMPARE(serial->property("text").toString(), QString::fromLatin1(OrvBtRig::serial));
    QVERIFY(serial->property("readOnly").toBool());
    // Without a confirmed date the button does not act.
    QVERIFY(!road.confirmButton()->property("active").toBool());
    QVERIFY(road.press(road.confirmButton()));
    QCOMPARE(road.account.count(QStringLiteral("request REPLICA_REGISTRATION")), 0);

    const QDate today = QDate::currentDate();
    const QDate day(today.year(), today.month(), 1);
    QVERIFY(road.pickDate(day));
    QVERIFY(road.confirmButton()->property("active").toBool());
    QVERIFY(road.press(road.confirmButton()));
    QVERIFY(road.waitForSignal(QStringLiteral("registerEcosystemItemSuccess")));
    QVERIFY(waitFor([&] { return road.page()->property("view").toString() == QLatin1String("mainPage"); },
                    20000));

    const auto registrations = server().log().requests(QStringLiteral("REPLICA_REGISTRATION"));
    QCOMPARE(registrations.size(), 1);
    const QList<QPair<QString, QString>>& form = registrations.first().form;
    QCOMPARE(form.size(), 5);
    QCOMPARE(form[1], qMakePair(QStringLiteral("velda_country"), QStringLiteral("PL")));
    QCOMPARE(form[2], qMakePair(QStringLiteral("replica_dsn"), QString::fromLatin1(OrvBtRig::serial)));
    QCOMPARE(form[3], qMakePair(QStringLiteral("replica_date_of_purchase"), day.toString(Qt::ISODate)));
    QCOMPARE(form[4], qMakePair(QStringLiteral("replica_dt"), QStringLiteral("4")));

    // The refreshed register holds the unit under its own name.
    QVERIFY(waitFor([&] { return road.account.account().ecosystemItemsList().size() == 1; }, 20000));
    QCOMPARE(rowTexts(road.account.account()),
             QStringList{QStringLiteral("ORVIK II|") + OrvBtRig::serial + QStringLiteral("||")});
    QCOMPARE(road.account.account().getEcosystemItemType(QString::fromLatin1(OrvBtRig::serial)),
             QStringLiteral("etu"));
    QCOMPARE(road.equipmentSignals,
             QStringList({"ecosystemItemsListChanged", "registerEcosystemItemSuccess",
                          "ecosystemItemsListChanged"}));
    QVERIFY(road.program.bars.isEmpty());

    road.bluetooth.list->disconnectDevice(QStringLiteral("orvbt"));
    QVERIFY(waitFor([&] { return !road.registerButton()->property("active").toBool(); }, 20000));
    QVERIFY(road.item(QStringLiteral("ecosystem_list_etuRequiredStatement"))->isVisible());
    QVERIFY(!road.bluetooth.orvbt().isConnected());
}

// A unit the register holds already gets a gearbox: the view turns to the gearbox, takes an
// editable serial number and sends it in upper case with the unit's serial number.
void TestEquipmentOrvBt::gearboxForTheRegisteredUnit()
{
    CloudReplica unit;
    unit.id = 31;
    unit.serialNumber = QString::fromLatin1(OrvBtRig::serial);
    unit.deviceType = 4;
    unit.purchase = QStringLiteral("2024-02-01 00:00:00");
    unit.warranty = QStringLiteral("2026-02-01 00:00:00");
    server().service().equipment() = {unit};
    RegisterRoad road(*store);
    signInAndConnect(road);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(road.account.account().ecosystemItemsList().size(), 1);

    QVERIFY(road.openRegistration());
    QObject* view = road.registerView();
    QCOMPARE(view->property("registerType").toString(), QStringLiteral("gearbox"));
    QCOMPARE(view->property("serialNumber").toString(), QString::fromLatin1(OrvBtRig::serial));
    QCOMPARE(view->property("deviceType").toInt(), -1);
    QQuickItem* serial = road.item(QStringLiteral("ecosystem_register_serialNumber"));
    QCOMPARE(serial->property("text").toString(), QString());
    QVERIFY(!serial->property("readOnly").toBool());
    // Five characters do not make a serial number.
    serial->setProperty("text", QStringLiteral("gbx77"));
    const QDate day = QDate::currentDate().addMonths(-1);
    QVERIFY(road.pickDate(QDate(day.year(), day.month(), 1)));
    QVERIFY(!road.confirmButton()->property("active").toBool());
    QVERIFY(road.press(road.confirmButton()));
    QCOMPARE(road.account.count(QStringLiteral("request GEARBOX_REGISTRATION")), 0);
    serial->setProperty("text", QStringLiteral("gbx777"));
    QCOMPARE(road.item(QStringLiteral("serialCounter"))->property("text").toString(),
             QStringLiteral("6/6"));

    QVERIFY(road.confirmButton()->property("active").toBool());
    QVERIFY(road.press(road.confirmButton()));
    QVERIFY(road.waitForSignal(QStringLiteral("registerEcosystemItemSuccess")));
    const auto registrations = server().log().requests(QStringLiteral("GEARBOX_REGISTRATION"));
    QCOMPARE(registrations.size(), 1);
    QCOMPARE(registrations.first().form,
             (QList<QPair<QString, QString>>{
                 {QStringLiteral("replica_dsn"), QString::fromLatin1(OrvBtRig::serial)},
                 {QStringLiteral("gearbox_dsn"), QStringLiteral("GBX777")},
                 {QStringLiteral("gearbox_date_of_purchase"),
                  QDate(day.year(), day.month(), 1).toString(Qt::ISODate)}}));
    QVERIFY(waitFor([&] {
        const QStringList rows = rowTexts(road.account.account());
        return rows.size() == 1 && rows.first().endsWith(QLatin1String("|GBX777"));
    }, 20000));
    QCOMPARE(rowTexts(road.account.account()).first(),
             QStringLiteral("ORVIK II|") + OrvBtRig::serial + QStringLiteral("|ILMO Gearbox|GBX777"));
}

VELDA_GUI_TEST_MAIN(TestEquipmentOrvBt)
#include "tst_equipmentorvbt.moc"
