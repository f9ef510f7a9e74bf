/*
 * Checks how OemData keeps producer data in an SQLite file and logo files, with no cloud involved.
 * init() empties the data folder and makes a new OemData, the test calls it directly, and
 * cleanup() destroys it so that the file is closed before the next start. What was stored is read
 * back through OemData's own lookups and, where the tables themselves matter, through a second
 * database connection. The folder must be redirected to a temporary one before anything asks for
 * it, because init() deletes it with all its contents.
 */
#include "networkcommunication.h"
#include "networkcommunicationmanager.h"
#include "oemdata.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The producer data's local side on a real oem.db in a private application-data folder: the
// tables as created, producer answers with their replicas and logos, the serial-number cache
// with serial numbers that hold quotes and SQL text, and the announcement of a unit's values.
class TestOemData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startCreatesFolderAndTables();
    void producentAnswerIsStoredAndReplaced();
    void logoAddress_data();
    void logoAddress();
    void serialNumbersStayData_data();
    void serialNumbersStayData();
    void serialNumberCache();
    void notGivenIdsKeepTheCachedProducent();
    void storedDataOutlivesTheObject();
    void databaseThatDoesNotOpen();
    void announcedValues_data();
    void announcedValues();

private:
    // Makes the object under test on the shared queue. Tests that restart OemData call it again
    // after they have reset `oem`.
    std::unique_ptr<OemData> makeOemData();
    QStringList columns(const QString& table);
    int rowCount(const QString& table);

    QTemporaryDir dataHome;
    // The queue is given a pointer to the transport, and OemData one to the queue. Members are
    // destroyed in reverse order, so each user goes before what it uses.
    std::unique_ptr<NetworkCommunication> transport;
    std::unique_ptr<NetworkCommunicationManager> queue;
    std::unique_ptr<OemData> oem;
};

void TestOemData::initTestCase()
{
    QVERIFY(dataHome.isValid());
    // Before the first look-up of the standard folders.
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QCoreApplication::setOrganizationName(QStringLiteral("Nortak Enterprise"));
    QCoreApplication::setApplicationName(QStringLiteral("Nortak Control Station"));
    transport = std::make_unique<NetworkCommunication>();
    // Transport and queue are made once and serve all tests; only OemData is made anew.
    queue = std::make_unique<NetworkCommunicationManager>(transport.get());
}

void TestOemData::init()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A guard for the next step: if the folder were not inside the temporary one, QVERIFY would
    // leave init() here, before the recursive delete.
    QVERIFY(folder.startsWith(dataHome.path()));
    // Deleted before the object is made, so that OemData has to create the folder and the tables
    // itself.
    QDir(folder).removeRecursively();
    oem = makeOemData();
}

void TestOemData::cleanup()
{
    // Destroying the object also removes its "oem" connection, so the next init() can delete the
    // folder and open a new file.
    oem.reset();
}

std::unique_ptr<OemData> TestOemData::makeOemData()
{
    return std::make_unique<OemData>(queue.get());
}

// Read through a connection of the test's own, as another program would see the file.
QStringList TestOemData::columns(const QString& table)
{
    // Stays empty when the file does not open or the table does not exist, so a comparison with
    // the expected columns then fails.
    QStringList names;
    {
        // The connection has a name of its own, so it does not replace the "oem" one that OemData
        // holds open. The inner block ends the life of the database handle and the query before
        // removeDatabase(), which warns about a connection still in use otherwise.
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                       QStringLiteral("check"));
        check.setDatabaseName(QDir(oem->dataFolder()).filePath(QStringLiteral("oem.db")));
        if (check.open()) {
            QSqlQuery query(check);
            // A table name cannot be bound as a value, so it is put into the text. Callers pass
            // only fixed names.
            query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
            // In each row of table_info, column 1 is the name and column 2 the declared type,
            // which gives texts such as "id INTEGER".
            while (query.next())
                names << query.value(1).toString() + ' ' + query.value(2).toString();
        }
        check.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return names;
}

int TestOemData::rowCount(const QString& table)
{
    // -1 stays when the file or the query fails, so a failure is not mistaken for an empty table,
    // which gives 0.
    int count = -1;
    {
        // Same scoping as in columns(): the handles must be gone before the connection is removed.
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                       QStringLiteral("check"));
        check.setDatabaseName(QDir(oem->dataFolder()).filePath(QStringLiteral("oem.db")));
        if (check.open()) {
            QSqlQuery query(check);
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) && query.next())
                count = query.value(0).toInt();
        }
        check.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return count;
}

void TestOemData::startCreatesFolderAndTables()
{
    QVERIFY(oem->isDatabaseOpen());
    QVERIFY(QFileInfo(QDir(oem->dataFolder()).filePath(QStringLiteral("oem_logos"))).isDir());
    QVERIFY(QSqlDatabase::contains(QStringLiteral("oem")));
    QCOMPARE(columns(QStringLiteral("producent_data")),
             (QStringList{"id INTEGER", "timestamp INTEGER"}));
    QCOMPARE(columns(QStringLiteral("replica_data")),
             (QStringList{"producent_id INTEGER", "replica_id INTEGER", "name TEXT"}));
    QCOMPARE(columns(QStringLiteral("serial_numbers_data")),
             (QStringList{"serial_number VARCHAR(10)", "producent_id INTEGER",
                          "replica_id INTEGER"}));
    // With no producer stored the send time is 0, so a first request asks for everything.
    QCOMPARE(oem->lastUpdateTime(), 0);
    QCOMPARE(oem->serialNumberCounter()->count(), 0);
}

// A second answer for the same producer replaces its row, its replicas' names and its logo;
// the newest send time over all producers is what the next request asks from.
void TestOemData::producentAnswerIsStoredAndReplaced()
{
    // A replica is found by producer and replica id together: 3 is "Falcon" for producer 7 and
    // "Other" for producer 12.
    oem->storeProducent(7, 1700000000, "<svg id='first'/>", {{3, "Falcon"}, {4, "Hawk"}});
    oem->storeProducent(12, 1600000000, "<svg/>", {{3, "Other"}});
    QCOMPARE(oem->getReplicaName(7, 3), QStringLiteral("Falcon"));
    QCOMPARE(oem->getReplicaName(7, 4), QStringLiteral("Hawk"));
    QCOMPARE(oem->getReplicaName(12, 3), QStringLiteral("Other"));
    QCOMPARE(oem->getReplicaName(7, 5), QString());
    // Both numbers exist, but as producer 7 with replica 3. Swapped, they must find nothing.
    QCOMPARE(oem->getReplicaName(3, 7), QString());
    // Producer 12 was stored later but with the smaller time, so the result is the maximum and not
    // the last one written.
    QCOMPARE(oem->lastUpdateTime(), 1700000000);

    const QString logo = QDir(oem->dataFolder()).filePath(QStringLiteral("oem_logos/7.svg"));
    // The lookup returns a file address for QML, not a plain path. For a producer without a logo
    // it returns an empty string.
    QCOMPARE(oem->getProducentLogoPath(7), producentLogoAddress(logo));
    QCOMPARE(oem->getProducentLogoPath(8), QString());

    oem->storeProducent(7, 1800000000, "<svg id='second'/>", {{3, "Falcon Mk2"}});
    QCOMPARE(oem->getReplicaName(7, 3), QStringLiteral("Falcon Mk2"));
    // The second answer names only replica 3. Replica 4 is kept: replicas are replaced one by one,
    // and those left out of an answer are not deleted.
    QCOMPARE(oem->getReplicaName(7, 4), QStringLiteral("Hawk"));
    QCOMPARE(rowCount(QStringLiteral("producent_data")), 2);
    // The three rows are 7/3, 7/4 and 12/3; replacing 7/3 has added none.
    QCOMPARE(rowCount(QStringLiteral("replica_data")), 3);
    QCOMPARE(oem->lastUpdateTime(), 1800000000);
    QFile file(logo);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compares the whole file, so the new logo must have replaced the old one and not been added
    // to it.
    QCOMPARE(file.readAll(), QByteArray("<svg id='second'/>"));
}

void TestOemData::logoAddress_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("address");
    // Whether the path is one of this platform's, which the address must give back.
    QTest::addColumn<bool>("native");
#ifdef Q_OS_WIN
    const bool windows = true;
#else
    const bool windows = false;
#endif
    QTest::newRow("drive path") << "C:/Users/me/AppData/oem_logos/7.svg"
                                << "file:///C:/Users/me/AppData/oem_logos/7.svg" << windows;
    // A share already begins with two slashes, so only "file:" goes before it and the server
    // becomes the host. The way back works on each platform.
    QTest::newRow("network share") << "//server/share/oem_logos/7.svg"
                                   << "file://server/share/oem_logos/7.svg" << true;
    QTest::newRow("rooted path") << "/home/me/.local/share/oem_logos/7.svg"
                                 << "file:////home/me/.local/share/oem_logos/7.svg" << !windows;
}

void TestOemData::logoAddress()
{
    QFETCH(QString, path);
    QFETCH(QString, address);
    QFETCH(bool, native);
    QCOMPARE(producentLogoAddress(path), address);
    // What QML makes of the address is the file again.
    if (native)
        QCOMPARE(QDir::cleanPath(QUrl(address).toLocalFile()), QDir::cleanPath(path));
}

void TestOemData::serialNumbersStayData_data()
{
    QTest::addColumn<QString>("serial");
    QTest::newRow("single quote") << "AB'12";
    QTest::newRow("double quotes") << "\"AB\"12";
    // Pasted into a quoted SQL literal, this text would close it and delete the table's rows. The
    // row counts in the test would show that.
    QTest::newRow("statement end and comment") << "x'); DELETE FROM serial_numbers_data; --";
    // As part of a condition this would match each row, so a lookup could return the values of A1.
    QTest::newRow("always true") << "' OR '1'='1";
    // Wildcards for LIKE and GLOB. A lookup has to compare for equality.
    QTest::newRow("wildcards") << "%_*";
    // An empty serial number is a key like the others here and gets its own row.
    QTest::newRow("empty") << "";
}

// Each serial number is a value of its own: it finds exactly its row, changes no other and
// leaves the tables standing.
void TestOemData::serialNumbersStayData()
{
    QFETCH(QString, serial);
    // A1 is the bystander: its values must come through the second insert unchanged.
    oem->addSerialNumberData(QStringLiteral("A1"), 1, 2);
    oem->addSerialNumberData(serial, 5, 9);
    QCOMPARE(oem->getSerialNumberData(serial, QStringLiteral("producent")), 5);
    QCOMPARE(oem->getSerialNumberData(serial, QStringLiteral("replica")), 9);
    QCOMPARE(oem->getSerialNumberData(QStringLiteral("A1"), QStringLiteral("producent")), 1);
    QCOMPARE(oem->getSerialNumberData(QStringLiteral("A1"), QStringLiteral("replica")), 2);
    // One character more makes another serial number, which is not stored and so gives 0.
    QCOMPARE(oem->getSerialNumberData(serial + 'x', QStringLiteral("producent")), 0);
    QCOMPARE(rowCount(QStringLiteral("serial_numbers_data")), 2);
    QCOMPARE(rowCount(QStringLiteral("producent_data")), 0);
}

void TestOemData::serialNumberCache()
{
    // Serial numbers are text; as a number this one would lose its two leading zeros.
    const QString serial = QStringLiteral("0012345678");
    QCOMPARE(oem->getSerialNumberData(serial, QStringLiteral("producent")), 0);
    oem->addSerialNumberData(serial, 7, 3);
    // Adding a known serial number again replaces both values in the same row. A stored 0 reads
    // the same as an unknown serial number.
    oem->addSerialNumberData(serial, 8, 0);
    QCOMPARE(oem->getSerialNumberData(serial, QStringLiteral("producent")), 8);
    QCOMPARE(oem->getSerialNumberData(serial, QStringLiteral("replica")), 0);
    QCOMPARE(rowCount(QStringLiteral("serial_numbers_data")), 1);
    // Only the two column names choose a column; any other type text answers 0.
    for (const char* type : {"producent_id", "Producent", "serial_number", "", "replica; --"})
        QCOMPARE(oem->getSerialNumberData(serial, QString::fromLatin1(type)), 0);
}

// A unit's values where the cloud gave none arrive as -1, which the unsigned parameters see as
// 4294967295: the cached producer and replica stay.
void TestOemData::notGivenIdsKeepTheCachedProducent()
{
    const QString serial = QStringLiteral("77");
    oem->addSerialNumberData(serial, 7, 3);
    oem->addSerialNumberData(serial, uint(-1), uint(-1));
    // With the producer missing, the whole call changes nothing: the replica stays 3 although 4 is
    // given.
    oem->addSerialNumberData(serial, uint(-1), 4);
    QCOMPARE(oem->getSerialNumberData(serial, QStringLiteral("producent")), 7);
    QCOMPARE(oem->getSerialNumberData(serial, QStringLiteral("replica")), 3);
}

void TestOemData::storedDataOutlivesTheObject()
{
    oem->storeProducent(7, 99, "<svg/>", {{3, "Falcon"}});
    oem->addSerialNumberData(QStringLiteral("S1"), 7, 3);
    // The first object has to go before the second is made, as both use the connection name "oem".
    // The next check shows that the name is free again.
    oem.reset();
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("oem")));
    oem = makeOemData();
    QCOMPARE(oem->getReplicaName(7, 3), QStringLiteral("Falcon"));
    QCOMPARE(oem->getSerialNumberData(QStringLiteral("S1"), QStringLiteral("replica")), 3);
    QCOMPARE(oem->lastUpdateTime(), 99);
    // The logo is found again from the files on disk, not from anything the first object
    // remembered.
    QVERIFY(!oem->getProducentLogoPath(7).isEmpty());
}

// oem.db taken by a folder: lookups answer nothing, the logo is still written.
void TestOemData::databaseThatDoesNotOpen()
{
    // The path is read while the object still exists.
    const QString folder = oem->dataFolder();
    oem.reset();
    // The database file must be gone before a folder can take its name. OemData then finds
    // something at that path which SQLite cannot open.
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(QDir(folder).filePath(QStringLiteral("oem.db"))));
    oem = makeOemData();
    QVERIFY(!oem->isDatabaseOpen());
    // Both calls must return quietly with no database behind them. Only the logo leaves a trace,
    // since it is a file of its own.
    oem->storeProducent(7, 99, "<svg/>", {{3, "Falcon"}});
    oem->addSerialNumberData(QStringLiteral("S1"), 7, 3);
    QCOMPARE(oem->getReplicaName(7, 3), QString());
    QCOMPARE(oem->getSerialNumberData(QStringLiteral("S1"), QStringLiteral("producent")), 0);
    QCOMPARE(oem->lastUpdateTime(), 0);
    QVERIFY(!oem->getProducentLogoPath(7).isEmpty());
}

void TestOemData::announcedValues_data()
{
    QTest::addColumn<int>("producent");
    QTest::addColumn<int>("replica");
    QTest::addColumn<int>("lock");
    QTest::addColumn<bool>("announced");
    // -1 stands for a value that was not given. A single value is enough for an announcement, and
    // lock 0 is a value.
    QTest::newRow("nothing given") << -1 << -1 << -1 << false;
    QTest::newRow("only the lock") << -1 << -1 << 0 << true;
    QTest::newRow("producer and replica") << 7 << 3 << -1 << true;
    QTest::newRow("all three") << 7 << 3 << 1 << true;
}

void TestOemData::announcedValues()
{
    QFETCH(int, producent);
    QFETCH(int, replica);
    QFETCH(int, lock);
    QFETCH(bool, announced);
    QSignalSpy spy(oem.get(), &OemData::updateDevice);
    oem->announceDeviceValues(producent, replica, lock);
    QCOMPARE(spy.count(), announced ? 1 : 0);
    // Values that were not given are passed on as -1, so the receiver must know that meaning too.
    if (announced)
        QCOMPARE(spy.first(), (QVariantList{producent, replica, lock}));
}

QTEST_GUILESS_MAIN(TestOemData)
#include "tst_oemdata.moc"
