#include "cloudlink.h"
#include "oemdata.h"
#include "waitfor.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Builds a small SVG whose bytes differ only by colour, so that a logo file shows which answer it
// came from.
QByteArray logoOf(const QString& colour)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect width=\"8\" "
           "height=\"8\" fill=\"" +
           colour.toLatin1() + "\"/></svg>\n";
}

// Builds one element of an answer's "oem" array in the form OemData accepts: the id, the logo as
// base64 text, and the replicas as a list of id and name pairs.
QJsonObject producent(int id, const QByteArray& logo, const QList<QPair<int, QString>>& replicas)
{
    QJsonArray list;
    for (const auto& [replicaId, name] : replicas)
        list.append(QJsonObject{{"id", replicaId}, {"name", name}});
    return QJsonObject{{"id", id}, {"image_data", QString::fromLatin1(logo.toBase64())},
                       {"replicas", list}};
}

// Wraps producers into a complete answer body. The send time is a double because JSON numbers are;
// whole numbers up to 2^53 stay exact in it.
QByteArray oemAnswer(double sendTime, const QJsonArray& producents)
{
    return QJsonDocument(QJsonObject{{"server_send_time", sendTime}, {"oem", producents}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

// The producer data's cloud side through the real transport and queue against the stand-in:
// the request and its stored send time, answers stored in one transaction or not at all, the
// logo files, and the values a unit's accepted catalogue answer gives.
class TestOemDataCloud : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstRequestThenStoredSendTime();
    void answerIsReadBackAndReplaced();
    void answersThatStoreNothing_data();
    void answersThatStoreNothing();
    void failingStatementStoresNoPartOfTheAnswer();
    void catalogueAnswers_data();
    void catalogueAnswers();
    void databaseThatDoesNotOpen();

private:
    // Sends the producer-data request and waits until the answer has reached the clients.
    void requestOemData();
    // "table: row, row" of every table in id order, as another program reads the file.
    QStringList tableContents();
    // Runs one statement on oem.db from outside OemData. False means that the file did not open or
    // the statement failed.
    bool execute(const QString& statement);
    QByteArray logoFile(int id) const;
    QString logoPath(int id) const;

    QTemporaryDir dataHome;
    // Kept apart from OemData, because the helpers and the database test need the path while no
    // object exists.
    QString folder;
    CloudStandIn standIn;
    // OemData is given the link's queue, so it is declared after the link and destroyed before it.
    std::unique_ptr<CloudLink> link;
    std::unique_ptr<OemData> oem;
};

void TestOemDataCloud::initTestCase()
{
    QVERIFY(dataHome.isValid());
    // Before the first look-up of the standard folders.
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QCoreApplication::setOrganizationName(QStringLiteral("Nortak Enterprise"));
    QCoreApplication::setApplicationName(QStringLiteral("Nortak Control Station"));
    folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Must hold before a test runs, since init() deletes this folder with its contents.
    QVERIFY(folder.startsWith(dataHome.path()));
    registerCloudTypes();
    QString error;
    QVERIFY2(standIn.start(&error), qPrintable(error));
    standIn.installStationConfiguration();
    link = std::make_unique<CloudLink>();
}

void TestOemDataCloud::init()
{
    standIn.reset();
    // No OemData exists at this point, because cleanup() destroyed the last one, so the database
    // file is not in use when it is deleted.
    QDir(folder).removeRecursively();
    oem = std::make_unique<OemData>(&link->queue());
}

void TestOemDataCloud::cleanup()
{
    oem.reset();
    // The link serves the whole run. catalogueAnswers() waits for the first reply of its row, so
    // replies of earlier rows must not be left in the list.
    link->replies.clear();
}

void TestOemDataCloud::requestOemData()
{
    // Tests send several requests in a row, so the wait counts from the replies already there.
    const int before = link->replies.size();
    oem->onGetOemDataRequest();
    QVERIFY(link->waitForReplies(before + 1));
    // Confirms that the reply just counted belongs to this request and not to another one.
    QCOMPARE(link->replies.last().request, Post::OEM_DATA);
}

QString TestOemDataCloud::logoPath(int id) const
{
    // A plain file path, unlike getProducentLogoPath(), which returns an address for QML.
    return QDir(folder).filePath(QStringLiteral("oem_logos/%1.svg").arg(id));
}

QByteArray TestOemDataCloud::logoFile(int id) const
{
    QFile file(logoPath(id));
    // "(none)" tells a missing file from an empty one in a failed comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

bool TestOemDataCloud::execute(const QString& statement)
{
    bool done = false;
    {
        // The connection has its own name beside OemData's, and the block ends its handles before
        // removeDatabase() is called.
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        check.setDatabaseName(QDir(folder).filePath(QStringLiteral("oem.db")));
        // The statement runs only if the file opened. The query is a temporary and is gone at the
        // end of this line, so it does not hold the connection open.
        done = check.open() && QSqlQuery(check).exec(statement);
        check.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return done;
}

QStringList TestOemDataCloud::tableContents()
{
    // Each SELECT puts the table's name in column 0, and the fixed sorting lets a test compare the
    // result with a plain list. Ids sort as numbers, so producer 7 comes before 12.
    const QStringList statements{
        "SELECT 'producent_data', id, timestamp FROM producent_data ORDER BY id",
        "SELECT 'replica_data', producent_id, replica_id, name FROM replica_data "
        "ORDER BY producent_id, replica_id",
        "SELECT 'serial_numbers_data', serial_number, producent_id, replica_id "
        "FROM serial_numbers_data ORDER BY serial_number"};
    // Stays empty if the file does not open.
    QStringList rows;
    {
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        check.setDatabaseName(QDir(folder).filePath(QStringLiteral("oem.db")));
        if (check.open()) {
            for (const QString& statement : statements) {
                QSqlQuery query(check);
                query.exec(statement);
                while (query.next()) {
                    QStringList row;
                    // Starts at 1 because column 0 is the table's name, which is put in front
                    // below. A replica row becomes "replica_data: 7,3,Falcon".
                    for (int i = 1; i < query.record().count(); ++i)
                        row << query.value(i).toString();
                    rows << query.value(0).toString() + ": " + row.join(',');
                }
            }
        }
        check.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return rows;
}

// The first request asks from 0; the stand-in's answer is stored, and the next request asks
// only for what is newer than its send time, which the stand-in then has nothing for.
void TestOemDataCloud::firstRequestThenStoredSendTime()
{
    requestOemData();
    const CloudRequestRecord first = standIn.server().log().requests("OEM_DATA").last();
    // The whole form is compared, so a field added, dropped or moved fails the test too.
    QCOMPARE(first.form, (QList<QPair<QString, QString>>{{"oem_last_update_time", "0"},
                                                         {"oem_image_size", "6"}}));
    QVERIFY(first.signatureValid);
    // The request carries no unit's tag. catalogueAnswers() shows that an untagged answer
    // announces no values for a unit.
    QCOMPARE(link->replies.last().tag, NetworkOperation::NONE);
    QCOMPARE(link->replies.last().code, 200);
    QCOMPARE(oem->lastUpdateTime(), standIn.server().service().serverSendTime);
    QCOMPARE(oem->getReplicaName(1, 1), QStringLiteral("Test Carbine"));
    QVERIFY(!oem->getProducentLogoPath(1).isEmpty());

    // This answer brings nothing new, and the name stored by the first one must still be there
    // after it.
    requestOemData();
    QCOMPARE(standIn.server().log().requests("OEM_DATA").last().formValue("oem_last_update_time"),
             QString::number(standIn.server().service().serverSendTime));
    QCOMPARE(oem->getReplicaName(1, 1), QStringLiteral("Test Carbine"));
}

// Two producers stored from one answer, read back from the tables and the logo files byte for
// byte; a send time beyond 32 bits is kept whole and asked from. A second answer for one
// producer replaces its row, its name and its logo, and keeps the other producer.
void TestOemDataCloud::answerIsReadBackAndReplaced()
{
    // The value is above 4294967296, so a 32-bit column or variable would cut it, yet far below
    // 2^53, so the double holds it exactly.
    const double sendTime = 5000000000123.0;
    // The names hold quotes and a letter outside ASCII, so they test both the SQL values and the
    // UTF-8 path from the answer to the table.
    standIn.server().script().answer(
        "OEM_DATA", 200,
        oemAnswer(sendTime, {producent(7, logoOf("#06AED5"), {{3, "Falcon"}, {4, "Hawk \"II\""}}),
                             producent(12, logoOf("#F55D3E"), {{3, "Ösprey"}})}));
    requestOemData();
    QCOMPARE(tableContents(),
             (QStringList{"producent_data: 7,5000000000123", "producent_data: 12,5000000000123",
                          "replica_data: 7,3,Falcon", "replica_data: 7,4,Hawk \"II\"",
                          "replica_data: 12,3,Ösprey"}));
    QCOMPARE(logoFile(7), logoOf("#06AED5"));
    QCOMPARE(logoFile(12), logoOf("#F55D3E"));
    QCOMPARE(oem->getProducentLogoPath(7), producentLogoAddress(logoPath(7)));
    // Turns the address back into a path as QML would. cleanPath() removes the doubled slash that
    // a rooted path gets on the way.
    QCOMPARE(QDir::cleanPath(QUrl(oem->getProducentLogoPath(7)).toLocalFile()), logoPath(7));
    QCOMPARE(oem->getReplicaName(7, 4), QStringLiteral("Hawk \"II\""));
    QCOMPARE(oem->getReplicaName(12, 3), QStringLiteral("Ösprey"));
    QCOMPARE(oem->getReplicaName(12, 4), QString());

    standIn.server().script().answer(
        "OEM_DATA", 200,
        oemAnswer(sendTime + 1, {producent(7, logoOf("#44AF69"), {{3, "Falcon Mk2"}})}));
    requestOemData();
    // The second request asks from the time of the first answer, since it was sent before the
    // second answer could be stored.
    QCOMPARE(standIn.server().log().requests("OEM_DATA").last().formValue("oem_last_update_time"),
             QStringLiteral("5000000000123"));
    // Only producer 7 moves on to the new time, 5000000000124. Producer 12 keeps its own, and
    // replica 7/4 stays although the second answer does not name it.
    QCOMPARE(tableContents(),
             (QStringList{"producent_data: 7,5000000000124", "producent_data: 12,5000000000123",
                          "replica_data: 7,3,Falcon Mk2", "replica_data: 7,4,Hawk \"II\"",
                          "replica_data: 12,3,Ösprey"}));
    QCOMPARE(logoFile(7), logoOf("#44AF69"));
    QCOMPARE(logoFile(12), logoOf("#F55D3E"));
    // The next request would ask from the newest time of the two rows, not from the older one of
    // producer 12.
    QCOMPARE(oem->lastUpdateTime(), qint64(5000000000124));
}

void TestOemDataCloud::answersThatStoreNothing_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // Producers the answer adds beside what was stored (an element lacking a key is skipped
    // whole, the others of its answer are stored).
    QTest::addColumn<QStringList>("added");

    // A body that would be stored with status 200: its time is newer than the 1000 stored before
    // and its producer is new, so storing any of it would show.
    const QByteArray good = oemAnswer(2000, {producent(9, logoOf("#000000"), {{1, "Nine"}})});
    // Only 200 counts here. A 201 is refused even with a complete body.
    QTest::newRow("500 with a good body") << 500 << good << QStringList();
    QTest::newRow("201 with a good body") << 201 << good << QStringList();
    QTest::newRow("404") << 404 << QByteArray("{}") << QStringList();
    // Without a send time there is nothing to store as the producer's timestamp, so the answer is
    // dropped although its element is complete.
    QTest::newRow("no send time")
        << 200 << QByteArray(R"({"oem":[{"id":9,"image_data":"PHN2Zy8+","replicas":[]}]})")
        << QStringList();
    QTest::newRow("no oem") << 200 << QByteArray(R"({"server_send_time":2000})") << QStringList();
    // "oem" must be an array; a single producer given directly as an object is not taken.
    QTest::newRow("oem an object")
        << 200
        << QByteArray(R"({"server_send_time":2000,"oem":{"id":9,"image_data":"","replicas":[]}})")
        << QStringList();
    QTest::newRow("empty object") << 200 << QByteArray("{}") << QStringList();
    QTest::newRow("not JSON") << 200 << QByteArray("<html>busy</html>") << QStringList();
    QTest::newRow("array at the top") << 200 << QByteArray("[1,2]") << QStringList();
    // The first element has no logo, the second has an object for its replicas, the third has no
    // id and the fourth is no object. Only 11 is complete. Of its replicas the one without a name
    // is left out and "Two" is stored, which gives one producer row and one replica row.
    QTest::newRow("elements lacking a key are skipped whole")
        << 200
        << QByteArray(R"({"server_send_time":2000,"oem":[)"
                      R"({"id":9,"replicas":[{"id":1,"name":"No logo"}]},)"
                      R"({"id":10,"image_data":"PHN2Zy8+","replicas":{"id":1,"name":"x"}},)"
                      R"({"image_data":"PHN2Zy8+","replicas":[{"id":1,"name":"No id"}]},)"
                      R"("text",)"
                      R"({"id":11,"image_data":"PHN2Zy8+","replicas":[{"id":1},{"id":2,"name":"Two"}]}]})")
        << QStringList{"producent_data: 11,2000", "replica_data: 11,2,Two"};
}

// Each leaves what an earlier answer stored as it was.
void TestOemDataCloud::answersThatStoreNothing()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, added);
    // Stores a known state first, so that the test can see whether the second answer disturbs it.
    standIn.server().script().answer(
        "OEM_DATA", 200, oemAnswer(1000, {producent(7, logoOf("#06AED5"), {{3, "Falcon"}})}));
    requestOemData();
    const QStringList stored = tableContents();
    // One producer row and one replica row. This makes sure that the first answer was stored, as
    // two empty lists would compare equal later.
    QCOMPARE(stored.size(), 2);

    standIn.server().script().answer("OEM_DATA", status, body);
    requestOemData();
    // The scripted status did reach the client, so unchanged tables are OemData's decision and not
    // the result of a lost answer.
    QCOMPARE(link->replies.last().code, status);
    QStringList expected = stored;
    // tableContents() lists producers before replicas. An added producer therefore goes to index
    // 1, right behind producer 7, and an added replica goes to the end: 7, 11, then 7/3, 11/2.
    for (const QString& row : added)
        expected.insert(row.startsWith("producent") ? 1 : expected.size(), row);
    QCOMPARE(tableContents(), expected);
    QCOMPARE(logoFile(7), logoOf("#06AED5"));
    // 9 and 10 are the refused producers, and 0 is the id that an element without one would read
    // as. None of them may leave a logo file behind.
    for (int id : {9, 10, 0})
        QVERIFY(!QFile::exists(logoPath(id)));
    QCOMPARE(QFile::exists(logoPath(11)), !added.isEmpty());
    // The time moves to 2000 only when a producer of the second answer was stored with it.
    QCOMPARE(oem->lastUpdateTime(), added.isEmpty() ? 1000 : 2000);
}

// One insert of an answer fails (the file refuses one replica's name): none of the answer is
// stored, the send time stays the old one and no logo is written, so the next request asks
// for all of it again.
void TestOemDataCloud::failingStatementStoresNoPartOfTheAnswer()
{
    standIn.server().script().answer(
        "OEM_DATA", 200, oemAnswer(1000, {producent(7, logoOf("#06AED5"), {{3, "Falcon"}})}));
    requestOemData();
    // The trigger is stored in the database file, so it also acts on OemData's own connection.
    // ABORT undoes only the refused insert; taking back the earlier ones of the same answer is
    // left to OemData's transaction. The trigger goes when init() deletes the folder.
    QVERIFY(execute("CREATE TRIGGER refuse BEFORE INSERT ON replica_data "
                    "WHEN NEW.name = 'Refused' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const QStringList stored = tableContents();

    // Has to be set up before the answer arrives. Qt Test also fails the test if the expected
    // warning never comes, so the failure must be logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("oem.db:.*refused"));
    // The refused replica stands last, so the changes to producer 7 and the insert of "Good" have
    // already been made when it fails. Unchanged tables afterwards show that these were rolled
    // back.
    standIn.server().script().answer(
        "OEM_DATA", 200,
        oemAnswer(2000, {producent(7, logoOf("#44AF69"), {{3, "Falcon Mk2"}}),
                         producent(8, logoOf("#FFCA05"), {{1, "Good"}, {2, "Refused"}})}));
    requestOemData();
    QCOMPARE(tableContents(), stored);
    // The logos of this answer must wait for the commit: 7 keeps its old file and 8 gets none.
    QCOMPARE(logoFile(7), logoOf("#06AED5"));
    QVERIFY(!QFile::exists(logoPath(8)));
    QCOMPARE(oem->lastUpdateTime(), 1000);

    // Only the form of this request matters. It must ask from 1000, or the cloud would hold back
    // the producers that were not stored.
    requestOemData();
    QCOMPARE(standIn.server().log().requests("OEM_DATA").last().formValue("oem_last_update_time"),
             QStringLiteral("1000"));
}

void TestOemDataCloud::catalogueAnswers_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // Whether the device network manager passes the answer on as the connected unit's.
    QTest::addColumn<bool>("accepted");
    // The expected values are producer, replica and lock in that order, with -1 for one that was
    // not given.
    QTest::addColumn<QVariantList>("announced"); // empty: nothing

    const int unit = NetworkOperation::MOSFET;
    const QByteArray full = R"({"FW":[],"oem":{"customer_id":7,"replica_id":3},"regional_lock":1})";
    QTest::newRow("all three") << unit << 200 << full << true << QVariantList{7, 3, 1};
    QTest::newRow("lock 0 only") << unit << 200 << QByteArray(R"({"regional_lock":0})") << true
                                 << QVariantList{-1, -1, 0};
    // Producer and replica count only as a pair. With the replica missing neither is used, and
    // with no lock either there is nothing to announce.
    QTest::newRow("no replica, no lock")
        << unit << 200 << QByteArray(R"({"oem":{"customer_id":7}})") << true << QVariantList();
    // The lock alone is announced, and the lone producer id is dropped, so both ids are -1.
    QTest::newRow("no replica, lock 0")
        << unit << 200 << QByteArray(R"({"oem":{"customer_id":7},"regional_lock":0})") << true
        << QVariantList{-1, -1, 0};
    // A null lock is treated like a missing one and gives -1, not 0, which would be a real lock
    // value.
    QTest::newRow("null lock")
        << unit << 200 << QByteArray(R"({"oem":{"customer_id":7,"replica_id":3},"regional_lock":null})")
        << true << QVariantList{7, 3, -1};
    QTest::newRow("null lock alone") << unit << 200 << QByteArray(R"({"regional_lock":null})")
                                     << true << QVariantList();
    // Both keys are present, so the pair counts as given, but neither value is a JSON number. Each
    // reads as 0, even the text "7".
    QTest::newRow("ids that are no numbers")
        << unit << 200 << QByteArray(R"({"oem":{"customer_id":"7","replica_id":null}})") << true
        << QVariantList{0, 0, -1};
    QTest::newRow("not JSON") << unit << 200 << QByteArray("oops") << true << QVariantList();
    // The same body as in the first row. Only an answer tagged for the connected unit with status
    // 200 may announce, so a different tag or status alone must silence it.
    QTest::newRow("the Wavlet's catalogue")
        << int(NetworkOperation::WAVLET) << 200 << full << true << QVariantList();
    QTest::newRow("untagged") << int(NetworkOperation::NONE) << 200 << full << true
                              << QVariantList();
    QTest::newRow("an error answer with a body") << unit << 500 << full << true << QVariantList();
    QTest::newRow("201") << unit << 201 << full << true << QVariantList();
    // Without acceptance the slot is not connected at all, so the answer must not reach the unit
    // by some other way.
    QTest::newRow("not accepted (unit swapped)") << unit << 200 << full << false << QVariantList();
}

void TestOemDataCloud::catalogueAnswers()
{
    QFETCH(int, tag);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, accepted);
    QFETCH(QVariantList, announced);
    // Plays the device network manager's part by passing the queue's answers straight to the slot.
    // The checks on tag and status are therefore OemData's own.
    if (accepted)
        connect(&link->queue(), &NetworkCommunicationManager::networkCommunicationResponse,
                oem.get(), &OemData::onFirmwareInfoAccepted);
    // The spy is in place before the request is sent, so no announcement can be missed.
    QSignalSpy spy(oem.get(), &OemData::updateDevice);
    standIn.server().script().answer("DEVICE_FIRMWARE_INFO", status, body);
    link->request(makePost(Post::DEVICE_FIRMWARE_INFO, {{"device_type", "orvik_v3"}},
                           NetworkOperation::Type(tag)));
    // Waits for the first reply, which works because cleanup() has emptied the list.
    QVERIFY(link->waitForReplies(1));
    QCOMPARE(link->replies.last().code, status);
    // When values are expected there must be exactly one announcement, not one for each value.
    QCOMPARE(spy.count(), announced.isEmpty() ? 0 : 1);
    if (!announced.isEmpty())
        QCOMPARE(spy.first(), announced);
    // The queue outlives this row, so its connections to this OemData are taken away before the
    // next row makes its own.
    disconnect(&link->queue(), nullptr, oem.get(), nullptr);
}

// oem.db taken by a folder: the request asks from 0, the answer's logos are still written, and
// lookups answer nothing.
void TestOemDataCloud::databaseThatDoesNotOpen()
{
    // The object is destroyed first so that the file is closed. Removing the file must succeed,
    // which also shows that init() had created it.
    oem.reset();
    QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("oem.db"))));
    // A folder now holds the name, so SQLite can neither open the file nor create it.
    QVERIFY(QDir().mkpath(QDir(folder).filePath(QStringLiteral("oem.db"))));
    oem = std::make_unique<OemData>(&link->queue());
    QVERIFY(!oem->isDatabaseOpen());
    standIn.server().script().answer(
        "OEM_DATA", 200, oemAnswer(1000, {producent(7, logoOf("#06AED5"), {{3, "Falcon"}})}));
    requestOemData();
    // Logos do not depend on the database, so this one is written and its address is found.
    QCOMPARE(logoFile(7), logoOf("#06AED5"));
    QVERIFY(!oem->getProducentLogoPath(7).isEmpty());
    QCOMPARE(oem->getReplicaName(7, 3), QString());
    // Storing and looking up must both be harmless without a database: the call returns and the
    // lookup gives 0, as for an unknown serial number.
    oem->addSerialNumberData(QStringLiteral("S\"1\""), 7, 3);
    QCOMPARE(oem->getSerialNumberData(QStringLiteral("S\"1\""), QStringLiteral("producent")), 0);
    // The first answer carried 1000, but the send time is kept only in the database, so the second
    // request asks from 0 again.
    requestOemData();
    QCOMPARE(standIn.server().log().requests("OEM_DATA").last().formValue("oem_last_update_time"),
             QStringLiteral("0"));
}

QTEST_GUILESS_MAIN(TestOemDataCloud)
#include "tst_oemdatacloud.moc"
