/*
 * Builds a BLE simulator with three emulated peripherals and lets QML tests steer and inspect it.
 * The constructor redirects the data folder and installs the test key recipe before it creates the
 * simulator. The simulator owns the peripherals, while plain pointers kept here answer the queries
 * about their state. Other methods add faults, read the log, prepare firmware images, or look into
 * the files stored under the redirected data folder.
 */
#include "qmlblesim.h"

#include "blebackend.h"
#include "blefailuremode.h"
#include "blesiminprocess.h"
#include "blesimulator.h"
#include "firmwarekeyrecipe.h"
#include "packagebuilder.h"
#include "simorvbt.h"
#include "simtallo.h"
#include "simwavlet.h"
#include "testkeyrecipe.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>

namespace {

const char dataHomeVariable[] = "XDG_DATA_HOME";

const char wavletAddressText[] = "C0:FF:EE:00:00:57";
const char wavletSerialText[] = "A1B2C3";
const char wavletNameText[] = "WAVLET A1B2C3";
const char wavletPinText[] = "W4VL3T";
const char talloAddressText[] = "C0:FF:EE:00:11:01";
const char talloNameText[] = "Tallo 1";
const char talloPinText[] = "T4LL0S";
const char orvbtAddressText[] = "C0:FF:EE:00:00:0B";
const char orvbtSerialText[] = "4B1C2D";
const char orvbtPinText[] = "0RV1K2";

// Quick enough for a page test, slow enough that every step is a step of its own.
constexpr int connectionIntervalMs = 4;
constexpr int restartMs = 300;

QByteArray patternImage(int bytes, int seed)
{
    QByteArray image;
    image.reserve(bytes);
    // Never a zero byte: the package decoder drops a trailing all-zero block.
    for (int i = 0; i < bytes; ++i)
        image.append(char((i * 7 + i / 128 + seed) % 251 + 1));
    return image;
}

} // namespace

QmlBleSim::QmlBleSim(QObject* parent) : QObject(parent)
{
    // qgetenv returns an empty array both for an unset and for an empty variable, so the
    // difference is kept separately for the destructor.
    hadDataHome = qEnvironmentVariableIsSet(dataHomeVariable);
    previousDataHome = qgetenv(dataHomeVariable);
    // On Linux QStandardPaths derives the data location from this variable, so it has to be set
    // before the program opens its files. Without a valid temporary folder it stays as it was, and
    // isReady() returns false.
    if (folder.isValid())
        qputenv(dataHomeVariable, folder.filePath(QStringLiteral("data")).toLocal8Bit());
    // The station decodes the packages made here.
    FirmwareKeyRecipe::install(FirmwareKeyRecipe::parse(testKeyRecipe()));
    simulator = std::make_unique<BleSimulator>();
    simulator->setConnectionIntervalMs(connectionIntervalMs);
    addPeripherals();
}

QmlBleSim::~QmlBleSim()
{
    if (hadDataHome)
        qputenv(dataHomeVariable, previousDataHome);
    else
        qunsetenv(dataHomeVariable);
    // Puts a default-constructed recipe in place, not the one that was installed before the
    // constructor ran.
    FirmwareKeyRecipe::install(FirmwareKeyRecipe());
}

void QmlBleSim::addPeripherals()
{
    auto wavlet = std::make_unique<SimWavlet>(
        QString::fromLatin1(wavletAddressText), QString::fromLatin1(wavletNameText),
        QString::fromLatin1(wavletSerialText), QString::fromLatin1(wavletPinText));
    wavlet->setRestartMs(restartMs);
    // Taken before the move, which empties the unique_ptr. The pointer is valid only while the
    // simulator keeps the peripheral, so it must not be used after the simulator is gone.
    wavletPeripheral = wavlet.get();
    simulator->addPeripheral(std::move(wavlet));

    auto tallo = std::make_unique<SimTallo>(QString::fromLatin1(talloAddressText),
                                            QString::fromLatin1(talloNameText),
                                            QString::fromLatin1(talloPinText));
    talloPeripheral = tallo.get();
    simulator->addPeripheral(std::move(tallo));

    auto orvbt = std::make_unique<SimOrvBt>(QString::fromLatin1(orvbtAddressText),
                                            QString::fromLatin1(orvbtSerialText),
                                            QString::fromLatin1(orvbtPinText));
    orvbt->setRestartMs(restartMs);
    orvbtPeripheral = orvbt.get();
    simulator->addPeripheral(std::move(orvbt));
}

std::unique_ptr<BleBackend> QmlBleSim::backend()
{
    // The caller owns the backend; the simulator remains with this object.
    return createInProcessBleBackend(*simulator);
}

bool QmlBleSim::isReady() const
{
    return folder.isValid();
}

QString QmlBleSim::wavletAddress() const { return QString::fromLatin1(wavletAddressText); }
QString QmlBleSim::wavletName() const { return QString::fromLatin1(wavletNameText); }
QString QmlBleSim::wavletPin() const { return QString::fromLatin1(wavletPinText); }
QString QmlBleSim::wavletSerial() const { return QString::fromLatin1(wavletSerialText); }
QString QmlBleSim::talloAddress() const { return QString::fromLatin1(talloAddressText); }
QString QmlBleSim::talloName() const { return QString::fromLatin1(talloNameText); }
QString QmlBleSim::talloPin() const { return QString::fromLatin1(talloPinText); }
QString QmlBleSim::orvbtAddress() const { return QString::fromLatin1(orvbtAddressText); }
// Asked of the peripheral because it is constructed from address, serial and PIN, without a name.
QString QmlBleSim::orvbtName() const { return orvbtPeripheral->name(); }
QString QmlBleSim::orvbtPin() const { return QString::fromLatin1(orvbtPinText); }
QString QmlBleSim::orvbtSerial() const { return QString::fromLatin1(orvbtSerialText); }
QString QmlBleSim::dataFolder() const { return folder.filePath(QStringLiteral("data")); }

bool QmlBleSim::inject(const QString& mode, const QString& target, int occurrence, int times)
{
    BleFaultRule rule;
    rule.mode = bleFailureModeFromName(mode);
    // A name that maps to None adds no rule, so a test should check the result before it waits for
    // the fault.
    if (rule.mode == BleFailureMode::None)
        return false;
    rule.target = target;
    rule.occurrence = occurrence;
    rule.times = times;
    simulator->faults().add(rule);
    return true;
}

void QmlBleSim::clearFaults()
{
    simulator->faults().clear();
}

void QmlBleSim::dropAll()
{
    simulator->dropAll();
}

void QmlBleSim::resetPeripherals()
{
    // Goes through the peripherals only; added fault rules and log entries have clear methods of
    // their own.
    for (SimPeripheral* peripheral : simulator->peripherals())
        peripheral->reset();
}

bool QmlBleSim::setPin(const QString& address, const QString& pin)
{
    SimPeripheral* peripheral = simulator->peripheral(address);
    // An address without a peripheral gives false, as does a PIN that the peripheral refuses.
    return peripheral && peripheral->setPin(pin);
}

QStringList QmlBleSim::logTexts(const QString& prefix) const
{
    QStringList texts;
    for (const SimLogEntry& entry : simulator->log().matching(prefix))
        texts << entry.text;
    return texts;
}

void QmlBleSim::clearLog()
{
    simulator->log().clear();
}

QString QmlBleSim::wavletVersion() const { return wavletPeripheral->version(); }
bool QmlBleSim::wavletInBootloader() const { return wavletPeripheral->inBootloader(); }
bool QmlBleSim::wavletImageMatched() const { return wavletPeripheral->imageMatched(); }
int QmlBleSim::wavletChunks() const { return wavletPeripheral->chunksReceived(); }

QString QmlBleSim::wavletDownload(const QString& version, int chunks)
{
    // One chunk is 128 bytes, so 24 chunks make an image of 3072 bytes.
    const QByteArray image = patternImage(chunks * 128, 3);
    // The version sits between two fixed letters in the header: "3.6" gives "C3.6A".
    const QByteArray package = buildFirmwarePackage(2, ("C" + version + "A").toLatin1(), image,
                                                    FirmwareKeyRecipe::parse(testKeyRecipe()));
    // The peripheral gets the plain image and the version before the caller has the package, so
    // both are in place when a transfer begins.
    wavletPeripheral->setExpectedImage(image);
    wavletPeripheral->setUpdateVersion(version);
    // The answer is a compact JSON object whose single member fw_file holds the package as Base64.
    const QJsonObject answer{
        {QStringLiteral("fw_file"), QString::fromLatin1(package.toBase64())}};
    return QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

QString QmlBleSim::orvbtVersion() const { return orvbtPeripheral->version(); }
bool QmlBleSim::orvbtInUpdateMode() const { return orvbtPeripheral->inUpdateMode(); }

bool QmlBleSim::orvbtImageMatched() const
{
    // Until writeOrvbtImage() has run, both images may be empty and would compare equal; the first
    // condition keeps that from counting as a match.
    return !orvbtImage.isEmpty() && orvbtPeripheral->receivedImage() == orvbtImage;
}

QString QmlBleSim::writeOrvbtImage(int bytes)
{
    // Kept as a member for the later comparison in orvbtImageMatched(). The other seed makes its
    // bytes differ from those of wavletDownload().
    orvbtImage = patternImage(bytes, 5);
    orvbtPeripheral->setExpectedImage(orvbtImage);
    const QString path = folder.filePath(QStringLiteral("orvik-image.bin"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(orvbtImage) != orvbtImage.size())
        return QString();
    return QUrl::fromLocalFile(path).toString();
}

bool QmlBleSim::dataFolderHolds(const QString& text) const
{
    const QByteArray needle = text.toUtf8();
    // Hidden files and subfolders are included, and the raw bytes are searched. SQLite stores text
    // as UTF-8 by default, so text inside a database file is found as well. A file that cannot be
    // opened counts as not holding the text.
    QDirIterator files(dataFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(needle))
            return true;
    }
    return false;
}

QStringList QmlBleSim::rememberedAddresses() const
{
    QStringList addresses;
    QString path;
    // The subfolder is not assumed: the first app.db found anywhere below the data folder is read.
    // Without one the list is empty.
    QDirIterator files(dataFolder(), {QStringLiteral("app.db")}, QDir::Files,
                       QDirIterator::Subdirectories);
    if (files.hasNext())
        path = files.next();
    if (path.isEmpty())
        return addresses;
    const QString connection = QStringLiteral("blesim-reader");
    {
        // The handle and the query have to be destroyed before removeDatabase, so both live in
        // this inner scope.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        // Options take effect only when set before open(). Read-only access keeps this reader from
        // creating or altering the program's database.
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (database.open()) {
            QSqlQuery query(database);
            // A failing query, for instance because the table does not exist yet, gives the same
            // empty list as a table without rows.
            if (query.exec(QStringLiteral("SELECT address FROM bluetooth_paired ORDER BY address")))
                while (query.next())
                    addresses << query.value(0).toString();
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return addresses;
}
