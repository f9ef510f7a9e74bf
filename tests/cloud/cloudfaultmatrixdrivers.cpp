// How each request of the matrix is sent, from the object that sends it in the program.

#include "cloudfaultmatrixcell.h"

#include "applicationidentity.h"
#include "blequeuemanager.h"
#include "cordexcontroller.h"
#include "cloudproducerdata.h"
#include "devicecloud.h"
#include "devicereport.h"
#include "feedback.h"
#include "oemdata.h"
#include "useraccount.h"
#include "wavletcontroller.h"
#include "waitfor.h"

#include <QDateTime>
#include <QSettings>

namespace CloudFaultMatrix {

namespace {

const QString unitSerial = QStringLiteral("OV3000000088");
const QString replicaSerial = QStringLiteral("OV3000000577");

// Each call makes a new object, yet QSettings objects with the same organization and application
// share their values, so what one driver step writes another can read. QSettings cannot be copied;
// returning it like this relies on C++17 constructing it directly in the caller.
QSettings accountSettings()
{
    return QSettings(organizationName(), applicationName());
}

// Gives signIn() the shape of a set-up step. Running it again is cheap, since signIn() returns at
// once when the account is logged in.
bool signedIn(MatrixCell& cell)
{
    return cell.signIn();
}

// The signals of the account answer that end a request, by their first word.
std::function<bool(MatrixCell&)> endedBy(const QStringList& starts)
{
    // The list is captured by value because the returned function outlives the call. It looks
    // through all of cell.events, so an event recorded before the send ends the request too,
    // unless the list was emptied in between.
    return [starts](MatrixCell& cell) {
        for (const QString& event : cell.events)
            for (const QString& start : starts)
                if (event.startsWith(start))
                    return true;
        return false;
    };
}

QByteArray producerLogo()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect width=\"8\" "
           "height=\"8\" fill=\"#44AF69\"/></svg>\n";
}

// With no set-up the cell is still signed out when the request goes out. The prefix "login"
// catches both loginSuccess and a text such as "loginFailed 0". No ended function is given, so the
// reply marks the end.
Driver signInDriver()
{
    Driver driver;
    driver.send = [](MatrixCell& cell) {
        cell.account().loginRequest(MatrixCell::email, MatrixCell::password, QStringLiteral("L"));
    };
    driver.watched = QStringList{"login", "logout", "unexpectedError"};
    return driver;
}

// A stored e-mail session, restored at start and signed in silently.
Driver silentSignInDriver()
{
    Driver driver;
    driver.before = [](MatrixCell& cell) {
        const QByteArray token =
            makeToken(cell.server().account().tokenPayload(QStringLiteral("L")), 9001);
        cell.secrets << QString::fromLatin1(token);
        QSettings settings = accountSettings();
        settings.setValue(QStringLiteral("Account/Online"), QStringLiteral("true"));
        settings.setValue(QStringLiteral("Account/Email"), MatrixCell::email);
        settings.setValue(QStringLiteral("Account/Origin"), QStringLiteral("L"));
        cell.store().insert(QStringLiteral("Account/Password"), MatrixCell::password);
        cell.store().insert(QStringLiteral("Account/Key"), QString::fromLatin1(token));
    };
    // The stored flag picks the way in on every send. A missing entry reads as an empty string,
    // which is not "true", so the sign-in by hand also covers settings that were wiped.
    driver.send = [](MatrixCell& cell) {
        // After a forced logout nothing is stored any more: the user signs in by hand.
        if (accountSettings().value(QStringLiteral("Account/Online")).toString() ==
            QLatin1String("true"))
            cell.account().storedLoginRequest();
        else
            cell.account().loginRequest(MatrixCell::email, MatrixCell::password,
                                        QStringLiteral("L"));
    };
    driver.watched = QStringList{"login", "logout", "unexpectedError"};
    return driver;
}

// A Google sign-in renewed silently from the stored refresh token.
Driver googleSignInDriver()
{
    Driver driver;
    // One lambda serves both steps: as before its result is dropped, as setUp its true means
    // success. The first run comes ahead of the building of the objects, so the token is there
    // when they start. While a token is stored, no second one is issued.
    const auto storeRefreshToken = [](MatrixCell& cell) {
        // Again after a logout removed it, so that no browser sign-in starts.
        if (cell.store().contains(QStringLiteral("Account/GRefreshKey")))
            return true;
        const QString refresh =
            cell.server().service().google().issueRefreshToken(MatrixCell::email);
        cell.secrets << refresh;
        cell.store().insert(QStringLiteral("Account/GRefreshKey"), refresh);
        return true;
    };
    driver.before = storeRefreshToken;
    driver.setUp = storeRefreshToken;
    driver.send = [](MatrixCell& cell) {
        cell.account().loginRequest(QString(), QString(), QStringLiteral("G"));
    };
    driver.watched = QStringList{"login", "logout", "unexpectedError", "setNickRequest"};
    return driver;
}

Driver registrationDriver()
{
    Driver driver;
    driver.send = [](MatrixCell& cell) {
        // A new address each time: the stand-in refuses one it knows.
        static int made = 0;
        // The counter is static, so it runs on across cells in the same process. The first send
        // registers newbie1 and the next newbie2, each with its own password, which is listed as a
        // secret before it is sent.
        const int number = ++made;
        const QString password = QStringLiteral("Reg-pw-%1x").arg(number);
        cell.secrets << password;
        cell.account().registrationRequest(QStringLiteral("new%1@example.org").arg(number),
                                           password, QStringLiteral("newbie%1").arg(number),
                                           QStringLiteral("New Pilot"), true, false);
    };
    driver.watched = QStringList{"registration", "unexpectedError"};
    return driver;
}

Driver nickCheckDriver()
{
    Driver driver;
    driver.send = [](MatrixCell& cell) {
        cell.account().checkNickRequest(QStringLiteral("L"), QStringLiteral("freshnick"));
    };
    driver.watched = QStringList{"registrationApproved", "nickOccupied", "unexpectedError"};
    // Using the watched list itself means that whichever outcome is recorded also ends the wait:
    // approved, occupied or an unexpected error.
    driver.ended = endedBy(driver.watched);
    return driver;
}

Driver resetDriver()
{
    Driver driver;
    driver.send = [](MatrixCell& cell) {
        cell.account().resetPasswordRequest(MatrixCell::email, false);
    };
    driver.watched = QStringList{"resetPassword", "unexpectedError"};
    // The prefix "resetPassword" covers success and failure alike, for example
    // "resetPasswordSuccess false true" and "resetPasswordFailed 5".
    driver.ended = endedBy(driver.watched);
    return driver;
}

Driver profileEditDriver()
{
    Driver driver;
    driver.setUp = signedIn;
    driver.send = [](MatrixCell& cell) {
        UserAccount& account = cell.account();
        // A new name each time, so that every edit has a change to send.
        static int edits = 0;
        // The nick and the two flags are passed back as the account holds them, so the name is
        // what differs: "Edited Name 1", then "Edited Name 2".
        account.editRequest(account.nick(), QStringLiteral("Edited Name %1").arg(++edits),
                            QString(), QString(), account.isStatsAgreement(),
                            account.isSerialNumberHidden());
    };
    driver.watched = QStringList{"edit", "login", "logout"};
    // "login" is watched but left out here, because the set-up's own loginSuccess could otherwise
    // end the wait before the edit was answered.
    driver.ended = endedBy({"edit", "logout"});
    return driver;
}

Driver unitCatalogueDriver()
{
    Driver driver;
    // The lock is set before the sign-in, so every request the sign-in leads to already meets the
    // same service data. The unit is in place by then too.
    driver.setUp = [](MatrixCell& cell) {
        // A unit the cloud keeps regionally locked.
        cell.server().service().regionalLock = 1;
        cell.plugUnit();
        return signedIn(cell);
    };
    driver.send = [](MatrixCell& cell) { cell.objects().deviceNetwork().onGetMosfetFirmwareInfo(); };
    // With the producer data of the catalogue for the pages to keep ("oem").
    driver.watched = QStringList{"list", "status", "wired", "oem"};
    return driver;
}

Driver cordexCatalogueDriver()
{
    Driver driver;
    driver.setUp = [](MatrixCell& cell) {
        cell.plugCordex();
        return signedIn(cell);
    };
    driver.send = [](MatrixCell& cell) { cell.objects().deviceNetwork().onGetCordexFirmwareInfo(); };
    driver.watched = QStringList{"list", "status", "wired"};
    return driver;
}

// The package a download put on the current unit, when there is one.
QStringList unitPackage(MatrixCell& cell)
{
    // There must be a current unit, so plugUnit() has to come first. An upload that is active but
    // has no blocks yet still counts, as "package 0"; an empty result means no download took hold.
    const FirmwareUpload& upload = cell.objects().devices().currentMosfet()->firmwareUpload;
    if (upload.active || !upload.blocks.isEmpty())
        return {QStringLiteral("package %1").arg(upload.blocks.size())};
    return {};
}

Driver unitDownloadDriver()
{
    Driver driver;
    driver.setUp = [](MatrixCell& cell) {
        const QByteArray image = DeviceCloud::image(24);
        QList<CloudFirmwareRelease>& catalogue = cell.server().service().firmware("unit");
        catalogue.clear();
        catalogue << DeviceCloud::release(QStringLiteral("3.6"), "Q3.6P", image);
        cell.plugUnit();
        return signedIn(cell);
    };
    driver.send = [](MatrixCell& cell) {
        cell.objects().deviceNetwork().onExecuteDeviceUpdate(QStringLiteral("mosfet"),
                                                             QStringLiteral("3.6"));
    };
    driver.watched = QStringList{"status", "wired"};
    driver.state = unitPackage;
    return driver;
}

Driver cordexReportDriver()
{
    Driver driver;
    driver.setUp = [](MatrixCell& cell) {
        cell.plugCordex();
        return signedIn(cell);
    };
    driver.send = [](MatrixCell& cell) { cell.objects().deviceNetwork().onSendCordexReport(); };
    driver.watched = QStringList{"status"};
    driver.state = [](MatrixCell& cell) {
        // plugCordex() sets the link to -1 on each set-up, so a "link" entry means that a number
        // was assigned since then.
        const int link = cell.objects().devices().cordex().linkId;
        return link == -1 ? QStringList() : QStringList{QStringLiteral("link %1").arg(link)};
    };
    return driver;
}

// The wired link's closing usage report, as its closing sequence hands it on.
Driver exitReportDriver()
{
    Driver driver;
    driver.setUp = [](MatrixCell& cell) {
        cell.plugUnit();
        return signedIn(cell);
    };
    driver.send = [](MatrixCell& cell) {
        // The report is built from the current unit and then gets the exit tag. Emitting it from
        // the wired object sends it along the connections the program made, instead of calling the
        // network object directly.
        Post report = buildDeviceReport(cell.objects().devices().currentMosfet(),
                                        DeviceReportType::Disconnection, QString());
        report.networkOperation = NetworkOperation::EXIT_REPORT;
        emit cell.objects().wired().sendNetworkCommunicationRequest(report);
    };
    driver.watched = QStringList{"exit"};
    // The event is the recorded finishExitApplicationRequest signal, so the wait is for the
    // program being told it may go on, not just for a reply.
    driver.ended = endedBy({"exit"});
    return driver;
}

Driver regionalLockDriver()
{
    Driver driver;
    driver.setUp = [](MatrixCell& cell) {
        cell.plugUnit();
        return signedIn(cell);
    };
    driver.send = [](MatrixCell& cell) {
        cell.objects().controller().mosfetController()->sendRegionalLockChangeRequest();
    };
    // Matches "lock true" and "lock false", so the outcome keeps whether the change passed.
    driver.watched = QStringList{"lock"};
    return driver;
}

Driver manualReportDriver()
{
    Driver driver;
    driver.setUp = [](MatrixCell& cell) {
        cell.plugUnit();
        return signedIn(cell);
    };
    driver.send = [](MatrixCell& cell) {
        cell.objects().controller().mosfetController()->sendUserReport(
            QStringLiteral("The trigger sticks after three shots."));
    };
    // Matches "report sendSuccess" as well as "report sendFailure 500"; the number behind the text
    // stays in the outcome.
    driver.watched = QStringList{"report"};
    return driver;
}

Driver producerDataDriver()
{
    Driver driver;
    driver.setUp = [](MatrixCell& cell) {
        // The id 7 here is the one the state function asks for below. With a different number the
        // logo would be looked up for a producer that was not served.
        cell.server().service().producers =
            QJsonArray{producerElement(7, producerLogo(), {{3, QStringLiteral("Falcon")}})};
        return signedIn(cell);
    };
    driver.send = [](MatrixCell& cell) {
        cell.objects().application().oemData()->onGetOemDataRequest();
    };
    // No events are watched for this request, so the logo path is the sole evidence: an empty path
    // adds nothing, a known one adds "logo".
    driver.state = [](MatrixCell& cell) {
        return cell.objects().application().oemData()->getProducentLogoPath(7).isEmpty()
                   ? QStringList()
                   : QStringList{QStringLiteral("logo")};
    };
    return driver;
}

Driver inboxDriver()
{
    Driver driver;
    driver.setUp = [](MatrixCell& cell) {
        CloudService& service = cell.server().service();
        // Assigning whole arrays, with the user's own left empty, makes one statement the full
        // content of the two however often the set-up runs.
        service.veldaStatements = QJsonArray{CloudService::statement(
            7, QStringLiteral("Service"), QStringLiteral("Maintenance tonight."), 1700000100, 1)};
        service.userStatements = QJsonArray();
        return signedIn(cell);
    };
    driver.send = [](MatrixCell& cell) { emit cell.objects().application().getApplicationInfo(); };
    driver.watched = QStringList{"message"};
    return driver;
}

void serveOneReplica(MatrixCell& cell)
{
    CloudReplica replica;
    replica.id = 31;
    replica.serialNumber = replicaSerial;
    replica.deviceType = 1;
    replica.purchase = QStringLiteral("2026-03-02 10:00:00");
    replica.warranty = QStringLiteral("2028-03-02 10:00:00");
    // The assignment replaces the list, so a repeated set-up still leaves one row and undoes what
    // an earlier attempt changed on it. The warranty ends two years after the purchase, 2026-03-02
    // to 2028-03-02.
    cell.server().service().equipment() = {replica};
}

QStringList equipmentRows(MatrixCell& cell)
{
    return {QStringLiteral("rows %1").arg(cell.account().equipment().size())};
}

Driver equipmentDataDriver()
{
    Driver driver;
    driver.setUp = [](MatrixCell& cell) {
        serveOneReplica(cell);
        return signedIn(cell);
    };
    driver.send = [](MatrixCell& cell) { cell.account().requestEcosystemData(); };
    // Matching starts at the first letter, so "registerEcosystem" does not catch
    // unregisterEcosystemEquipmentFinished.
    driver.watched = QStringList{"ecosystem", "registerEcosystem"};
    driver.state = equipmentRows;
    return driver;
}

Driver equipmentRegisterDriver()
{
    Driver driver;
    driver.setUp = [](MatrixCell& cell) {
        // The register starts empty, so a unit stored by an earlier attempt does not stand in the
        // way of registering it again.
        cell.server().service().equipment().clear();
        return signedIn(cell);
    };
    driver.send = [](MatrixCell& cell) {
        cell.account().requestEtuRegistration(replicaSerial, 1,
                                              QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    };
    driver.watched = QStringList{"registerEcosystem", "ecosystemUnexpectedError"};
    driver.state = equipmentRows;
    return driver;
}

Driver equipmentRemoveDriver()
{
    Driver driver;
    driver.setUp = [](MatrixCell& cell) {
        serveOneReplica(cell);
        if (!signedIn(cell))
            return false;
        cell.account().requestEcosystemData();
        // The account has to know the row before it can be asked to remove it. On a repeat it may
        // still hold one row from before, and then the first wait ends at once; the second one
        // holds until the new answer is dealt with.
        return waitFor([&cell] { return cell.account().equipment().size() == 1; }, 20000) &&
               cell.waitForRest([] { return true; }, 20000);
    };
    driver.send = [](MatrixCell& cell) { cell.account().requestItemRemove(replicaSerial); };
    driver.watched = QStringList{"unregister", "ecosystemUnexpectedError"};
    driver.state = equipmentRows;
    return driver;
}

// The removal's refresh of the register, whose answer ends the removal.
Driver removalRefreshDriver()
{
    // The steps are those of the removal, because the refresh is sent by the program itself once
    // the removal is answered, not by a call made here.
    return equipmentRemoveDriver();
}

Driver feedbackDriver()
{
    Driver driver;
    driver.setUp = signedIn;
    driver.send = [](MatrixCell& cell) {
        cell.objects().application().feedback()->send(QStringLiteral("The page is fine."));
    };
    driver.watched = QStringList{"feedback", "logout"};
    // The login event from the set-up is not in either list, so it can neither end the wait nor
    // enter the outcome.
    driver.ended = endedBy({"feedback", "logout"});
    return driver;
}

Driver wavletCatalogueDriver()
{
    Driver driver;
    driver.setUp = [](MatrixCell& cell) {
        cell.plugWavlet();
        return signedIn(cell);
    };
    // As the Bluetooth link asks once the Wavlet is identified.
    driver.send = [](MatrixCell& cell) { emit cell.objects().ble().getWavletFirmwareInfo(); };
    driver.watched = QStringList{"list", "status", "wavlet"};
    return driver;
}

Driver kestroCatalogueDriver()
{
    Driver driver;
    driver.setUp = [](MatrixCell& cell) {
        cell.plugUnit(MosfetKind::Kestro);
        return signedIn(cell);
    };
    // This is the same slot as for the Orvik; the Kestro made current in the set-up is what
    // differs. No regional lock is set here.
    driver.send = [](MatrixCell& cell) { cell.objects().deviceNetwork().onGetMosfetFirmwareInfo(); };
    driver.watched = QStringList{"list", "status", "wired", "oem"};
    return driver;
}

Driver wavletDownloadDriver()
{
    Driver driver;
    driver.setUp = [](MatrixCell& cell) {
        // The braces replace the whole list, so 1.3 is the single release on offer, and
        // plugWavlet() clears the upload of an earlier attempt.
        cell.server().service().firmware("wavlet") = {
            DeviceCloud::release(QStringLiteral("1.3"), "C1.3A", DeviceCloud::image(5))};
        cell.plugWavlet();
        return signedIn(cell);
    };
    driver.send = [](MatrixCell& cell) {
        emit cell.objects().controller().wavletController()->updateFirmware(QStringLiteral("wavlet"),
                                                                            QStringLiteral("1.3"));
    };
    driver.watched = QStringList{"status", "wavlet"};
    driver.state = [](MatrixCell& cell) {
        const WavletFirmwareUpload& upload = cell.objects().devices().wavletBleDevice().upload;
        QStringList state;
        // A phase other than Idle counts even without chunks, so an upload that has begun but
        // holds nothing reads "package 0".
        if (upload.phase != WavletUploadPhase::Idle || !upload.chunks.isEmpty())
            state << QStringLiteral("package %1").arg(upload.chunks.size());
        return state;
    };
    return driver;
}

Driver kestroDownloadDriver()
{
    Driver driver;
    driver.setUp = [](MatrixCell& cell) {
        // The release is filed under "kestro", but the update below is asked for with the target
        // "mosfet", since the Kestro is the current unit. Its 1.4 is above the 1.0 from
        // plugUnit().
        cell.server().service().firmware("kestro") = {
            DeviceCloud::release(QStringLiteral("1.4"), "K1.4S", DeviceCloud::image(8))};
        cell.plugUnit(MosfetKind::Kestro);
        return signedIn(cell);
    };
    driver.send = [](MatrixCell& cell) {
        emit cell.objects().controller().mosfetController()->updateFirmware(QStringLiteral("mosfet"),
                                                                            QStringLiteral("1.4"));
    };
    driver.watched = QStringList{"status", "wired"};
    driver.state = unitPackage;
    return driver;
}

Driver cordexDownloadDriver()
{
    Driver driver;
    driver.setUp = [](MatrixCell& cell) {
        cell.server().service().firmware("cordex") = {
            DeviceCloud::release(QStringLiteral("1.3"), "P1.3S", DeviceCloud::image(12))};
        cell.plugCordex();
        return signedIn(cell);
    };
    driver.send = [](MatrixCell& cell) {
        emit cell.objects().controller().cordexController()->updateFirmware(QStringLiteral("cordex"),
                                                                            QStringLiteral("1.3"));
    };
    driver.watched = QStringList{"status", "wired"};
    driver.state = [](MatrixCell& cell) {
        // Same rule as unitPackage(), applied to the Cordex's own upload, because the Cordex is
        // not the current unit.
        const FirmwareUpload& upload = cell.objects().devices().cordex().firmwareUpload;
        QStringList state;
        if (upload.active || !upload.blocks.isEmpty())
            state << QStringLiteral("package %1").arg(upload.blocks.size());
        return state;
    };
    return driver;
}

// The register with one unit of the user's, read as the pages read it before they offer a
// gearbox or a new purchase date for it.
bool registerRead(MatrixCell& cell)
{
    serveOneReplica(cell);
    if (!signedIn(cell))
        return false;
    cell.account().requestEcosystemData();
    return waitFor([&cell] { return cell.account().equipment().size() == 1; }, 20000) &&
           cell.waitForRest([] { return true; }, 20000);
}

// The rows and what the register says of the unit: its gearbox and its purchase day.
QStringList registerState(MatrixCell& cell)
{
    // For the row as served this gives "rows 1" and "bought 2026-03-02"; with a gearbox, its
    // serial number stands between them. The day is formatted in UTC, so the time zone of the
    // machine does not alter the text.
    QStringList state = equipmentRows(cell);
    for (const EcosystemEquipment& record : cell.account().equipment()) {
        if (record.gearboxPresent)
            state << QStringLiteral("gearbox ") + record.gearboxSerialNumber;
        state << QStringLiteral("bought ") +
                     QDateTime::fromSecsSinceEpoch(record.purchaseTime, Qt::UTC)
                         .toString(QStringLiteral("yyyy-MM-dd"));
    }
    return state;
}

Driver gearboxRegisterDriver()
{
    Driver driver;
    driver.setUp = registerRead;
    driver.send = [](MatrixCell& cell) {
        cell.account().requestGearboxRegistration(replicaSerial, QStringLiteral("GB0000007001"),
                                                  QDateTime(QDate(2026, 4, 9), QTime(12, 0)));
    };
    driver.watched = QStringList{"registerEcosystem", "ecosystemUnexpectedError"};
    // The full register state is used here, not just the row count: adding a gearbox leaves the
    // count at 1, and only the extra line shows the change.
    driver.state = registerState;
    return driver;
}

Driver purchaseDateDriver()
{
    Driver driver;
    driver.setUp = registerRead;
    driver.send = [](MatrixCell& cell) {
        // Noon leaves room for the UTC formatting in registerState(): 12:00 local is 03:00 UTC at
        // UTC+9 and 20:00 UTC at UTC-8, both still the same day.
        cell.account().requestEtuPurchaseDateUpdate(replicaSerial,
                                                    QDateTime(QDate(2026, 5, 4), QTime(12, 0)));
    };
    driver.watched = QStringList{"registerEcosystem", "ecosystemUnexpectedError",
                                 "updateEcosystemItemWarrantyDate"};
    driver.state = registerState;
    return driver;
}

// The refresh of the register that ends a purchase-date change. Under untrusted_certificate
// the registration before it takes the new connection the fault lands on, and ends the chain.
Driver purchaseRefreshDriver()
{
    Driver driver = purchaseDateDriver();
    driver.ended = [](MatrixCell& cell) {
        // The count starts at the first reply, and the set-up has already read the register once.
        // It points to the refresh only if replies was emptied after the set-up; the same holds
        // for events in the line below.
        return cell.repliesOf(Post::ECOSYSTEM_DATA) > 0 ||
               cell.events.contains(QStringLiteral("ecosystemUnexpectedError"));
    };
    return driver;
}

// A sign-in with a mistyped password: the cloud refuses it (401), and the e-mail check that
// follows tells the sign-in page why.
Driver emailCheckDriver()
{
    Driver driver;
    driver.before = [](MatrixCell& cell) {
        cell.server().account().password = MatrixCell::password;
        cell.secrets << QStringLiteral("Wrong-pw-3b9d");
    };
    driver.send = [](MatrixCell& cell) {
        cell.account().loginRequest(MatrixCell::email, QStringLiteral("Wrong-pw-3b9d"),
                                    QStringLiteral("L"));
    };
    driver.watched = QStringList{"login", "logout", "unexpectedError"};
    return driver;
}

// A unit's usage report, as the wired link hands it on when the unit connects; its answer may
// bring messages about the unit.
void serveDeviceMessage(MatrixCell& cell)
{
    cell.server().service().deviceStatements = QJsonArray{CloudService::statement(
        12, QStringLiteral("Recall"), QStringLiteral("Check the trigger contact."), 1700000200, 2)};
}

void sendConnectionReport(MatrixCell& cell)
{
    // Unlike the exit report, this one keeps the network operation that buildDeviceReport() gave
    // it. It describes the current unit, so a unit has to be plugged first.
    emit cell.objects().wired().sendNetworkCommunicationRequest(buildDeviceReport(
        cell.objects().devices().currentMosfet(), DeviceReportType::Connection, QString()));
}

Driver usageReportDriver()
{
    Driver driver;
    driver.setUp = [](MatrixCell& cell) {
        // The statement is in place before the sign-in and the report, so the first answer that
        // can carry it already does.
        serveDeviceMessage(cell);
        cell.plugUnit();
        return signedIn(cell);
    };
    driver.send = sendConnectionReport;
    // "report", "lock" and "exit" are the events of other requests; they are watched so that one
    // set off by this report shows in the outcome.
    driver.watched = QStringList{"message", "report", "lock", "exit"};
    return driver;
}

Driver wavletReportDriver()
{
    Driver driver;
    driver.setUp = [](MatrixCell& cell) {
        serveDeviceMessage(cell);
        // This is a wired unit of the Wavlet kind, made by plugUnit(), not the Bluetooth adapter
        // from plugWavlet(). It therefore reports through the wired object like the other units.
        cell.plugUnit(MosfetKind::Wavlet);
        return signedIn(cell);
    };
    driver.send = sendConnectionReport;
    driver.watched = QStringList{"message", "report", "lock", "exit"};
    return driver;
}

// "sent" once the stand-in got a request of kind: for the requests whose answer is not read.
QStringList sentState(MatrixCell& cell, const QString& kind)
{
    return cell.server().log().count(kind) > 0 ? QStringList{QStringLiteral("sent")} : QStringList();
}

// The block-checksum log of a unit download: its answer is not read, the download goes on.
Driver downloadLogDriver()
{
    // Set-up, send and watched events stay those of the download; only state and ended are
    // replaced. A full run gives the package entry followed by "sent".
    Driver driver = unitDownloadDriver();
    driver.state = [](MatrixCell& cell) {
        return unitPackage(cell) + sentState(cell, QStringLiteral("FIRMWARE_DOWNLOAD_LOG"));
    };
    // Under untrusted_certificate the download takes the new connection the fault lands on:
    // no package, no log.
    driver.ended = [](MatrixCell& cell) {
        // contains() compares whole strings, so this text must equal what the cell records for the
        // firmware status. Without this second way out, a failed download would leave the wait to
        // run out its time, as no log reply would come.
        return cell.repliesOf(Post::FIRMWARE_DOWNLOAD_LOG) > 0 ||
               cell.events.contains(QStringLiteral("status mosfet init_failed"));
    };
    return driver;
}

// The acknowledgement a unit catalogue asks for when the unit already holds the firmware type
// the cloud orders: its answer is not read.
Driver upgradeAckDriver()
{
    Driver driver = unitCatalogueDriver();
    // The catalogue's set-up is copied out before driver.setUp is overwritten, and the new lambda
    // keeps that copy. The upgrade type is set first, so it is in place before the wrapped step
    // signs in.
    const auto setUp = driver.setUp;
    driver.setUp = [setUp](MatrixCell& cell) {
        cell.server().service().upgradeType = QStringLiteral("4");
        return setUp(cell);
    };
    driver.state = [](MatrixCell& cell) {
        return sentState(cell, QStringLiteral("DEVICE_UPGRADE_ACK"));
    };
    // Under untrusted_certificate the catalogue takes the new connection the fault lands on:
    // an empty list, nothing to acknowledge.
    driver.ended = [](MatrixCell& cell) {
        // Either the acknowledgement was answered or the catalogue came back with no entries,
        // recorded as exactly "list mosfet 0"; a list with entries does not end the wait by
        // itself.
        return cell.repliesOf(Post::DEVICE_UPGRADE_ACK) > 0 ||
               cell.events.contains(QStringLiteral("list mosfet 0"));
    };
    return driver;
}

} // namespace

Driver driverFor(const QString& request)
{
    // Built on the first call and kept. It holds the functions, not finished drivers, so each
    // lookup makes a new Driver that the caller may change freely.
    static const QHash<QString, std::function<Driver()>> drivers{
        {"sign_in", signInDriver},
        {"silent_sign_in", silentSignInDriver},
        {"google_sign_in", googleSignInDriver},
        {"registration", registrationDriver},
        {"nick_check", nickCheckDriver},
        {"reset", resetDriver},
        {"profile_edit", profileEditDriver},
        {"unit_catalogue", unitCatalogueDriver},
        {"cordex_catalogue", cordexCatalogueDriver},
        {"unit_download", unitDownloadDriver},
        {"cordex_report", cordexReportDriver},
        {"exit_report", exitReportDriver},
        {"producer_data", producerDataDriver},
        {"inbox", inboxDriver},
        {"equipment_data", equipmentDataDriver},
        {"equipment_register", equipmentRegisterDriver},
        {"equipment_remove", equipmentRemoveDriver},
        {"removal_refresh", removalRefreshDriver},
        {"feedback", feedbackDriver},
        {"manual_report", manualReportDriver},
        {"regional_lock", regionalLockDriver},
        {"wavlet_catalogue", wavletCatalogueDriver},
        {"wavlet_download", wavletDownloadDriver},
        {"wavlet_report", wavletReportDriver},
        {"kestro_catalogue", kestroCatalogueDriver},
        {"kestro_download", kestroDownloadDriver},
        {"cordex_download", cordexDownloadDriver},
        {"gearbox_register", gearboxRegisterDriver},
        {"purchase_date", purchaseDateDriver},
        {"purchase_refresh", purchaseRefreshDriver},
        {"email_check", emailCheckDriver},
        {"usage_report", usageReportDriver},
        {"download_log", downloadLogDriver},
        {"upgrade_ack", upgradeAckDriver},
    };
    // The final parentheses call the function that was found. An unknown name yields an empty
    // Driver, whose send is unset and would throw std::bad_function_call if called, so a new
    // request needs its entry in the table.
    Driver driver = drivers.value(request, [] { return Driver(); })();
    // After this, setUp can be called without a check. The fields before, state and ended are left
    // empty where a driver has no use for them, so test those before calling.
    if (!driver.setUp)
        driver.setUp = [](MatrixCell&) { return true; };
    return driver;
}

} // namespace CloudFaultMatrix
