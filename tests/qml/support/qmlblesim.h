#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class BleBackend;
class BleSimulator;
class SimOrvBt;
class SimTallo;
class SimWavlet;

// The simulated Bluetooth peripherals of a QML test file, as the context object "blesim": a
// Wavlet adapter, a Tallo and an Orvik Bluetooth unit hosted in process, which the station
// reaches through its real Bluetooth layers (backend(), given to the object graph). It also
// keeps the test file's application-data folder (app.db is made there), makes the firmware
// the peripherals are offered, and reads what the station wrote.
//
//     blesim.inject("connect_failure", blesim.wavletAddress, 1, 3)
//     cloud.answer("DEVICE_FIRMWARE_DOWNLOAD", 200, blesim.wavletDownload("3.13", 8))
//     orvbt.updateFirmwareFromFile(blesim.writeOrvbtImage(400))
class QmlBleSim : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString wavletAddress READ wavletAddress CONSTANT)
    Q_PROPERTY(QString wavletName READ wavletName CONSTANT)
    Q_PROPERTY(QString wavletPin READ wavletPin CONSTANT)
    Q_PROPERTY(QString wavletSerial READ wavletSerial CONSTANT)
    Q_PROPERTY(QString talloAddress READ talloAddress CONSTANT)
    Q_PROPERTY(QString talloName READ talloName CONSTANT)
    Q_PROPERTY(QString talloPin READ talloPin CONSTANT)
    Q_PROPERTY(QString orvbtAddress READ orvbtAddress CONSTANT)
    Q_PROPERTY(QString orvbtName READ orvbtName CONSTANT)
    Q_PROPERTY(QString orvbtPin READ orvbtPin CONSTANT)
    Q_PROPERTY(QString orvbtSerial READ orvbtSerial CONSTANT)
    Q_PROPERTY(QString dataFolder READ dataFolder CONSTANT)
public:
    // Sets the application-data folder of the process (XDG_DATA_HOME) to a folder of its own,
    // so that the object graph built next opens a fresh app.db; the destructor sets it back.
    explicit QmlBleSim(QObject* parent = nullptr);
    ~QmlBleSim() override;

    // A backend over the simulator, for the object graph.
    std::unique_ptr<BleBackend> backend();
    bool isReady() const;

    QString wavletAddress() const;
    QString wavletName() const;
    QString wavletPin() const;
    QString wavletSerial() const;
    QString talloAddress() const;
    QString talloName() const;
    QString talloPin() const;
    QString orvbtAddress() const;
    QString orvbtName() const;
    QString orvbtPin() const;
    QString orvbtSerial() const;
    QString dataFolder() const;

    // A fault of the simulator's plan by its mode's name (false for an unknown name): the
    // mode at target's occurrence-th operation, times in a row (-1: every one).
    Q_INVOKABLE bool inject(const QString& mode, const QString& target, int occurrence = 1,
                            int times = 1);
    Q_INVOKABLE void clearFaults();
    // Every connected link is lost.
    Q_INVOKABLE void dropAll();
    // Every peripheral back in the mode it started in (an Orvik unit left in its update mode
    // back in its main program), without touching the links.
    Q_INVOKABLE void resetPeripherals();
    // The PIN the peripheral at the address accepts from now on; false for none there.
    Q_INVOKABLE bool setPin(const QString& address, const QString& pin);
    // The texts of the operation log's entries that start with the prefix.
    Q_INVOKABLE QStringList logTexts(const QString& prefix) const;
    Q_INVOKABLE void clearLog();

    Q_INVOKABLE QString wavletVersion() const;
    Q_INVOKABLE bool wavletInBootloader() const;
    Q_INVOKABLE bool wavletImageMatched() const;
    Q_INVOKABLE int wavletChunks() const;
    // The cloud's answer to the Wavlet's download of version: a package of `chunks` whole
    // chunks made by the package builder under the tests' key recipe (installed for the
    // station too); the adapter expects its image and runs version after it.
    Q_INVOKABLE QString wavletDownload(const QString& version, int chunks);

    Q_INVOKABLE QString orvbtVersion() const;
    Q_INVOKABLE bool orvbtInUpdateMode() const;
    // The image the unit received last equals the one written by writeOrvbtImage.
    Q_INVOKABLE bool orvbtImageMatched() const;
    // An image file of that many bytes, which the unit expects; its file URL text.
    Q_INVOKABLE QString writeOrvbtImage(int bytes);

    // Whether any file the station wrote in the application-data folder holds the text (a PIN
    // in clear, say).
    Q_INVOKABLE bool dataFolderHolds(const QString& text) const;
    // The addresses app.db remembers, read from the file on a connection of its own.
    Q_INVOKABLE QStringList rememberedAddresses() const;

private:
    void addPeripherals();

    QByteArray previousDataHome;
    bool hadDataHome = false;
    QTemporaryDir folder;
    std::unique_ptr<BleSimulator> simulator;
    SimWavlet* wavletPeripheral = nullptr;
    SimTallo* talloPeripheral = nullptr;
    SimOrvBt* orvbtPeripheral = nullptr;
    QByteArray orvbtImage;
};
