/*
 * Keeps the cloud's producer data on disk and passes a unit's values on. A producer-data reply is
 * parsed by readOemAnswer() and goes through storeAnswer() into the database and then into the
 * logo files; the newest send time stored there goes out with the next request. A
 * firmware-information reply takes another path: its values are announced through updateDevice and
 * not stored. The lookups for QML read the same tables and logo files.
 */
#include "oemdata.h"

#include "networkcommunicationmanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <limits>

namespace {

const QString logoFolderName = QStringLiteral("oem_logos");

// The application-data folder with its logo folder, made with every missing parent.
QString preparedDataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Creates the data folder along with the logo folder inside it. SQLite makes a missing
    // database file but not a missing folder, so this has to run before oem.db is opened.
    QDir().mkpath(QDir(folder).filePath(logoFolderName));
    return folder;
}

bool fitsSigned(uint id)
{
    // The "not given" -1 arrives as 4294967295 and is refused; 2147483647 is the largest id
    // accepted.
    return id <= uint(std::numeric_limits<int>::max());
}

} // namespace

QString producentLogoAddress(const QString& filePath)
{
    // A share path brings the two slashes that introduce the host, so it gets the scheme alone; a
    // path such as C:/logos/7.svg has no host and needs three slashes.
    if (filePath.startsWith(QLatin1String("//")))
        return QStringLiteral("file:") + filePath;
    return QStringLiteral("file:///") + filePath;
}

// The initialisation depends on the order of the members in the class: folder is declared before
// database, so the folders exist and the path is known when the database opens.
OemData::OemData(NetworkCommunicationManager* networkCommunicationManager, QObject* parent)
    : QObject(parent), folder(preparedDataFolder()),
      database(QStringLiteral("oem"), QDir(folder).filePath(QStringLiteral("oem.db")))
{
    connect(networkCommunicationManager, &NetworkCommunicationManager::networkCommunicationResponse,
            this, &OemData::onNetworkCommunicationResponse);
    connect(this, &OemData::networkCommunicationRequest, networkCommunicationManager,
            &NetworkCommunicationManager::onNetworkCommunicationRequest);
}

OemData::~OemData() = default;

QString OemData::logoFilePath(qint64 producentId) const
{
    return QDir(folder).filePath(logoFolderName + QLatin1Char('/') +
                                 QString::number(producentId) + QStringLiteral(".svg"));
}

qint64 OemData::lastUpdateTime() const
{
    return database.lastUpdateTime();
}

void OemData::storeProducent(qint64 producentId, qint64 timestamp, const QByteArray& logoSvg,
                             const QVector<OemReplica>& replicas)
{
    // Wrapped as an answer with a single producer, so that it gets the same transaction and the
    // same logo handling as a whole one.
    storeAnswer(OemAnswer{timestamp, {OemProducent{producentId, logoSvg, replicas}}});
}

bool OemData::storeAnswer(const OemAnswer& answer)
{
    if (database.isOpen()) {
        if (!database.beginTransaction())
            return false;
        for (const OemProducent& producent : answer.producents) {
            bool stored = true;
            // After one failed replica the && skips the remaining ones, and the producer row is
            // not tried either.
            for (const OemReplica& replica : producent.replicas)
                stored = stored && database.storeReplica(producent.id, replica.id, replica.name);
            if (!stored || !database.storeProducent(producent.id, answer.serverSendTime)) {
                // Undoes the whole answer, not just this producer: if producer 7 fails after 3 was
                // stored, the rows of 3 go too. The stored send time then stays the old one and
                // the next request asks for the same data again.
                database.rollback();
                return false;
            }
        }
        if (!database.commit()) {
            // A failed commit can leave the SQLite transaction open, which would make the next
            // beginTransaction() fail.
            database.rollback();
            return false;
        }
    }
    // Files are not part of the transaction and could not be rolled back, so they wait until the
    // rows are committed.
    for (const OemProducent& producent : answer.producents)
        writeLogo(producent);
    return true;
}

void OemData::writeLogo(const OemProducent& producent) const
{
    QFile logo(logoFilePath(producent.id));
    // The old content is cut off first, so a shorter logo leaves no tail of the previous one. An
    // empty logo still produces a file, and getProducentLogoPath() then returns its address.
    if (logo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        logo.write(producent.logoSvg);
}

void OemData::announceDeviceValues(int producentId, int replicaId, int regionalLock)
{
    // One given value is enough to announce: -1, -1, 2 is passed on with both ids still marked as
    // not given.
    if (producentId == -1 && replicaId == -1 && regionalLock == -1)
        return;
    emit updateDevice(producentId, replicaId, regionalLock);
}

QString OemData::getProducentLogoPath(uint id) const
{
    const QString path = logoFilePath(id);
    if (!QFileInfo::exists(path))
        return QString();
    return producentLogoAddress(path);
}

QString OemData::getReplicaName(uint producentId, uint replicaId) const
{
    return database.replicaName(producentId, replicaId);
}

void OemData::addSerialNumberData(QString serialNumber, uint producentId, uint replicaId)
{
    // One id out of range drops the pair, so an earlier entry for this serial number stays as it
    // was.
    if (!fitsSigned(producentId) || !fitsSigned(replicaId))
        return;
    database.storeSerialNumber(serialNumber, producentId, replicaId);
}

int OemData::getSerialNumberData(QString serialNumber, QString type) const
{
    if (type == QLatin1String("producent"))
        return database.serialNumberValue(serialNumber, QStringLiteral("producent_id"));
    if (type == QLatin1String("replica"))
        return database.serialNumberValue(serialNumber, QStringLiteral("replica_id"));
    return 0;
}

void OemData::onGetOemDataRequest()
{
    Post post(Post::OEM_DATA);
    // Read anew for each request, so an answer stored in between counts; with no producer stored
    // yet it is 0.
    post.addQueryItem(QStringLiteral("oem_last_update_time"), QString::number(lastUpdateTime()));
    post.addQueryItem(QStringLiteral("oem_image_size"), QStringLiteral("6"));
    emit networkCommunicationRequest(post);
}

void OemData::onNetworkCommunicationResponse(NetworkOperation::Type networkOperation, QUrl url,
                                             int httpCode, QByteArray data)
{
    Q_UNUSED(networkOperation)
    // The unit's catalogue answers reach onFirmwareInfoAccepted through the device network
    // manager, which alone knows whether they still belong to the connected unit.
    if (requestFromUrl(url) != Post::OEM_DATA || httpCode != 200)
        return;
    OemAnswer answer;
    // A body that cannot be read changes nothing, and the stored send time does not advance.
    if (readOemAnswer(data, &answer))
        storeAnswer(answer);
}

void OemData::onFirmwareInfoAccepted(NetworkOperation::Type networkOperation, QUrl url,
                                     int httpCode, QByteArray data)
{
    if (networkOperation != NetworkOperation::MOSFET ||
        requestFromUrl(url) != Post::DEVICE_FIRMWARE_INFO || httpCode != 200)
        return;
    OemDeviceValues values;
    if (readOemDeviceValues(data, &values))
        announceDeviceValues(values.producentId, values.replicaId, values.regionalLock);
}
