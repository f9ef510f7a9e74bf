#pragma once

#include "networkoperation.h"
#include "oemanswer.h"
#include "oemdatabase.h"
#include "post.h"
#include "serialnumbercounter.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVector>

class NetworkCommunicationManager;

// The address under which QML shows the logo file at filePath: "file:" before a path that
// begins with "//" (a network share), "file:///" before any other.
QString producentLogoAddress(const QString& filePath);

// What the cloud says about the producers whose replicas carry the maker's units: producer
// logos and replica names, and the producer, replica and regional-lock values a connected unit
// should carry; and, by serial number, the producer and replica read from units.
//
// oem.db (connection "oem") and the logo folder oem_logos lie in the application-data folder;
// the logo of producer 7 is oem_logos/7.svg.
class OemData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SerialNumberCounter* serialNumberCounter READ serialNumberCounter CONSTANT)
public:
    explicit OemData(NetworkCommunicationManager* networkCommunicationManager,
                     QObject* parent = nullptr);
    ~OemData() override;

    SerialNumberCounter* serialNumberCounter() { return &counter; }
    // The application-data folder that holds oem.db and oem_logos.
    QString dataFolder() const { return folder; }
    bool isDatabaseOpen() const { return database.isOpen(); }

    // The send time of the newest stored producer answer; 0 when none is stored.
    qint64 lastUpdateTime() const;
    // One producer of a producer-data answer of the cloud: its replicas' names, the answer's
    // send time and its logo (an SVG file), each replacing what was stored for that producer.
    // A logo file that cannot be written is skipped; the rows are stored all the same.
    void storeProducent(qint64 producentId, qint64 timestamp, const QByteArray& logoSvg,
                        const QVector<OemReplica>& replicas);
    // A whole producer-data answer in one transaction: every producer's replicas and row with
    // the answer's send time, then, once they are stored, the logos. When a statement fails
    // the transaction is rolled back and no logo is written, so the stored send time never
    // claims data that is not there; false then. Without a database only the logos are
    // written.
    bool storeAnswer(const OemAnswer& answer);
    // The producer, replica and regional lock that the cloud's firmware information gives for
    // the connected unit, -1 for each value it does not give; announced with updateDevice
    // unless none is given.
    void announceDeviceValues(int producentId, int replicaId, int regionalLock);

    // The logo's address for QML when the producer's logo file exists, else "".
    Q_INVOKABLE QString getProducentLogoPath(uint id) const;
    // The stored name of the producer's replica; "" when none is stored.
    Q_INVOKABLE QString getReplicaName(uint producentId, uint replicaId) const;
    // Remembers the producer and replica read from the unit with this serial number. Ids
    // beyond the signed range are the "not given" -1 seen unsigned; they are not stored.
    Q_INVOKABLE void addSerialNumberData(QString serialNumber, uint producentId, uint replicaId);
    // The remembered producer (type "producent") or replica (type "replica") of the serial
    // number; 0 for any other type or an unknown serial number.
    Q_INVOKABLE int getSerialNumberData(QString serialNumber, QString type) const;

signals:
    void updateDevice(int producentId, int replicaId, int regionalLock);
    void networkCommunicationRequest(Post post);
    void updateOemDataSelection(QString action, QString text, int value);
    // Declared for the shell's notification bar and message box.
    void showNotificationBar(QString messageType, QString messageText, QString buttonLabel,
                             QString task);
    void showMessageBox(QString messageType, QString messageTitle, QString messageText,
                        QString buttonLabel);

public slots:
    // Asks the cloud for the producer data newer than the stored send time.
    void onGetOemDataRequest();
    // Stores a producer-data answer (200 only). The unit's catalogue answers are not read
    // here but in onFirmwareInfoAccepted.
    void onNetworkCommunicationResponse(NetworkOperation::Type networkOperation, QUrl url,
                                        int httpCode, QByteArray data);
    // A firmware-information reply that the device network manager took for the current unit
    // (a reply for a unit since swapped is never passed on). Only the unit's own catalogue
    // (tag MOSFET, kind DEVICE_FIRMWARE_INFO) answered with 200 gives the producer, replica
    // and regional lock of updateDevice; any other reply passed here is ignored.
    void onFirmwareInfoAccepted(NetworkOperation::Type networkOperation, QUrl url, int httpCode,
                                QByteArray data);

private:
    QString logoFilePath(qint64 producentId) const;
    void writeLogo(const OemProducent& producent) const;

    const QString folder;
    OemDatabase database;
    SerialNumberCounter counter;
};
