/*
 * Builds a complete station over one simulated peripheral and gives tests blocking calls to
 * search, connect, disconnect and update it. The constructor adds the peripheral to the simulator,
 * puts the Bluetooth backend over that simulator, and routes the station's signals into one
 * timeline. The waiting calls note the timeline's length, act, then poll for a new entry after
 * that point, so older entries cannot satisfy them. Questions about the link, the connections and
 * the PIN are answered from the simulator's log instead, which shows the peripheral's side. The
 * raw family pointers tell the methods which peripheral exists; at most one of them is set.
 */
#include "blefaultmatrixrig.h"

#include "blediscovery.h"
#include "blerig.h"
#include "blesiminprocess.h"
#include "firmwarekeyrecipe.h"
#include "firmwarepackage.h"
#include "orvbtcontroller.h"
#include "packagebuilder.h"
#include "simorvbt.h"
#include "simtallo.h"
#include "simwavlet.h"
#include "testkeyrecipe.h"
#include "waitfor.h"
#include "wavletqueuemanager.h"

#include <QDirIterator>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The step table of the fault matrix repeats the three addresses as the targets of its connect
// operations, so a change here has to be made there too.
const QString talloAddress = QStringLiteral("C0:FF:EE:00:00:07");
const QString talloPin = QStringLiteral("T4LL0P");
const QString orvBtAddress = QStringLiteral("C0:FF:EE:00:00:0B");
const QString orvBtSerial = QStringLiteral("4B1C2D");
const QString orvBtPin = QStringLiteral("0RV1K2");
const QString wavletAddress = QStringLiteral("C0:FF:EE:00:00:57");
const QString wavletSerial = QStringLiteral("A1B2C3");
const QString wavletPin = QStringLiteral("W4VL3T");
// startUpdate() takes a Wavlet's size in chunks of this many bytes, so its default of 4 chunks
// makes an image of 512 bytes.
constexpr int wavletChunkBytes = 128;

// Log texts after which the peripheral's link is down.
bool linkEnds(const QString& text)
{
    // The first three texts must match whole, while a failed connect is known by its beginning
    // alone, so whatever follows in that entry does not matter.
    return text == QLatin1String("link lost") ||
           text == QLatin1String("peripheral restarts: link lost") ||
           text == QLatin1String("disconnect requested") ||
           text.startsWith(QLatin1String("connect fails"));
}

} // namespace

// The family must be "tallo", "orvbt" or "wavlet": with another name no peripheral is made, and
// address() dereferences the pointer that stays null. The update mode has no effect on a Tallo.
BleMatrixRig::BleMatrixRig(const QString& family, bool updateMode)
    : fixture(QString()), familyName(family)
{
    simulator.setConnectionIntervalMs(intervalMs);
    if (family == QLatin1String("tallo")) {
        auto made = std::make_unique<SimTallo>(talloAddress, QStringLiteral("Tallo 7"), talloPin);
        // The simulator takes ownership two lines below, so the raw pointer is fetched before the
        // move. It is valid as long as the simulator keeps the peripheral.
        tallo = made.get();
        peripheral = tallo;
        simulator.addPeripheral(std::move(made));
    } else if (family == QLatin1String("orvbt")) {
        auto made = std::make_unique<SimOrvBt>(orvBtAddress, orvBtSerial, orvBtPin, updateMode);
        made->setRestartMs(restartMs);
        orvbt = made.get();
        peripheral = orvbt;
        simulator.addPeripheral(std::move(made));
    } else if (family == QLatin1String("wavlet")) {
        // The packages of the Wavlet's updates are made and decoded with the test recipe.
        FirmwareKeyRecipe::install(FirmwareKeyRecipe::parse(testKeyRecipe()));
        auto made = std::make_unique<SimWavlet>(wavletAddress, QStringLiteral("WAVLET A1B2C3"),
                                                wavletSerial, wavletPin, updateMode);
        made->setRestartMs(restartMs);
        wavlet = made.get();
        peripheral = wavlet;
        simulator.addPeripheral(std::move(made));
    }
    // The backend works on the simulator member, which is declared before ble and so outlives it.
    ble = std::make_unique<BleQueueManager>(&fixture.devices,
                                            createInProcessBleBackend(simulator));
    controller = std::make_unique<DeviceController>(&fixture.devices, fixture.wired.get(),
                                                    ble.get(), &fixture.network);
    store = std::make_unique<AppDbPairedDeviceStore>(credentials, folder.path());
    list = std::make_unique<DiscoveredDevicesListManager>(&ble->backend());
    BleRig::wireList(*list, *ble, *store, listStates);
    // The list is the context object of these three connections, so resetting it in the destructor
    // cuts them. That must come before the members are destroyed: timeline is declared after ble
    // and controller and goes first, while the handlers still append to it.
    QObject::connect(ble.get(), &BleQueueManager::deviceStateChanged, list.get(),
                     [this](const QString& type, const QString& state, const QString& data) {
                         onState(type, state, data);
                     });
    QObject::connect(controller.get(), &DeviceController::firmwareUploadStatusChanged, list.get(),
                     [this](const QString& device, const QString& action) {
                         if (device == familyName)
                             timeline << QStringLiteral("upload ") + action;
                     });
    // Counts signals, whatever they carry, so one emission is one reading.
    QObject::connect(ble.get(), &BleQueueManager::updateSensorsData, list.get(),
                     [this] { ++readings; });
    clock.start();
}

BleMatrixRig::~BleMatrixRig()
{
    // The list goes before the store it holds a pointer to.
    list.reset();
    // The recipe is installed through a static call and would outlast the rig, so an empty one
    // replaces it for the next test.
    if (wavlet)
        FirmwareKeyRecipe::install(FirmwareKeyRecipe());
}

QString BleMatrixRig::address() const
{
    return peripheral->address();
}

QString BleMatrixRig::pin() const
{
    // This is the PIN the user types, not what the peripheral currently expects: after
    // setPeripheralFault() has changed a Tallo's PIN, the old one is still returned, and the two
    // differ on purpose.
    if (tallo)
        return talloPin;
    return wavlet ? wavletPin : orvBtPin;
}

BleDevice& BleMatrixRig::record() const
{
    // The cast is needed because the record accessors are not const. Callers get the station's
    // live record, so writing through it changes the station's state.
    DeviceManager& devices = const_cast<DeviceManager&>(fixture.devices);
    if (tallo)
        return devices.talloBleDevice();
    if (orvbt)
        return devices.orvBtBleDevice();
    return devices.wavletBleDevice();
}

void BleMatrixRig::onState(const QString& type, const QString& state, const QString& data)
{
    if (type != familyName)
        return;
    // Trimming drops the blank left by empty data. connect() and disconnect() look for the whole
    // entry, such as "state tallo connected", so a state that comes with data does not match
    // there.
    timeline << QStringLiteral("state %1 %2 %3").arg(type, state, data).trimmed();
    if (state == QLatin1String("connected")) {
        ConnectedReport report;
        // Taken while the signal is being handled, so the count and the PIN check describe the
        // connection that is being reported and not a later one.
        report.connections = connectionsMade();
        // Only the Orvik unit is excused from the PIN by its update mode. A Wavlet in its
        // bootloader leaves this false and must still have had its PIN written.
        report.updateMode = record().firmware.inBootloader && orvbt;
        report.pinProved = report.updateMode || pinWrittenSinceConnected();
        connectedReports << report;
    }
}

bool BleMatrixRig::pinWrittenSinceConnected() const
{
    // The log is searched for the PIN as spaced lower-case hex: "T4LL0P" becomes "54 34 4c 4c 30
    // 50".
    const QString pinHex = QString::fromLatin1(pin().toLatin1().toHex(' '));
    const QList<SimLogEntry> entries = simEntries();
    // Read from the newest entry back, stopping at the latest "connected", so a PIN written in an
    // earlier connection does not count for this one.
    for (int i = entries.size() - 1; i >= 0; --i) {
        const QString& text = entries.at(i).text;
        if (text == QLatin1String("connected"))
            return false;
        if (text.startsWith(QLatin1String("write communication")) && text.contains(pinHex))
            return true;
    }
    return false;
}

bool BleMatrixRig::search()
{
    // The spy has to exist before the search starts, or a search that ends at once would go
    // unnoticed.
    QSignalSpy finished(list->discovery(), &BleDiscovery::devicesDiscoveryFinished);
    list->discover(true);
    return waitFor([&] { return finished.count() > 0 && !list->discoveringState(); }, 8000);
}

bool BleMatrixRig::found() const
{
    // A paired device is recognised by its address in the store. Otherwise any new item will do,
    // since the simulator holds a single peripheral.
    for (const PairedDevice& device : store->devices())
        if (device.address == address())
            return true;
    return !list->newItems().isEmpty();
}

void BleMatrixRig::pick()
{
    BleRig::pick(*list, address(), pin());
}

bool BleMatrixRig::connect(int timeoutMs)
{
    // Noted before the search, so that a "connected" from an earlier connection is not taken for
    // this one.
    const int from = logSize();
    if (!search() || !found())
        return false;
    pick();
    // The timeout covers only this wait; the search before it has its own 8 s. The list must also
    // have left its connecting state, so that the next step starts from a settled list.
    return waitFor(
        [&] {
            return indexOf(QStringLiteral("state %1 connected").arg(familyName), from) >= 0 &&
                   !list->connectingState();
        },
        timeoutMs);
}

bool BleMatrixRig::disconnect(int timeoutMs)
{
    // Noted before the request, because the entry may be written during the call itself.
    const int from = logSize();
    list->disconnectDevice(familyName);
    return waitFor(
        [&] {
            return indexOf(QStringLiteral("state %1 disconnected").arg(familyName), from) >= 0;
        },
        timeoutMs);
}

bool BleMatrixRig::startUpdate(int size)
{
    if (wavlet) {
        // As the device network manager takes a downloaded package: only for a connected
        // adapter without an upload under way. Each update brings a version of its own.
        WavletBleDevice& adapter = fixture.devices.wavletBleDevice();
        if (!adapter.connected || adapter.upload.phase != WavletUploadPhase::Idle)
            return false;
        const int chunks = size > 0 ? size : 4;
        imageBytes.clear();
        // The chunk index in the sum makes chunks differ: the four default ones begin with 01, 83,
        // 03 and 85 in hex. A swapped or repeated chunk therefore shows in the assembled image.
        // The set low bit keeps every byte from being zero.
        for (int i = 0; i < chunks * wavletChunkBytes; ++i)
            imageBytes.append(char((i * 7 + i / wavletChunkBytes + 1) | 1));
        // Gives 3.13, then 3.14 and so on. Images of equal size have equal bytes, so the version
        // is what lets runsNewImage() tell a second update from the first.
        imageVersion = QStringLiteral("3.%1").arg(13 + wavletUpdates++);
        const QByteArray file =
            buildFirmwarePackage(2, ("C" + imageVersion + "A").toLatin1(), imageBytes,
                                 FirmwareKeyRecipe::parse(testKeyRecipe()));
        if (!adapter.upload.loadFirmwareFile(decodeFirmwarePackage(file)))
            return false;
        // The adapter must know the version and the image to expect before the event below starts
        // the upload.
        wavlet->setUpdateVersion(imageVersion);
        wavlet->setExpectedImage(imageBytes);
        // Leaving Idle also makes a further startUpdate() return false while this upload is under
        // way.
        adapter.upload.phase = WavletUploadPhase::Transfer;
        emit fixture.network.queueWavletManagerEvent(
            WavletEvent(int(WavletEventType::StartFirmwareUpload), true));
        return true;
    }
    if (!orvbt)
        return false;
    const int bytes = size > 0 ? size : 60;
    imageBytes.clear();
    for (int i = 0; i < bytes; ++i)
        imageBytes.append(char(i * 7 + 3));
    // The file is created once and rewritten for later updates, so its path stays the same.
    if (!imageFile.isOpen()) {
        imageFile.setFileTemplate(folder.path() + QStringLiteral("/imageXXXXXX.gbl"));
        if (!imageFile.open())
            return false;
    }
    // Emptied first, so that a shorter image leaves no tail of the previous one.
    imageFile.resize(0);
    imageFile.write(imageBytes);
    // The update opens the file by its name, so bytes still in this object's buffer would be
    // missing from what it reads.
    imageFile.flush();
    orvbt->setExpectedImage(imageBytes);
    emit controller->orvBtController()->updateFirmwareFromFile(
        QUrl::fromLocalFile(imageFile.fileName()).toString());
    // True means that the update was requested; its outcome shows in the timeline.
    return true;
}

void BleMatrixRig::abortUpdate()
{
    if (orvbt)
        emit controller->orvBtController()->abortUpdate();
}

bool BleMatrixRig::linkUp() const
{
    const QList<SimLogEntry> entries = simEntries();
    // The newest entry that makes or ends a link decides. With no such entry the link counts as
    // down.
    for (int i = entries.size() - 1; i >= 0; --i) {
        const QString& text = entries.at(i).text;
        if (text == QLatin1String("connected"))
            return true;
        if (linkEnds(text))
            return false;
    }
    return false;
}

bool BleMatrixRig::attemptPlanned() const
{
    // A Tallo has only retries to ask about; the other two families can also have a reconnection
    // planned.
    if (tallo)
        return ble->talloQueueManager()->communicationManager().retryPending();
    if (orvbt) {
        const OrvBtCommunicationManager& keeper = ble->orvBtQueueManager()->communicationManager();
        return keeper.retryPending() || keeper.reconnectPending();
    }
    WavletCommunicationManager& keeper = ble->wavletQueueManager()->communicationManager();
    return keeper.retryPending() || keeper.reconnectPending();
}

int BleMatrixRig::connectionsMade() const
{
    // Counts over the whole log, so the reconnections of an update are included. Compare with an
    // earlier count to learn what one step added.
    int count = 0;
    for (const SimLogEntry& entry : simEntries())
        count += entry.text == QLatin1String("connected") ? 1 : 0;
    return count;
}

void BleMatrixRig::sendReadings(int periodMs)
{
    if (wavlet)
        wavlet->setSensorsPeriodMs(periodMs);
}

bool BleMatrixRig::runsNewImage() const
{
    // Ask only after startUpdate(), which sets the image compared here. The check on awayFor()
    // holds the answer back until the restart is over and the peripheral is reachable.
    if (orvbt)
        return !orvbt->inUpdateMode() && orvbt->receivedImage() == imageBytes &&
               orvbt->awayFor() == 0;
    if (wavlet)
        return !wavlet->inBootloader() && wavlet->imageMatched() &&
               wavlet->assembledImage() == imageBytes && wavlet->version() == imageVersion &&
               wavlet->awayFor() == 0;
    return false;
}

bool BleMatrixRig::peripheralInUpdateMode() const
{
    return (orvbt && orvbt->inUpdateMode()) || (wavlet && wavlet->inBootloader());
}

bool BleMatrixRig::setPeripheralFault(BleFailureMode::Value mode)
{
    // Filled in by faultFromName() and used only when that returns true. The Wavlet's own faults
    // are looked up by the mode's name, ahead of the cases below.
    SimWavlet::Fault own;
    if (wavlet && SimWavlet::faultFromName(bleFailureModeName(mode), own)) {
        wavlet->addFault(own);
        return true;
    }
    if (mode == BleFailureMode::RejectsPin) {
        if (orvbt)
            orvbt->addFault(SimOrvBt::Fault::RejectsPin);
        else if (tallo)
            tallo->setPin(QStringLiteral("N0T") + talloPin.left(3));
        return true;
    }
    if (orvbt && mode == BleFailureMode::BackInUpdateMode) {
        orvbt->addFault(SimOrvBt::Fault::BackInOta);
        return true;
    }
    if (orvbt && mode == BleFailureMode::NeverBack) {
        orvbt->addFault(SimOrvBt::Fault::NeverBack);
        return true;
    }
    return false;
}

void BleMatrixRig::healPeripheral()
{
    if (orvbt)
        orvbt->clearFaults();
    if (wavlet)
        wavlet->clearFaults();
    // Undoes the changed PIN, which is how a Tallo's PIN fault is made.
    if (tallo)
        tallo->setPin(talloPin);
    peripheral->setAwayFor(0);
}

QStringList BleMatrixRig::filesHolding(const QString& text) const
{
    QStringList folders{folder.path()};
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        if (qEnvironmentVariableIsSet(variable))
            folders << qEnvironmentVariable(variable);
    folders << QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            << QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString settings = QSettings().fileName();
    const QByteArray plain = text.toUtf8();
    // The same text as UTF-16 in the machine's byte order, for files that store strings that way:
    // six letters are 12 bytes.
    const QByteArray wide(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    QStringList holding;
    // The settings file is named explicitly, as it need not lie under one of the folders.
    QStringList files{settings};
    for (const QString& root : folders) {
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    // The folders can lie inside one another, such as the application's data folder under
    // XDG_DATA_HOME, which would list a file twice.
    files.removeDuplicates();
    for (const QString& path : files) {
        QFile file(path);
        // A file that cannot be opened is left out, so the result speaks only for readable files.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        if (bytes.contains(plain) || bytes.contains(wide))
            holding << path;
    }
    return holding;
}

QString BleMatrixRig::simulatorLog(int lastLines) const
{
    QStringList lines;
    for (const SimLogEntry& entry : simEntries())
        lines << SimOperationLog::format(entry);
    // The timeline is given whole, the peripheral's log only by its end: of 100 entries the last
    // 40 by default. The lower bound of 0 keeps a shorter log complete.
    return (QStringList{"station: " + timeline.join(QStringLiteral(", ")), "peripheral:"} +
            lines.mid(qMax(0, lines.size() - lastLines)))
        .join(QLatin1Char('\n'));
}
