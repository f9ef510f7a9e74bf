/*
 * Builds a wired queue manager together with its serial port, network and device list
 * collaborators, and turns what they signal into plain text lines. All entries pass through add(),
 * which stores the text and its time together, so the order of the log is the order in which the
 * signals arrived. Tests start the scan, wait on the log with the wait methods and then compare it
 * through logMismatch(). The constructor makes all connections before it starts the serial thread,
 * and the destructor stops that thread before the members go.
 */
#include "wiredlinkfixture.h"

#include "serialportmanager.h"
#include "waitfor.h"

#include <QTimer>
#include <QUrlQuery>

namespace {

QString frameText(const Frame& frame)
{
    // Latin-1 letters from 0x80 up can count as printable for QChar, so the extra bound sends them
    // to hex: 0xE9 becomes "> e9".
    const QChar letter(frame.letter);
    QString text = QStringLiteral("> ") + (letter.isPrint() && frame.letter < 0x80
                                               ? QString(letter)
                                               : QString::number(frame.letter, 16));
    // An empty payload adds no trailing space, because entries are compared as whole strings: ">
    // v", but "> 3 00".
    if (!frame.payload.isEmpty())
        text += QLatin1Char(' ') + QString::fromLatin1(frame.payload.toHex());
    return text;
}

// The detection delays alternate over the whole process; every fixture starts the loop with
// the short delays.
void startDetectionDelaysShort()
{
    // Asking for a delay also uses it up. If 40, the short one, comes out, a second call uses up
    // the long one so that 40 is next again; any other result means 40 is already next.
    if (OneWireQueueManager::nextDetectionDelay(0) == 40)
        OneWireQueueManager::nextDetectionDelay(0);
    if (OneWireQueueManager::nextDetectionDelay(1) == 80)
        OneWireQueueManager::nextDetectionDelay(1);
}

} // namespace

WiredLinkFixture::WiredLinkFixture(const QString& peerPortName)
{
    // Queued connections between threads copy their arguments, which Qt can only do for registered
    // types.
    qRegisterMetaType<OneWireCommand>("OneWireCommand");
    qRegisterMetaType<Event>("Event");
    qRegisterMetaType<Post>("Post");
    pointAdapterPortAt(peerPortName);
    startDetectionDelaysShort();
    // Must run before the first entry is added, since add() reads the elapsed time.
    clock.start();

    // Created without a parent, because Qt refuses to move an object with a parent to another
    // thread.
    serialPort = new SerialPortManager;
    serialPort->moveToThread(&serialThread);
    // The slot runs on the serial thread, where the timers have to be created to fire there.
    QObject::connect(&serialThread, &QThread::started, serialPort,
                     &SerialPortManager::createTimers);
    // Deferred deletions are still carried out as the thread finishes, so the object is destroyed
    // on its own thread.
    QObject::connect(&serialThread, &QThread::finished, serialPort, &QObject::deleteLater);
    wired = std::make_unique<OneWireQueueManager>(&devices, serialPort, &network);
    OneWireQueueManager* link = wired.get();
    QObject::connect(&deviceList, &DiscoveredDevicesListManager::updateCordexConnectionState, link,
                     &OneWireQueueManager::onUpdateCordexConnectionState);
    QObject::connect(link, &OneWireQueueManager::deviceStateChanged, &deviceList,
                     &DiscoveredDevicesListManager::onDeviceStateChanged);

    // The link is the context object of these lambdas, so they are disconnected when it is
    // destroyed, while the log still exists.
    QObject::connect(link, &OneWireQueueManager::updateDeviceStatus, link,
                     [this](const QString& device, const QString& action, bool force) {
                         add(device + QStringLiteral(": ") + action + (force ? "!" : ""));
                     });
    QObject::connect(link, &OneWireQueueManager::deviceStateChanged, link,
                     [this](const QString& device, const QString& state, const QString& data) {
                         // Empty data would leave a space at the end; trimming gives "state cordex
                         // disconnected".
                         add(QStringLiteral("state %1 %2 %3").arg(device, state, data).trimmed());
                     });
    QObject::connect(link, &OneWireQueueManager::sendCordexReport, link, [this] {
        add(QStringLiteral("cordex report"));
        // The cloud's answer gives the adapter its link identifier a moment later.
        QTimer::singleShot(5, wired.get(), [this] { devices.cordex().linkId = linkIdAnswer; });
    });
    QObject::connect(link, &OneWireQueueManager::getCordexFirmwareInfo, link,
                     [this] { add(QStringLiteral("cordex firmware")); });
    QObject::connect(link, &OneWireQueueManager::getMosfetFirmwareInfo, link,
                     [this] { add(QStringLiteral("mosfet firmware")); });
    QObject::connect(link, &OneWireQueueManager::sendNetworkCommunicationRequest, link,
                     [this](const Post& post) {
                         add(QStringLiteral("report %1 link %2%3")
                                 .arg(post.query.queryItemValue(QStringLiteral("r_rt")),
                                      post.query.queryItemValue(QStringLiteral("r_link")),
                                      post.networkOperation == NetworkOperation::EXIT_REPORT
                                          ? QStringLiteral(" exit")
                                          : QString()));
                         // No request queue here: the report counts as handed to the
                         // transport at once.
                         network.onPostHandedOver(post);
                     });
    // Not trimmed, unlike the state entries: an empty error leaves a trailing space that expected
    // entries must contain.
    QObject::connect(link, &OneWireQueueManager::updateSettingsData, link,
                     [this](const QString& reason, const QString& error) {
                         add(QStringLiteral("settings ") + reason + QLatin1Char(' ') + error);
                     });
    QObject::connect(link, &OneWireQueueManager::updateSensorsData, link,
                     [this](const QVariantMap&) { add(QStringLiteral("sensors")); });
    QObject::connect(link, &OneWireQueueManager::updateFirmwareUploadStatus, link,
                     [this](const QString& device, const QString& action) {
                         add(QStringLiteral("upload ") + device + QLatin1Char(' ') + action);
                     });
    QObject::connect(link, &OneWireQueueManager::finishExitApplicationRequest, link,
                     [this] { add(QStringLiteral("exit finished")); });
    serialThread.start();
}

WiredLinkFixture::~WiredLinkFixture()
{
    // Destroying a QThread that still runs aborts the program, so the destructor blocks until the
    // event loop has ended.
    serialThread.quit();
    serialThread.wait();
    qunsetenv(SerialPortManager::adapterPortsVariable);
}

void WiredLinkFixture::logFrame(const Frame& frame)
{
    add(frameText(frame));
}

void WiredLinkFixture::add(const QString& entry)
{
    // Both lists grow together, so stamps.at(i) belongs to log.at(i), which msBetween() relies on.
    // No lock guards them.
    log.append(entry);
    stamps.append(clock.elapsed());
}

void WiredLinkFixture::pointAdapterPortAt(const QString& portName)
{
    qputenv(SerialPortManager::adapterPortsVariable, portName.toLocal8Bit());
}

void WiredLinkFixture::startScan()
{
    wired->onUpdateSerialPortManagerState(true);
}

void WiredLinkFixture::endClosingReport()
{
    emit network.finishExitApplicationRequest();
}

bool WiredLinkFixture::waitForEntries(int n, int timeoutMs)
{
    // Several entries may arrive between two checks, so the test is "at least n", not "exactly n".
    return waitFor([this, n] { return log.size() >= n; }, timeoutMs);
}

int WiredLinkFixture::waitForEntry(const QString& entry, int timeoutMs, int from)
{
    // The outcome of the wait is ignored; the search afterwards yields the index, or -1 after a
    // timeout. Whole entries are matched, so "mosfet: connected" does not find "mosfet:
    // connected!".
    waitFor([&] { return log.indexOf(entry, from) >= 0; }, timeoutMs);
    return log.indexOf(entry, from);
}

QString logMismatch(const QStringList& log, const QStringList& expected)
{
    // A log that is too short also counts as a mismatch: with two matching entries and three
    // expected, the text names entry 2 and "(none)".
    for (int i = 0; i < expected.size(); ++i) {
        if (i >= log.size() || log.at(i) != expected.at(i))
            return QStringLiteral("entry %1: expected \"%2\", got \"%3\"\n  log: %4")
                .arg(i)
                .arg(expected.at(i), i < log.size() ? log.at(i) : QStringLiteral("(none)"),
                     log.join(QStringLiteral(" | ")));
    }
    return QString();
}
