/*
 * Drives a real UserAccount against a local cloud server and checks how it fetches, reads, looks
 * up, registers, re-dates and removes equipment. Every test builds an AccountRig on the fresh
 * credential store and calls signInWithRegister, which signs in, connects the recorder and loads
 * the two-unit register set up by init. The test then scripts the server's next answers, calls the
 * account, and waits on the shared log "seen" or on the reply counts. What it compares is the
 * exact order of requests and signals, the forms the server received, and the resulting records
 * and row texts. Because "seen" is compared as a whole, it must be empty before the step under
 * test.
 */
#include "accountrig.h"
#include "applicationidentity.h"
#include "ecosystemlistitem.h"
#include "guitestmain.h"
#include "waitfor.h"

#include <QPointer>
#include <QSettings>
#include <QSysInfo>

// The equipment register of a signed-in user account, through the real queue and transport
// against the cloud stand-in's register. The time zone (Europe/Warsaw) and the system locale
// (Poland, for the country code) are pinned by the test's environment, the default locale to
// American English here, so that dates read and print as known texts.
class TestEquipment : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once, and init and cleanup around every test function and every
    // data row, so rows of one table do not see each other's register or log.
    void initTestCase();
    void init();
    void cleanup();
    void registerAnswerAsRecordsAndRows();
    void lookups_data();
    void lookups();
    void registrationForms();
    void registrationChain();
    void registrationFailures_data();
    void registrationFailures();
    void purchaseDateChange();
    void refusedPurchaseDateChange();
    void removals_data();
    void removals();
    void unusableAnswers_data();
    void unusableAnswers();
    void oldRowsLiveUntilTheChangeIsHeard();
    void signOutEmptiesTheRegister();

private:
    using Form = QList<QPair<QString, QString>>;
    CloudServer& server() { return standIn.server(); }
    // Signs a new rig in and fetches the stand-in's register; false when either fails.
    bool signInWithRegister(AccountRig& rig);
    // Waits until no request is left without its reply. Tests call it after the expected signal,
    // so that a surplus request or signal would show up in the comparison of the log.
    bool settled(AccountRig& rig);
    // Waits until the account got count answers of kind in all.
    static bool answered(AccountRig& rig, Post::Request kind, int count);
    // Requests (with their tags) and equipment signals of the account, in order.
    void record(AccountRig& rig);
    // The machine's identifier as text, in the form in which registrations are expected to send
    // it.
    static QString machineId();

    // One server serves the whole run. It is started in initTestCase and reset in init.
    CloudStandIn standIn;
    // Made anew for every data row. The rigs are locals of the test functions, so they are gone
    // before cleanup drops the store.
    std::unique_ptr<MemoryCredentialStore> store;
    // The log that record fills in order of arrival. Entries are "KIND tag" for a request and the
    // signal's name for a signal, with the code after a failure.
    QStringList seen;
};

namespace {

// A register answer with the cases the reading must tell apart.
const QByteArray handmadeRegister = R"({"equipment": [
  {"device_id": 11, "device_serial_number": "ABC123", "device_type": 1,
   "device_theoretical_purchase": "2024-03-05 10:00:00", "device_warranty": "2026-03-05 10:00:00",
   "gearbox": {"gearbox_id": 51, "gearbox_serial_number": "GBX001",
               "gearbox_theoretical_purchase": null}},
  {"device_id": 12, "device_serial_number": "DEF456", "device_type": 8,
   "device_theoretical_purchase": null,
   "gearbox": {"gearbox_id": 52, "gearbox_serial_number": "GBX002"}},
  {"device_id": 13.5, "device_serial_number": "GHI789", "device_type": 5,
   "device_theoretical_purchase": "5 March 2024", "device_warranty": null, "gearbox": null},
  {"device_id": 14, "device_serial_number": "JKL012", "device_type": 4,
   "device_theoretical_purchase": "2024-01-01 00:30:00", "device_warranty": "2026-01-01 00:30:00"},
  [1, 2, 3]
]})";

// Builds a register entry from an ISO date. The warranty ends two years after the purchase, so
// 2024-01-10 gives 2026-01-10, and the tests' expected warranty dates rest on that. Without a
// gearbox id the entry describes a unit alone.
CloudReplica replica(int id, const QString& serial, int type, const QString& purchase,
                     int gearboxId = 0, const QString& gearboxSerial = QString())
{
    CloudReplica entry;
    entry.id = id;
    entry.serialNumber = serial;
    entry.deviceType = type;
    entry.purchase = purchase + QStringLiteral(" 00:00:00");
    entry.warranty = QDate::fromString(purchase, Qt::ISODate).addYears(2).toString(Qt::ISODate)
                     + QStringLiteral(" 00:00:00");
    entry.gearboxId = gearboxId;
    entry.gearboxSerialNumber = gearboxSerial;
    // A gearbox is given the same purchase date as its unit. Without one the field keeps its
    // default.
    if (gearboxId != 0)
        entry.gearboxPurchase = entry.purchase;
    return entry;
}

// Seconds since the epoch for a wall clock time in the pinned zone, since a QDateTime built
// without a time spec is local time. The cast gives the unsigned type of the record's time fields,
// which QCOMPARE needs to be the same on both sides.
quint32 localSeconds(int year, int month, int day, int hour, int minute)
{
    return static_cast<quint32>(
        QDateTime(QDate(year, month, day), QTime(hour, minute)).toSecsSinceEpoch());
}

} // namespace

void TestEquipment::initTestCase()
{
    // The same two names open the QSettings that init clears.
    QCoreApplication::setOrganizationName(organizationName());
    QCoreApplication::setApplicationName(applicationName());
    registerCloudTypes();
    QString error;
    QVERIFY2(standIn.start(&error), qPrintable(error));
    // These two checks stop the run at once when the environment is not pinned, rather than
    // letting date and country comparisons fail later for no visible reason.
    QCOMPARE(QLocale::system().name(), QStringLiteral("pl_PL"));
    QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Warsaw"));
    // Changes the default locale and leaves QLocale::system() alone, so month names print in
    // English while the country code still comes from pl_PL.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestEquipment::init()
{
    // Tests count logged requests from zero and script their own answers, so nothing may carry
    // over from the previous row.
    standIn.reset();
    resetAccounts(server());
    // The starting register has unit 21 with gearbox 61 and unit 22 without a gearbox. Device
    // types 2 and 9 show as "ORVIK V3" and "PELVAR V3" in the row texts. The ids come back in the
    // removal forms.
    server().service().equipment() = {
        replica(21, QStringLiteral("ORV001"), 2, QStringLiteral("2024-01-10"), 61,
                QStringLiteral("GBX100")),
        replica(22, QStringLiteral("PEL002"), 9, QStringLiteral("2023-06-01"))};
    QSettings(organizationName(), applicationName()).clear();
    QVERIFY(standIn.installStationConfiguration().isValid());
    store = std::make_unique<MemoryCredentialStore>();
    seen.clear();
}

void TestEquipment::cleanup()
{
    store.reset();
    // Installing an empty configuration undoes the one that init installed.
    CloudConfiguration::install(CloudConfiguration());
}

QString TestEquipment::machineId()
{
    QByteArray id = QSysInfo::machineUniqueId();
    // The identifier is raw bytes and may carry a terminating zero. The text ends at the first
    // one, otherwise the comparison with the form value would include it.
    if (id.indexOf('\0') >= 0)
        id.truncate(id.indexOf('\0'));
    return QString::fromUtf8(id);
}

// Connects the account's signals to the log. A second call for the same rig would log everything
// twice, so signInWithRegister is the one caller. The connections end with the rig's account.
void TestEquipment::record(AccountRig& rig)
{
    UserAccount* account = &rig.account();
    connect(account, &UserAccount::networkCommunicationRequest, this, [this](const Post& post) {
        // Request kinds numbered below ECOSYSTEM_DATA are left out of the log. The number after
        // the kind is the operation tag that travels with the request: here 0 is a plain request,
        // 5 belongs to a purchase date change and 6 to a removal.
        if (post.request >= Post::ECOSYSTEM_DATA)
            seen << QStringLiteral("%1 %2").arg(kindName(post.request)).arg(post.networkOperation);
    });
    connect(account, &UserAccount::registerEcosystemItemSuccess, this,
            [this] { seen << "registerEcosystemItemSuccess"; });
    connect(account, &UserAccount::registerEcosystemItemFailure, this,
            [this](short code) { seen << QStringLiteral("registerEcosystemItemFailure %1").arg(code); });
    connect(account, &UserAccount::ecosystemUnexpectedError, this,
            [this] { seen << "ecosystemUnexpectedError"; });
    connect(account, &UserAccount::unregisterEcosystemEquipmentFinished, this,
            [this] { seen << "unregisterEcosystemEquipmentFinished"; });
    connect(account, &UserAccount::updateEcosystemItemWarrantyDate, this,
            [this] { seen << "updateEcosystemItemWarrantyDate"; });
    connect(account, &UserAccount::ecosystemItemsListChanged, this,
            [this] { seen << "ecosystemItemsListChanged"; });
}

// Compares the replies with the "send " events, less the requests for a new login, which are not
// counted as owing a reply. With 4 sends and 1 such request, 3 replies settle the rig. If nothing
// was sent since the last reply, the condition already holds.
bool TestEquipment::settled(AccountRig& rig)
{
    return waitFor([&] {
        return rig.link().replies.size()
               == rig.link().events.filter(QStringLiteral("send ")).size() - rig.link().reloginRequests;
    }, 20000);
}

// For answers that may raise no signal to wait for. The count runs from the rig's creation and so
// includes the fetch in signInWithRegister: a test's own first ECOSYSTEM_DATA answer is number 2.
bool TestEquipment::answered(AccountRig& rig, Post::Request kind, int count)
{
    return waitFor([&] {
        int seenAnswers = 0;
        for (const CloudLink::Reply& reply : rig.link().replies)
            seenAnswers += reply.request == kind ? 1 : 0;
        return seenAnswers >= count;
    }, 30000);
}

bool TestEquipment::signInWithRegister(AccountRig& rig)
{
    rig.account().loginRequest(QStringLiteral("tester@example.com"), QStringLiteral("pw12345"),
                               QStringLiteral("L"));
    if (!rig.waitForEvent(QStringLiteral("loginSuccess")))
        return false;
    // Recording has to start before the fetch, because the wait below looks for the list signal in
    // the log.
    record(rig);
    rig.account().requestEcosystemData();
    const bool fetched = waitFor([this] { return seen.contains("ecosystemItemsListChanged"); }, 20000);
    // The sign-in's own fetch is dropped from the log, so a test's comparison begins with its own
    // first request.
    seen.clear();
    return fetched && settled(rig);
}

void TestEquipment::registerAnswerAsRecordsAndRows()
{
    AccountRig rig(*store);
    QVERIFY(signInWithRegister(rig));
    server().script().answer(QStringLiteral("ECOSYSTEM_DATA"), 200, handmadeRegister);
    rig.account().requestEcosystemData();
    QVERIFY(waitFor([this] { return seen.contains("ecosystemItemsListChanged"); }, 20000));
    QCOMPARE(seen, QStringList({"ECOSYSTEM_DATA 0", "ecosystemItemsListChanged"}));
    const QList<EcosystemEquipment>& records = rig.account().equipment();
    // All five elements give a record, the malformed ones too, so the indexes below match the
    // positions in the JSON text.
    QCOMPARE(records.size(), 5);
    QCOMPARE(records[0].deviceId, 11);
    QCOMPARE(records[0].purchaseTime, localSeconds(2024, 3, 5, 10, 0));
    QCOMPARE(records[0].warrantyTime, localSeconds(2026, 3, 5, 10, 0));
    QVERIFY(records[0].gearboxPresent);
    QCOMPARE(records[0].gearboxId, 51);
    QCOMPARE(records[0].gearboxPurchase, 0);
    // A gearbox without all three keys is no gearbox; null keeps 0, a missing key is unreadable.
    QVERIFY(!records[1].gearboxPresent);
    QCOMPARE(records[1].gearboxSerialNumber, QString());
    QCOMPARE(records[1].purchaseTime, 0U);
    QCOMPARE(records[1].warrantyTime, EcosystemEquipment::unreadableTime);
    // A fractional number is no integer; a text in another format does not read.
    QCOMPARE(records[2].deviceId, 0);
    QCOMPARE(records[2].purchaseTime, EcosystemEquipment::unreadableTime);
    QCOMPARE(records[2].warrantyTime, 0U);
    QCOMPARE(records[3].purchaseTime, localSeconds(2024, 1, 1, 0, 30));
    // An element that is no object is a reset record.
    QCOMPARE(records[4].serialNumber, QString());
    QCOMPARE(records[4].deviceType, 0);
    // A row reads unit name, unit serial, gearbox name, gearbox serial. Type 5 has no name here,
    // so its first field is empty. DEF456 shows no gearbox because its gearbox object lacks the
    // purchase key, and the element that is an array gives a row of empty fields.
    QCOMPARE(rowTexts(rig.account()),
             QStringList({"ORVIK V2|ABC123|ILMO Gearbox|GBX001", "PELVAR V2|DEF456||",
                          "|GHI789||", "ORVIK II|JKL012||", "|||"}));
}

void TestEquipment::lookups_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("property"); // "" asks for the item type, "stand-in" too after a fresh register
    QTest::addColumn<QString>("expected");
    // The item type has three answers: "etu" for a unit's serial number, "gearbox" for a
    // gearbox's, and "unknown" for neither.
    QTest::newRow("unit") << "ABC123" << "" << "etu";
    QTest::newRow("gearbox") << "GBX001" << "" << "gearbox";
    QTest::newRow("unknown") << "ZZZ999" << "" << "unknown";
    // The element that is no object gives a unit with an empty serial number, found first.
    QTest::newRow("empty serial") << "" << "" << "etu";
    // In the stand-in's register, a unit without gearbox holds an empty gearbox serial number.
    QTest::newRow("empty serial, no empty unit") << "" << "stand-in" << "gearbox";
    QTest::newRow("warranty") << "ABC123" << "device_warranty" << "05 March 2026";
    QTest::newRow("purchase") << "ABC123" << "device_theoretical_purchase" << "05 March 2024";
    // Half past midnight local time is still the day before in UTC.
    QTest::newRow("purchase just after midnight") << "JKL012" << "device_theoretical_purchase"
                                                  << "01 January 2024";
    // The mark for an unreadable time is printed like any other time and not as an empty text. An
    // unsigned 32-bit count of seconds ends at 4294967295, which falls on 7 February 2106.
    QTest::newRow("missing warranty") << "DEF456" << "device_warranty" << "07 February 2106";
    // A null time is kept as 0 and prints as the epoch's day, 1970-01-01 01:00 in the pinned zone.
    QTest::newRow("null purchase") << "DEF456" << "device_theoretical_purchase" << "01 January 1970";
    QTest::newRow("unit has no assignment") << "ABC123" << "assigned_to" << "";
    // The text is the name and the serial number of the unit that holds the gearbox, joined by a
    // space.
    QTest::newRow("assigned to") << "GBX001" << "assigned_to" << "ORVIK V2 ABC123";
    QTest::newRow("gearbox has no warranty") << "GBX001" << "device_warranty" << "";
    QTest::newRow("other property") << "ABC123" << "device_id" << "";
    QTest::newRow("unknown serial") << "ZZZ999" << "device_warranty" << "";
}

void TestEquipment::lookups()
{
    QFETCH(QString, serial);
    QFETCH(QString, property);
    QFETCH(QString, expected);
    AccountRig rig(*store);
    QVERIFY(signInWithRegister(rig));
    server().script().answer(QStringLiteral("ECOSYSTEM_DATA"), 200, handmadeRegister);
    rig.account().requestEcosystemData();
    QVERIFY(waitFor([this] { return seen.contains("ecosystemItemsListChanged"); }, 20000));
    if (property == QLatin1String("stand-in")) {
        rig.account().requestEcosystemData();
        // The log already holds a list signal from the handmade register, so waiting for that
        // signal would end at once. The third answer counts the sign-in's fetch, the handmade one
        // and this one.
        QVERIFY(answered(rig, Post::ECOSYSTEM_DATA, 3));
        QCOMPARE(rig.account().equipment().size(), 2);
        QCOMPARE(rig.account().getEcosystemItemType(serial), expected);
    } else if (property.isEmpty())
        QCOMPARE(rig.account().getEcosystemItemType(serial), expected);
    else
        QCOMPARE(rig.account().getEcosystemItemPropertyString(serial, property), expected);
}

// Sends three requests without waiting between them and checks that they go out in call order,
// each with the exact fields and field order of its form.
void TestEquipment::registrationForms()
{
    AccountRig rig(*store);
    QVERIFY(signInWithRegister(rig));
    UserAccount& account = rig.account();
    // A leap day, to show that the date reaches the form unchanged.
    account.requestEtuRegistration(QStringLiteral("NEW777"), 3,
                                   QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    // One minute before midnight local time. The form must still say 2024-01-02.
    account.requestGearboxRegistration(QStringLiteral("ORV001"), QStringLiteral("GBX900"),
                                       QDateTime(QDate(2024, 1, 2), QTime(23, 59)));
    // A date change is sent as another REPLICA_REGISTRATION, told apart by tag 5. The caller
    // passes no device type. It is taken from the register's record, hence the "9" in the second
    // form.
    account.requestEtuPurchaseDateUpdate(QStringLiteral("PEL002"),
                                         QDateTime(QDate(2023, 7, 15), QTime(0, 0)));
    // A serial number the register does not hold sends nothing.
    account.requestEtuPurchaseDateUpdate(QStringLiteral("ZZZ999"),
                                         QDateTime(QDate(2023, 7, 15), QTime(0, 0)));
    // This signal belongs to the last of the three operations, and settled then waits for whatever
    // is still under way.
    QVERIFY(waitFor([this] { return seen.contains("updateEcosystemItemWarrantyDate"); }, 20000));
    QVERIFY(settled(rig));
    QCOMPARE(seen.filter(QStringLiteral("REGISTRATION")),
             QStringList({"REPLICA_REGISTRATION 0", "GEARBOX_REGISTRATION 0",
                          "REPLICA_REGISTRATION 5"}));
    const auto registrations = server().log().requests(QStringLiteral("REPLICA_REGISTRATION"));
    QCOMPARE(registrations.size(), 2);
    // The country comes from the system locale, not from the American default. The gearbox form
    // below carries neither machine nor country, but names the unit it belongs to.
    QCOMPARE(registrations[0].form,
             (Form{{"velda_uuid", machineId()}, {"velda_country", "PL"}, {"replica_dsn", "NEW777"},
                   {"replica_date_of_purchase", "2024-02-29"}, {"replica_dt", "3"}}));
    QCOMPARE(registrations[1].form,
             (Form{{"velda_uuid", machineId()}, {"velda_country", "PL"}, {"replica_dsn", "PEL002"},
                   {"replica_date_of_purchase", "2023-07-15"}, {"replica_dt", "9"}}));
    QCOMPARE(server().log().requests(QStringLiteral("GEARBOX_REGISTRATION")).first().form,
             (Form{{"replica_dsn", "ORV001"}, {"gearbox_dsn", "GBX900"},
                   {"gearbox_date_of_purchase", "2024-01-02"}}));
}

// Registers a unit and then a gearbox for it. Each success leads to a fetch of the register, and
// the fetch is requested before the success signal is raised. A listener to that signal therefore
// cannot count on the new item being listed yet; the list signal marks that.
void TestEquipment::registrationChain()
{
    AccountRig rig(*store);
    QVERIFY(signInWithRegister(rig));
    rig.account().requestEtuRegistration(QStringLiteral("NEW777"), 1,
                                         QDateTime(QDate(2024, 5, 1), QTime(12, 0)));
    QVERIFY(waitFor([this] { return seen.contains("ecosystemItemsListChanged"); }, 20000));
    QCOMPARE(seen, QStringList({"REPLICA_REGISTRATION 0", "ECOSYSTEM_DATA 0",
                                "registerEcosystemItemSuccess", "ecosystemItemsListChanged"}));
    QCOMPARE(rig.account().getEcosystemItemType(QStringLiteral("NEW777")), QStringLiteral("etu"));
    QCOMPARE(rig.account().getEcosystemItemPropertyString(QStringLiteral("NEW777"),
                                                          QStringLiteral("device_warranty")),
             QStringLiteral("01 May 2026"));
    // Without this the next wait would find the list signal of the first registration and return
    // too early.
    seen.clear();
    rig.account().requestGearboxRegistration(QStringLiteral("NEW777"), QStringLiteral("GBX777"),
                                             QDateTime(QDate(2024, 5, 2), QTime(12, 0)));
    QVERIFY(waitFor([this] { return seen.contains("ecosystemItemsListChanged"); }, 20000));
    QCOMPARE(seen, QStringList({"GEARBOX_REGISTRATION 0", "ECOSYSTEM_DATA 0",
                                "registerEcosystemItemSuccess", "ecosystemItemsListChanged"}));
    QVERIFY(rowTexts(rig.account()).contains("ORVIK V2|NEW777|ILMO Gearbox|GBX777"));
}

void TestEquipment::registrationFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("mode"); // a failure mode, or "" for an answer with status
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("expected");
    for (const char* kind : {"REPLICA_REGISTRATION", "GEARBOX_REGISTRATION"}) {
        // Status 200 is in the list on purpose: with the refusal body of the test it is still a
        // failure, reported with code 200. The other statuses are likewise passed on as they are.
        for (int status : {405, 406, 409, 500, 200})
            QTest::addRow("%s %d", kind, status) << kind << "" << status << status;
        // When the connection ends before a status line there is no status to pass on, and the
        // failure signal carries -1.
        QTest::addRow("%s no answer", kind) << kind << "cut_before_status" << 0 << -1;
    }
}

void TestEquipment::registrationFailures()
{
    QFETCH(QString, kind);
    QFETCH(QString, mode);
    QFETCH(int, status);
    QFETCH(int, expected);
    AccountRig rig(*store);
    QVERIFY(signInWithRegister(rig));
    if (mode.isEmpty()) {
        server().script().answer(kind, status, "{\"error\":\"refused\"}");
    } else {
        bool known = false;
        server().script().fail(kind, cloudFailureModeFromName(mode, &known), 1, -1);
        // Catches a misspelt mode name in the data table, which would otherwise test some other
        // failure.
        QVERIFY(known);
    }
    const QStringList rowsBefore = rowTexts(rig.account());
    const QDateTime date(QDate(2024, 5, 1), QTime(12, 0));
    // The gearbox goes to PEL002, the unit that has none in the starting register.
    if (kind == QLatin1String("REPLICA_REGISTRATION"))
        rig.account().requestEtuRegistration(QStringLiteral("NEW777"), 1, date);
    else
        rig.account().requestGearboxRegistration(QStringLiteral("PEL002"), QStringLiteral("GBX777"),
                                                 date);
    const QString failure = QStringLiteral("registerEcosystemItemFailure %1").arg(expected);
    QVERIFY(waitFor([&] { return seen.contains(failure); }, 30000));
    QVERIFY(settled(rig));
    // A failed registration ends with its signal. No fetch follows it, and the rows stay as they
    // were.
    QCOMPARE(seen, QStringList({kind + QStringLiteral(" 0"), failure}));
    QCOMPARE(rowTexts(rig.account()), rowsBefore);
}

void TestEquipment::purchaseDateChange()
{
    AccountRig rig(*store);
    QVERIFY(signInWithRegister(rig));
    const QStringList rowsBefore = rowTexts(rig.account());
    // The server's new warranty is two years after the new purchase date, so 2024-08-20 must read
    // back as 20 August 2026.
    rig.account().requestEtuPurchaseDateUpdate(QStringLiteral("ORV001"),
                                               QDateTime(QDate(2024, 8, 20), QTime(0, 0)));
    QVERIFY(waitFor([this] { return seen.contains("updateEcosystemItemWarrantyDate"); }, 20000));
    QVERIFY(settled(rig));
    // The refresh answer updates the records without a rebuild of the rows.
    QCOMPARE(seen, QStringList({"REPLICA_REGISTRATION 5", "ECOSYSTEM_DATA 5",
                                "updateEcosystemItemWarrantyDate"}));
    QCOMPARE(rig.account().getEcosystemItemPropertyString(QStringLiteral("ORV001"),
                                                          QStringLiteral("device_warranty")),
             QStringLiteral("20 August 2026"));
    // The rows show names and serial numbers but no dates, so their texts have to be the same
    // after the change.
    QCOMPARE(rowTexts(rig.account()), rowsBefore);
}

// A refused date change is reported by the general error signal and not by
// registerEcosystemItemFailure, although the request kind is the same. No fetch follows, so the
// warranty still derives from the original purchase, 2024-01-10 plus two years.
void TestEquipment::refusedPurchaseDateChange()
{
    AccountRig rig(*store);
    QVERIFY(signInWithRegister(rig));
    server().script().answer(QStringLiteral("REPLICA_REGISTRATION"), 406, "{\"error\":\"refused\"}");
    rig.account().requestEtuPurchaseDateUpdate(QStringLiteral("ORV001"),
                                               QDateTime(QDate(2024, 8, 20), QTime(0, 0)));
    QVERIFY(waitFor([this] { return seen.contains("ecosystemUnexpectedError"); }, 20000));
    QVERIFY(settled(rig));
    QCOMPARE(seen, QStringList({"REPLICA_REGISTRATION 5", "ecosystemUnexpectedError"}));
    QCOMPARE(rig.account().getEcosystemItemPropertyString(QStringLiteral("ORV001"),
                                                          QStringLiteral("device_warranty")),
             QStringLiteral("10 January 2026"));
}

void TestEquipment::removals_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("refused"); // the n-th removal answered 500 (0: none)
    QTest::addColumn<QStringList>("forms");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("rows");
    // The gearbox has to go before the unit that holds it. The forms are compared in the order
    // sent.
    const QStringList unitWithGearbox{"remove_gearbox=61", "remove_replica=21"};
    // Of the two removals just the last carries tag 6, and its answer leads to the fetch with the
    // same tag. The answer to that fetch rebuilds the list and then reports the end.
    const QStringList chain{"ECOSYSTEM_ITEM_REMOVE 0", "ECOSYSTEM_ITEM_REMOVE 6", "ECOSYSTEM_DATA 6",
                            "ecosystemItemsListChanged", "unregisterEcosystemEquipmentFinished"};
    QTest::newRow("unit with gearbox") << "ORV001" << 0 << unitWithGearbox << chain
                                       << QStringList{"PELVAR V3|PEL002||"};
    QStringList gearboxRefused = chain;
    // Position 2 is after both removal requests and before the fetch: the second removal is
    // already announced when the first one's error is raised. A refusal does not stop the chain,
    // so the unit is removed all the same.
    gearboxRefused.insert(2, "ecosystemUnexpectedError");
    QTest::newRow("gearbox removal refused")
        << "ORV001" << 1 << unitWithGearbox << gearboxRefused << QStringList{"PELVAR V3|PEL002||"};
    QStringList unitRefused = chain;
    // Gives the same log as a refused gearbox removal. What tells the two apart is the rows: here
    // the gearbox is gone and the unit is still listed.
    unitRefused.insert(2, "ecosystemUnexpectedError");
    QTest::newRow("unit removal refused")
        << "ORV001" << 2 << unitWithGearbox << unitRefused
        << QStringList{"ORVIK V3|ORV001||", "PELVAR V3|PEL002||"};
    QTest::newRow("gearbox")
        << "GBX100" << 0 << QStringList{"remove_gearbox=61"}
        << QStringList{"ECOSYSTEM_ITEM_REMOVE 6", "ECOSYSTEM_DATA 6", "ecosystemItemsListChanged",
                       "unregisterEcosystemEquipmentFinished"}
        << QStringList{"ORVIK V3|ORV001||", "PELVAR V3|PEL002||"};
    QTest::newRow("unit alone")
        << "PEL002" << 0 << QStringList{"remove_replica=22"}
        << QStringList{"ECOSYSTEM_ITEM_REMOVE 6", "ECOSYSTEM_DATA 6", "ecosystemItemsListChanged",
                       "unregisterEcosystemEquipmentFinished"}
        << QStringList{"ORVIK V3|ORV001|ILMO Gearbox|GBX100"};
    // A serial number that the register does not hold sends no request and raises no signal, not
    // even the one for the end.
    QTest::newRow("unknown") << "ZZZ999" << 0 << QStringList() << QStringList()
                             << QStringList{"ORVIK V3|ORV001|ILMO Gearbox|GBX100", "PELVAR V3|PEL002||"};
}

void TestEquipment::removals()
{
    QFETCH(QString, serial);
    QFETCH(int, refused);
    QFETCH(QStringList, forms);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, rows);
    AccountRig rig(*store);
    QVERIFY(signInWithRegister(rig));
    // The last argument picks which removal is refused; the others get the server's normal answer.
    if (refused > 0)
        server().script().answer(QStringLiteral("ECOSYSTEM_ITEM_REMOVE"), 500, "{\"error\":\"no\"}",
                                 refused);
    rig.account().requestItemRemove(serial);
    // The unknown serial number has no signal to wait for, so settled alone covers that row.
    if (!expected.isEmpty())
        QVERIFY(waitFor([this] { return seen.contains("unregisterEcosystemEquipmentFinished"); },
                        20000));
    QVERIFY(settled(rig));
    QCOMPARE(seen, expected);
    QStringList sent;
    // Flattens the forms of all removals into one list. A field too many in any form would show as
    // an extra entry.
    for (const CloudRequestRecord& request : server().log().requests("ECOSYSTEM_ITEM_REMOVE"))
        for (const auto& [key, value] : request.form)
            sent << key + QLatin1Char('=') + value;
    QCOMPARE(sent, forms);
    QCOMPARE(rowTexts(rig.account()), rows);
}

void TestEquipment::unusableAnswers_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("rowsLeft");
    const QByteArray noJson = "<html>maintenance</html>";
    // Two outcomes are told apart below. A body that is not JSON empties the register and raises
    // the list signal. JSON without an "equipment" array leaves both units in place and raises
    // nothing, whatever the tag.
    QTest::newRow("no JSON") << 0 << noJson << QStringList{"ecosystemItemsListChanged"} << 0;
    QTest::newRow("no JSON after a removal")
        << 6 << noJson
        << QStringList{"ecosystemItemsListChanged", "unregisterEcosystemEquipmentFinished"} << 0;
    // After a date change the unreadable answer also raises the error signal, in place of
    // updateEcosystemItemWarrantyDate.
    QTest::newRow("no JSON after a date change")
        << 5 << noJson << QStringList{"ecosystemItemsListChanged", "ecosystemUnexpectedError"} << 0;
    const QByteArray objectNotArray = R"({"equipment": {"device_id": 1}})";
    for (int tag : {0, 5, 6})
        QTest::addRow("equipment no array, tag %d", tag)
            << tag << objectNotArray << QStringList() << 2;
    QTest::newRow("no equipment key") << 0 << QByteArray(R"({"status": "ok"})") << QStringList() << 2;
    QTest::newRow("an array") << 6 << QByteArray("[]") << QStringList() << 2;
}

void TestEquipment::unusableAnswers()
{
    QFETCH(int, tag);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, expected);
    QFETCH(int, rowsLeft);
    AccountRig rig(*store);
    QVERIFY(signInWithRegister(rig));
    server().script().answer(QStringLiteral("ECOSYSTEM_DATA"), 200, body);
    // Asks for the tagged fetch directly, without the removal or date change that would normally
    // lead to it, so that the log holds the effect of this one answer.
    rig.account().requestEcosystemData(static_cast<NetworkOperation::Type>(tag));
    // Counts answers because several rows expect no signal. Number 1 was the sign-in's fetch.
    QVERIFY(answered(rig, Post::ECOSYSTEM_DATA, 2));
    // The first entry is the request itself, so the comparison starts after it.
    QCOMPARE(seen.mid(1), expected);
    QCOMPARE(rig.account().ecosystemItemsList().size(), rowsLeft);
    QCOMPARE(rig.account().equipment().size(), rowsLeft);
}

// Replaced row objects have to outlive the list signal, since a bound view may still read them
// while it handles the change. They are deleted some time after, which the QPointers show by
// turning null.
void TestEquipment::oldRowsLiveUntilTheChangeIsHeard()
{
    AccountRig rig(*store);
    QVERIFY(signInWithRegister(rig));
    const QList<QObject*> before = rig.account().ecosystemItemsList();
    QCOMPARE(before.size(), 2);
    QList<QPointer<QObject>> old;
    for (QObject* row : before)
        old << row;
    bool aliveWhenHeard = false;
    QString oldTextWhenHeard;
    connect(&rig.account(), &UserAccount::ecosystemItemsListChanged, this, [&] {
        aliveWhenHeard = !old[0].isNull() && !old[1].isNull();
        // What a QML delegate still bound to the old row reads while the list is replaced.
        if (aliveWhenHeard)
            oldTextWhenHeard = old[0]->property("etuSerialNumber").toString();
    });
    rig.account().requestEcosystemData();
    QVERIFY(waitFor([this] { return seen.contains("ecosystemItemsListChanged"); }, 20000));
    QVERIFY(aliveWhenHeard);
    QCOMPARE(oldTextWhenHeard, QStringLiteral("ORV001"));
    // Compares addresses without reading the old object, which may already be deleted here.
    QVERIFY(!rig.account().ecosystemItemsList().contains(before[0]));
    // The wait gives the pending deletions time to happen. Rows that were never freed would fail
    // here.
    QVERIFY(waitFor([&] { return old[0].isNull() && old[1].isNull(); }, 2000));
}

void TestEquipment::signOutEmptiesTheRegister()
{
    AccountRig rig(*store);
    QVERIFY(signInWithRegister(rig));
    QCOMPARE(rig.account().ecosystemItemsList().size(), 2);
    rig.account().logoutRequest(false);
    // There is no wait after logoutRequest: the register is emptied and the signal raised before
    // the call returns.
    QCOMPARE(seen, QStringList({"ecosystemItemsListChanged"}));
    QVERIFY(rig.account().ecosystemItemsList().isEmpty());
    QVERIFY(rig.account().equipment().isEmpty());
    QCOMPARE(rig.account().getEcosystemItemType(QStringLiteral("ORV001")), QStringLiteral("unknown"));
    QCOMPARE(rig.account().getEcosystemItemPropertyString(QStringLiteral("ORV001"),
                                                          QStringLiteral("device_warranty")),
             QString());
    // The next user's register answer holds no "equipment" array: nothing of the last user's
    // comes back.
    seen.clear();
    server().script().answer(QStringLiteral("ECOSYSTEM_DATA"), 200, "{\"equipment\": null}");
    // The first sign-in's "loginSuccess" is still among the rig's events and would satisfy the
    // next wait at once.
    rig.events.clear();
    rig.account().loginRequest(QStringLiteral("next@example.com"), QStringLiteral("pw54321"),
                               QStringLiteral("L"));
    QVERIFY(rig.waitForEvent(QStringLiteral("loginSuccess")));
    rig.account().requestEcosystemData();
    // The second user signs in on the same rig, so the first user's fetch counts as answer 1. No
    // list signal is expected, hence the wait for the answer.
    QVERIFY(answered(rig, Post::ECOSYSTEM_DATA, 2));
    QCOMPARE(seen, QStringList({"ECOSYSTEM_DATA 0"}));
    QVERIFY(rig.account().ecosystemItemsList().isEmpty());
    QCOMPARE(rig.account().getEcosystemItemType(QStringLiteral("PEL002")), QStringLiteral("unknown"));
}

// Supplies the program's main function for this class. The moc output is included after it because
// a Q_OBJECT class declared in a source file needs its meta-object code in the same file.
VELDA_GUI_TEST_MAIN(TestEquipment)
#include "tst_equipment.moc"
