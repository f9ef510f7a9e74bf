// How each request of the matrix is sent, from the object that sends it in the program.

#include "cloudfaultmatrixcell.h"

#include "applicationidentity.h"
#include "cloudproducerdata.h"
#include "devicecloud.h"
#include "devicereport.h"
#include "feedback.h"
#include "oemdata.h"
#include "useraccount.h"
#include "waitfor.h"

#include <QDateTime>
#include <QSettings>

namespace CloudFaultMatrix {

namespace {

const QString unitSerial = QStringLiteral("OV3000000088");
const QString replicaSerial = QStringLiteral("OV3000000577");

QSettings accountSettings()
{
    return QSettings(organizationName(), applicationName());
}

bool signedIn(MatrixCell& cell)
{
    return cell.signIn();
}

// The signals of the account answer that end a request, by their first word.
std::function<bool(MatrixCell&)> endedBy(const QStringList& starts)
{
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
        account.editRequest(account.nick(), QStringLiteral("Edited Name %1").arg(++edits),
                            QString(), QString(), account.isStatsAgreement(),
                            account.isSerialNumberHidden());
    };
    driver.watched = QStringList{"edit", "login", "logout"};
    driver.ended = endedBy({"edit", "logout"});
    return driver;
}

Driver unitCatalogueDriver()
{
    Driver driver;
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
    driver.state = [](MatrixCell& cell) {
        const FirmwareUpload& upload = cell.objects().devices().currentMosfet()->firmwareUpload;
        QStringList state;
        if (upload.active || !upload.blocks.isEmpty())
            state << QStringLiteral("package %1").arg(upload.blocks.size());
        return state;
    };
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
        Post report = buildDeviceReport(cell.objects().devices().currentMosfet(),
                                        DeviceReportType::Disconnection, QString());
        report.networkOperation = NetworkOperation::EXIT_REPORT;
        emit cell.objects().wired().sendNetworkCommunicationRequest(report);
    };
    driver.watched = QStringList{"exit"};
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
    driver.watched = QStringList{"report"};
    return driver;
}

Driver producerDataDriver()
{
    Driver driver;
    driver.setUp = [](MatrixCell& cell) {
        cell.server().service().producers =
            QJsonArray{producerElement(7, producerLogo(), {{3, QStringLiteral("Falcon")}})};
        return signedIn(cell);
    };
    driver.send = [](MatrixCell& cell) {
        cell.objects().application().oemData()->onGetOemDataRequest();
    };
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
    driver.watched = QStringList{"ecosystem", "registerEcosystem"};
    driver.state = equipmentRows;
    return driver;
}

Driver equipmentRegisterDriver()
{
    Driver driver;
    driver.setUp = [](MatrixCell& cell) {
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
    driver.ended = endedBy({"feedback", "logout"});
    return driver;
}

} // namespace

Driver driverFor(const QString& request)
{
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
    };
    Driver driver = drivers.value(request, [] { return Driver(); })();
    if (!driver.setUp)
        driver.setUp = [](MatrixCell&) { return true; };
    return driver;
}

} // namespace CloudFaultMatrix
