#include "cloudfaultmatrixcell.h"

#include "devicecloud.h"
#include "feedback.h"
#include "inbox.h"
#include "manualreport.h"
#include "oemdata.h"
#include "useraccount.h"
#include "waitfor.h"

namespace CloudFaultMatrix {

const QString MatrixCell::email = QStringLiteral("tester@example.com");
const QString MatrixCell::password = QStringLiteral("Pw-matrix-7c1e");
const QString MatrixCell::pin = QStringLiteral("739154");

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// The store is made here, not in build(), so that entries can be inserted before the account reads
// them. The raw pointer stays usable after build() moves the ownership away, because moving a
// unique_ptr leaves the object itself in place.
MatrixCell::MatrixCell(CloudStandIn& standIn)
    : standIn(standIn), ownedStore(std::make_unique<MemoryCredentialStore>())
{
    credentials = ownedStore.get();
    secrets << password;
}

// The graph is null when build() was not called. Otherwise its threads stop before its objects are
// freed, and both happen while events and replies still exist for a late signal to be written to.
MatrixCell::~MatrixCell()
{
    if (graph)
        graph->stopThreads();
    graph.reset();
}

// Call it once: the store's ownership leaves the cell here, so a second call would have no store
// to pass on.
void MatrixCell::build()
{
    graph = std::make_unique<ApplicationObjects>(std::move(ownedStore));
    // With the cell as context object, Qt queues the call to the cell's thread when a signal comes
    // from another one. The lists therefore change on one thread and need no lock, but a signal
    // from elsewhere shows up only after that thread's event loop has run.
    QObject::connect(&graph->cloudQueue(), &NetworkCommunicationManager::networkCommunicationResponse,
                     this,
                     [this](NetworkOperation::Type tag, const QUrl& url, int code,
                            const QByteArray& data) {
                         replies.append({requestFromUrl(url), tag, code, data});
                     });

    UserAccount* user = &account();
    // Each connection copies this small lambda, which holds just the cell's pointer. The drivers
    // match the texts by their beginning or as a whole, so changing a word here changes which
    // events they see.
    const auto note = [this](const QString& event) { events << event; };
    connect(user, &UserAccount::loginSuccess, this, [note] { note("loginSuccess"); });
    connect(user, &UserAccount::loginFailed, this,
            [note](short code) { note(QStringLiteral("loginFailed %1").arg(code)); });
    connect(user, &UserAccount::logoutSuccess, this,
            [note](bool forced) { note(QStringLiteral("logoutSuccess ") + flag(forced)); });
    connect(user, &UserAccount::registrationSuccess, this, [note] { note("registrationSuccess"); });
    connect(user, &UserAccount::registrationFailure, this,
            [note](short code) { note(QStringLiteral("registrationFailure %1").arg(code)); });
    connect(user, &UserAccount::registrationApproved, this,
            [note](const QString& origin) { note(QStringLiteral("registrationApproved ") + origin); });
    connect(user, &UserAccount::nickOccupied, this, [note] { note("nickOccupied"); });
    connect(user, &UserAccount::unexpectedError, this, [note] { note("unexpectedError"); });
    connect(user, &UserAccount::resetPasswordSuccess, this, [note](bool facebook, bool withPassword) {
        note(QStringLiteral("resetPasswordSuccess %1 %2").arg(flag(facebook), flag(withPassword)));
    });
    connect(user, &UserAccount::resetPasswordFailed, this,
            [note](short code) { note(QStringLiteral("resetPasswordFailed %1").arg(code)); });
    connect(user, &UserAccount::editSuccess, this, [note] { note("editSuccess"); });
    connect(user, &UserAccount::editFailure, this,
            [note](short code) { note(QStringLiteral("editFailure %1").arg(code)); });
    connect(user, &UserAccount::setNickRequest, this, [note] { note("setNickRequest"); });
    connect(user, &UserAccount::registerEcosystemItemSuccess, this,
            [note] { note("registerEcosystemItemSuccess"); });
    connect(user, &UserAccount::registerEcosystemItemFailure, this, [note](short code) {
        note(QStringLiteral("registerEcosystemItemFailure %1").arg(code));
    });
    connect(user, &UserAccount::ecosystemUnexpectedError, this,
            [note] { note("ecosystemUnexpectedError"); });
    connect(user, &UserAccount::unregisterEcosystemEquipmentFinished, this,
            [note] { note("unregisterEcosystemEquipmentFinished"); });
    connect(user, &UserAccount::updateEcosystemItemWarrantyDate, this,
            [note] { note("updateEcosystemItemWarrantyDate"); });

    ApplicationManager& application = graph->application();
    connect(application.feedback(), &Feedback::sendSuccess, this,
            [note] { note("feedback sendSuccess"); });
    connect(application.feedback(), &Feedback::sendFailure, this,
            [note](int code) { note(QStringLiteral("feedback sendFailure %1").arg(code)); });
    connect(application.manualReport(), &ManualReport::sendSuccess, this,
            [note] { note("report sendSuccess"); });
    connect(application.manualReport(), &ManualReport::sendFailure, this,
            [note](int code) { note(QStringLiteral("report sendFailure %1").arg(code)); });
    connect(application.oemData(), &OemData::updateDevice, this,
            [note](int producer, int replica, int lock) {
                note(QStringLiteral("oem %1 %2 %3").arg(producer).arg(replica).arg(lock));
            });
    connect(application.inbox(), &Inbox::newMessageArrived, this,
            [note](int id) { note(QStringLiteral("message %1").arg(id)); });

    DeviceNetworkManager* network = &graph->deviceNetwork();
    connect(network, &DeviceNetworkManager::updateAvailableFirmware, this,
            [note](const QString& target, const QJsonArray& list) {
                note(QStringLiteral("list %1 %2").arg(target).arg(list.size()));
            });
    connect(network, &DeviceNetworkManager::updateFirmwareUploadStatus, this,
            [note](const QString& device, const QString& action) {
                // The two-argument arg() fills both places in one pass, so a percent sign inside
                // the device name is not taken for a place to fill.
                note(QStringLiteral("status %1 %2").arg(device, action));
            });
    connect(network, &DeviceNetworkManager::queueOneWireManagerEvent, this,
            [note](const Event& event) { note(QStringLiteral("wired %1").arg(event.type)); });
    connect(network, &DeviceNetworkManager::queueWavletManagerEvent, this,
            [note](const WavletEvent& event) { note(QStringLiteral("wavlet %1").arg(event.type)); });
    connect(network, &DeviceNetworkManager::regionalLockChangeNotification, this,
            [note](bool passed) { note(QStringLiteral("lock ") + flag(passed)); });
    connect(network, &DeviceNetworkManager::finishExitApplicationRequest, this,
            [note] { note("exit"); });
    // Started last, so that the connections above are in place before a worker thread can emit
    // anything.
    graph->startThreads();
}

bool MatrixCell::signIn()
{
    // A repeated set-up returns here without a second login event or request.
    if (account().isLogged())
        return true;
    account().loginRequest(email, password, QStringLiteral("L"));
    // Being logged in is not enough: requests that follow the login could still be open and would
    // mix with the one under test. Each of the two waits has its own 20 seconds, so a failure can
    // take about 40.
    return waitFor([this] { return account().isLogged(); }, 20000) &&
           waitForRest([] { return true; }, 20000);
}

// Selecting the kind comes first, because the fields are written to whichever unit is then
// current. reset() precedes them, or it would wipe them. The unit belongs to the device manager;
// the caller only borrows it.
Mosfet& MatrixCell::plugUnit(int kind)
{
    DeviceManager& devices = graph->devices();
    devices.selectMosfet(kind);
    Mosfet& unit = *devices.currentMosfet();
    unit.reset();
    unit.firmwareInfo.bootloader = FirmwareVersion("1.0");
    if (kind == MosfetKind::Kestro) {
        unit.setSerialNumber(QStringLiteral("KS0000004242"));
        unit.firmwareInfo.edition = 3;
        unit.firmwareType = 0;
        unit.firmwareInfo.program = FirmwareVersion("1.0");
    } else if (kind == MosfetKind::Wavlet) {
        unit.setSerialNumber(QStringLiteral("WL0000003131"));
        unit.firmwareInfo.edition = 2;
        unit.firmwareType = 0;
        unit.firmwareInfo.program = FirmwareVersion("2.0");
    } else {
        unit.setSerialNumber(QStringLiteral("OV3000000088"));
        unit.variant = MosfetVariant::V3;
        unit.firmwareInfo.edition = 2;
        unit.firmwareType = 1;
        unit.firmwareInfo.program = FirmwareVersion("3.5");
    }
    unit.inBootloader = false;
    unit.supported = true;
    unit.connected = true;
    unit.linkId = 5120;
    unit.pin = pin;
    // Set-ups run again before a repeat, and the Wavlet uses the same PIN, so the check keeps it
    // in the list once.
    if (!secrets.contains(pin))
        secrets << pin;
    // Drops a package left by an earlier download, which would otherwise be counted in the next
    // outcome.
    unit.firmwareUpload.reset();
    return unit;
}

WavletBleDevice& MatrixCell::plugWavlet()
{
    WavletBleDevice& wavlet = graph->devices().wavletBleDevice();
    wavlet.upload.reset();
    wavlet.connected = true;
    wavlet.serialNumber = QStringLiteral("WV1234567890");
    wavlet.pin = pin;
    if (!secrets.contains(pin))
        secrets << pin;
    return wavlet;
}

Cordex& MatrixCell::plugCordex()
{
    Cordex& cordex = graph->devices().cordex();
    connectBasicCordex(cordex);
    // The value -1 means no link yet; the Cordex report's driver shows a link as soon as another
    // value stands here.
    cordex.linkId = -1;
    cordex.firmwareUpload.reset();
    return cordex;
}

// done is called repeatedly, and just when the queue and both servers are quiet, so it should be
// cheap and change nothing.
bool MatrixCell::waitForRest(const std::function<bool()>& done, int timeoutMs)
{
    const auto quiet = [this, &done] {
        return graph->cloudQueue().isIdle() && server().openRequests() == 0 &&
               other().openRequests() == 0 && done();
    };
    // Quiet twice, a moment apart: what a reply handler enqueues, or a store write answers,
    // lands in between.
    QElapsedTimer clock;
    clock.start();
    // Each round gets what is left of the time: with 20000 ms allowed and 15000 gone, the next
    // wait lasts at most 5000. The pause can overrun the limit by about 100 ms. A timeout of 0
    // returns false without looking.
    while (clock.elapsed() < timeoutMs) {
        if (!waitFor(quiet, int(timeoutMs - clock.elapsed())))
            return false;
        pause(100);
        if (quiet())
            return true;
    }
    return false;
}

// Pass the size of replies taken before a send to count just what came after it. An index past the
// end gives 0; a negative one is not allowed.
int MatrixCell::repliesOf(Post::Request request, int from) const
{
    int count = 0;
    for (int i = from; i < replies.size(); ++i)
        if (replies.at(i).request == request)
            ++count;
    return count;
}

} // namespace CloudFaultMatrix
