/*
 * Feeds scripted server answers to an Inbox through a real request queue and checks what comes
 * out. Signals show the messages and the unread counter, and a second SQLite connection reads
 * inbox.db from the outside. For each test init deletes the data folder and makes a new Inbox, and
 * cleanup destroys it so that its database connection is gone before the next one. The environment
 * decides the data folder, the date text and the time zone, so it has to be set before Qt first
 * looks at it.
 */
#include "cloudlink.h"
#include "inbox.h"
#include "inboxstatements.h"
#include "waitfor.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QString base64(const QByteArray& text)
{
    return QString::fromLatin1(text.toBase64());
}

// Builds one message the way the inbox expects it: numbers as text, title and content in base64.
// Tests take an element made here and spoil it to get malformed ones.
QJsonObject statement(int id, const QByteArray& title, const QByteArray& content,
                      qint64 timestamp = 1700000000, int priority = 0)
{
    return QJsonObject{{"id", QString::number(id)},
                       {"title", base64(title)},
                       {"content", base64(content)},
                       {"timestamp", QString::number(timestamp)},
                       {"priority", QString::number(priority)}};
}

QByteArray body(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Starts with the quote that closes the address. Messages are compared character by character, so
// each semicolon and space here is part of what is expected.
const QString linkStyle = QStringLiteral("\"; style=\";text-decoration:none; color:#FFCA05\">");

// Both parts go in unchanged, so a caller expecting escaped text has to pass it already escaped.
QString anchor(const QString& target, const QString& written)
{
    return "<a href=\"" + target + linkStyle + written + "</a>";
}

// One newMessageArrived as "id priority read | title | message | date".
QString arrival(const QList<QVariant>& arguments)
{
    // The three texts go into one arg call, which fills their places in a single pass. With
    // separate calls, a title containing "%5" would have the message put into it.
    return QStringLiteral("%1 %2 %3 | %4 | %5 | %6")
        .arg(arguments.at(0).toInt())
        .arg(arguments.at(1).toInt())
        .arg(arguments.at(2).toBool() ? "read" : "unread")
        .arg(arguments.at(3).toString(), arguments.at(4).toString(), arguments.at(5).toString());
}

QStringList arrivals(const QSignalSpy& spy)
{
    QStringList list;
    for (const QList<QVariant>& arguments : spy)
        list << arrival(arguments);
    return list;
}

// Gives the values the counter signal carried, in order, so a signal too many shows up as well as
// a wrong number.
QList<int> counts(const QSignalSpy& spy)
{
    QList<int> list;
    for (const QList<QVariant>& arguments : spy)
        list << arguments.at(0).toInt();
    return list;
}

} // namespace

// The inbox through the real transport and queue against the stand-in, with LANG and TZ
// pinned: which answers bring messages, how a message's text becomes rich text, the date
// text, the read states in inbox.db across two Inbox objects, and what a bad answer or a
// database that does not open leaves.
class TestInbox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oneAnswerNamingAnIdTwice();
    void messageText_data();
    void messageText();
    void dateInTheSystemShortFormat_data();
    void dateInTheSystemShortFormat();
    void readStatesAcrossTwoInboxes();
    void codeRuleOfEachRequest_data();
    void codeRuleOfEachRequest();
    void malformedElements();
    void schemaAsStored();
    void databaseThatDoesNotOpen();
    void missingDataFolderIsMade();

private:
    // The answer to one request of kind, scripted, through the real queue.
    void answerRequest(const QString& kind, int status, const QByteArray& answer,
                       NetworkOperation::Type tag = NetworkOperation::NONE);
    QStringList rows();

    // Members are destroyed in reverse order: the inbox goes first, then the link whose queue it
    // was given, and the temporary folder last, when nothing has files open in it.
    QTemporaryDir dataHome;
    QString folder;
    CloudStandIn standIn;
    std::unique_ptr<CloudLink> link;
    std::unique_ptr<Inbox> inbox;
};

void TestInbox::initTestCase()
{
    QVERIFY(dataHome.isValid());
    // Has to come before writableLocation is asked, or the tests would work in the data folder of
    // the user who runs them.
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QCoreApplication::setOrganizationName(QStringLiteral("Nortak Enterprise"));
    QCoreApplication::setApplicationName(QStringLiteral("Nortak Control Station"));
    folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // init deletes this folder with all its contents, so the run stops here if it lies outside the
    // temporary one.
    QVERIFY(folder.startsWith(dataHome.path()));
    // The expected dates are written in the en_US form, so another locale is reported here and not
    // as a row of wrong dates.
    QCOMPARE(QLocale::system().name(), QStringLiteral("en_US"));
    registerCloudTypes();
    QString error;
    QVERIFY2(standIn.start(&error), qPrintable(error));
    standIn.installStationConfiguration();
    // One link serves all the tests, which is why cleanup has to empty its list of replies.
    link = std::make_unique<CloudLink>();
}

void TestInbox::init()
{
    standIn.reset();
    // The previous Inbox is already destroyed at this point, so no database is open in the folder.
    // The new one starts without an inbox.db and creates it.
    QDir(folder).removeRecursively();
    inbox = std::make_unique<Inbox>(&link->queue());
    QVERIFY(inbox->isDatabaseOpen());
}

void TestInbox::cleanup()
{
    inbox.reset();
    // The Inbox has to take its named connection with it, because the next one opens its database
    // under the same name.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("inbox")));
    link->replies.clear();
}

// Scripts the answer first, then sends the request and returns when its reply has come in, so the
// caller can check signals and rows at once. A failed QVERIFY leaves only this helper: the calling
// test goes on, though it is marked as failed.
void TestInbox::answerRequest(const QString& kind, int status, const QByteArray& answer,
                              NetworkOperation::Type tag)
{
    // Taken before the request is sent, so the wait is for one reply more than there were, however
    // many earlier calls left in the list.
    const int before = link->replies.size();
    standIn.server().script().answer(kind, status, answer);
    bool known = false;
    // The name of the request is looked up in the enum, so one string serves both the script and
    // the request. A misspelt name leaves known false.
    const auto request = Post::Request(QMetaEnum::fromType<Post::Request>().keyToValue(
        kind.toLatin1().constData(), &known));
    QVERIFY(known);
    link->request(makePost(request, {{"field", "1"}}, tag));
    QVERIFY(link->waitForReplies(before + 1));
    QCOMPARE(link->replies.last().code, status);
}

// Reads the file through a connection of its own, so it sees what is really stored and not what
// the Inbox remembers. A row comes out as "7:0", id and read status, sorted by id; a database that
// does not open gives an empty list.
QStringList TestInbox::rows()
{
    QStringList list;
    {
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        check.setDatabaseName(QDir(folder).filePath(QStringLiteral("inbox.db")));
        if (check.open()) {
            QSqlQuery query(check);
            query.exec(QStringLiteral("SELECT id, read_status FROM inbox_data ORDER BY id"));
            while (query.next())
                list << query.value(0).toString() + ':' + query.value(1).toString();
        }
        check.close();
    }
    // The inner block has destroyed the query and the database object by now. Removing a
    // connection that is still in use makes Qt warn and breaks the queries left on it.
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return list;
}

// Id 7 in both arrays: one message, from "statements_velda", counted once; the same id in a
// later usage-report answer of the run is ignored, a new one there is added.
void TestInbox::oneAnswerNamingAnIdTwice()
{
    QSignalSpy arrived(inbox.get(), &Inbox::newMessageArrived);
    QSignalSpy counted(inbox.get(), &Inbox::updateUnreadCounter);
    answerRequest("APPLICATION_INFO", 200,
                  body({{"statements_velda", QJsonArray{statement(7, "For all", "A")}},
                        {"statements_user", QJsonArray{statement(7, "For you", "B"),
                                                       statement(8, "Yours", "C", 1700000000, 1)}}}));
    QCOMPARE(arrived.count(), 2);
    QCOMPARE(arrived.at(0).at(0).toInt(), 7);
    QCOMPARE(arrived.at(0).at(3).toString(), QStringLiteral("For all"));
    QCOMPARE(arrived.at(1).at(0).toInt(), 8);
    QCOMPARE(arrived.at(1).at(1).toInt(), 1);
    // Three elements came in but only two ids: the counter goes to 1 for 7 and to 2 for 8, and the
    // second 7 raises no signal.
    QCOMPARE(counts(counted), (QList<int>{1, 2}));

    answerRequest("DEVICE_REPORT", 201,
                  body({{"statements_sn", QJsonArray{statement(7, "Again", "A"),
                                                     statement(9, "Unit", "D")}}}),
                  NetworkOperation::MOSFET);
    // The spies have been counting since the start of the test, so 3 is the two messages from
    // before plus id 9.
    QCOMPARE(arrived.count(), 3);
    QCOMPARE(arrived.last().at(0).toInt(), 9);
    QCOMPARE(counts(counted), (QList<int>{1, 2, 3}));
    QCOMPARE(inbox->unreadCount(), 3);
    QCOMPARE(rows(), (QStringList{"7:0", "8:0", "9:0"}));
}

void TestInbox::messageText_data()
{
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expectedTitle");
    QTest::addColumn<QString>("expectedMessage");

    QTest::newRow("two lines") << QByteArray("Hi") << QByteArray("first\nsecond") << "Hi"
                               << "first<br>second";
    QTest::newRow("address without a scheme, with a path")
        << QByteArray("News") << QByteArray("See www.example.com/news/1 today")
        << "News"
        << "See " + anchor("https://www.example.com/news/1", "www.example.com/news/1") + " today";
    // Each place where the address stands becomes one link. Replacing all its occurrences once per
    // find would put links inside links.
    QTest::newRow("addresses with schemes, one named twice")
        << QByteArray("T")
        << QByteArray("http://a.example.org:8080/x and https://b.example.org\nhttps://b.example.org")
        << "T"
        << anchor("http://a.example.org:8080/x", "http://a.example.org:8080/x") + " and " +
               anchor("https://b.example.org", "https://b.example.org") + "<br>" +
               anchor("https://b.example.org", "https://b.example.org");
    // The explicit length keeps the zero byte in the array, as a plain literal would end there.
    // The title takes 10 bytes in UTF-8, so 12 reaches the zero and one letter after it; the body
    // takes 7, so 12 reaches the zero and four letters.
    QTest::newRow("UTF-8 up to the first zero byte")
        << QByteArray("Zażółć\0tail", 12) << QByteArray("Łódź\0hidden", 12) << "Zażółć" << "Łódź";
    // The title passes unchanged, as it is shown as plain text. The body is escaped first and
    // searched for addresses afterwards, so the escaped quote and bracket behind ".png" count as
    // part of the address.
    QTest::newRow("markup in title and body shows as text")
        << QByteArray("<b>Bold</b> & co")
        << QByteArray("<b>x</b> <img src=\"http://evil.example.com/p.png\">")
        << "<b>Bold</b> & co"
        << "&lt;b&gt;x&lt;/b&gt; &lt;img src=&quot;" +
               anchor("http://evil.example.com/p.png&quot;&gt;",
                    "http://evil.example.com/p.png&quot;&gt;");
    QTest::newRow("an anchor of another scheme stays text")
        << QByteArray("T") << QByteArray("<a href=\"javascript:alert(1)\">click</a>") << "T"
        << "&lt;a href=&quot;javascript:alert(1)&quot;&gt;click&lt;/a&gt;";
    // The address runs up to the first space, so the escaped characters go into the link. A raw
    // quote would end the attribute there, while the escaped one stays inside its value.
    QTest::newRow("a path cannot leave the link's attribute")
        << QByteArray("T") << QByteArray("go example.com/a\"><a href=\"file:///etc/passwd\">x")
        << "T"
        << "go " + anchor("https://example.com/a&quot;&gt;&lt;a",
                        "example.com/a&quot;&gt;&lt;a") +
               " href=&quot;file:///etc/passwd&quot;&gt;x";
}

// The title as plain text, the body as rich text with its addresses as links.
void TestInbox::messageText()
{
    QFETCH(QByteArray, title);
    QFETCH(QByteArray, content);
    QFETCH(QString, expectedTitle);
    QFETCH(QString, expectedMessage);
    QSignalSpy arrived(inbox.get(), &Inbox::newMessageArrived);
    answerRequest("APPLICATION_INFO", 200,
                  body({{"statements_velda", QJsonArray{statement(5, title, content)}}}));
    QCOMPARE(arrived.count(), 1);
    QCOMPARE(arrived.first().at(3).toString(), expectedTitle);
    QCOMPARE(arrived.first().at(4).toString(), expectedMessage);
}

// 1700000000 is 22:13:20 UTC on 14 November 2023, so one hour more gives 11:13 PM. 1720000000 is
// 09:46:40 UTC on 3 July 2024, and two hours more give 11:46 AM. 4102444800 is the first moment of
// 2100 in UTC; it lies above 2147483647, the largest signed 32-bit value, and the short year reads
// "00".
void TestInbox::dateInTheSystemShortFormat_data()
{
    QTest::addColumn<qint64>("timestamp");
    QTest::addColumn<QString>("date");
    // TZ is CET-1CEST: UTC+1 in winter, UTC+2 in summer.
    QTest::newRow("winter evening") << qint64(1700000000) << "11/14/23 11:13 PM";
    QTest::newRow("summer") << qint64(1720000000) << "7/3/24 11:46 AM";
    QTest::newRow("beyond 32 bits") << qint64(4102444800) << "1/1/00 1:00 AM";
}

void TestInbox::dateInTheSystemShortFormat()
{
    QFETCH(qint64, timestamp);
    QFETCH(QString, date);
    QSignalSpy arrived(inbox.get(), &Inbox::newMessageArrived);
    answerRequest("APPLICATION_INFO", 200,
                  body({{"statements_velda", QJsonArray{statement(1, "T", "C", timestamp)}}}));
    QCOMPARE(arrived.count(), 1);
    QCOMPARE(arrived.first().at(5).toString(), date);
}

// Read marks go to inbox.db and come back in the next run; reading a message twice lowers the
// count once; a message read earlier is not counted.
void TestInbox::readStatesAcrossTwoInboxes()
{
    const QByteArray answer = body({{"statements_velda",
                                     QJsonArray{statement(7, "Seven", "7", 1, 1), statement(8, "Eight", "8")}}});
    {
        // The inner block ends this spy before the Inbox it watches is destroyed.
        QSignalSpy counted(inbox.get(), &Inbox::updateUnreadCounter);
        answerRequest("APPLICATION_INFO", 200, answer);
        inbox->setReadState(7, true);
        inbox->setReadState(7, true);
        // Two arrivals count up to 2, the first read mark lowers the count to 1, and the second
        // mark for the same message raises no signal.
        QCOMPARE(counts(counted), (QList<int>{1, 2, 1}));
        QCOMPARE(rows(), (QStringList{"7:1", "8:0"}));
    }
    inbox.reset();
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("inbox")));
    // Stands for the next run of the program: the file stays, but all that the first Inbox kept in
    // memory is gone.
    inbox = std::make_unique<Inbox>(&link->queue());
    QSignalSpy arrived(inbox.get(), &Inbox::newMessageArrived);
    QSignalSpy counted(inbox.get(), &Inbox::updateUnreadCounter);
    answerRequest("APPLICATION_INFO", 200, answer);
    QCOMPARE(arrived.count(), 2);
    QVERIFY(arrived.at(0).at(2).toBool());
    QVERIFY(!arrived.at(1).at(2).toBool());
    // Message 7 comes back as read from the file and is not counted, so the only signal is the 1
    // for message 8.
    QCOMPARE(counts(counted), (QList<int>{1}));
    // Marking unread again is stored; it does not raise the count.
    inbox->setReadState(7, false);
    QCOMPARE(rows(), (QStringList{"7:0", "8:0"}));
    QCOMPARE(inbox->unreadCount(), 1);
    inbox->setReadState(8, true);
    QCOMPARE(inbox->unreadCount(), 0);
    // Message 7 was stored as unread but never counted in this run, so marking it read again must
    // not take the count below 0.
    inbox->setReadState(7, true);
    QCOMPARE(inbox->unreadCount(), 0);
    QCOMPARE(rows(), (QStringList{"7:1", "8:1"}));
}

// Application info brings messages at status 200 only, and not under the unit key. Unit reports
// bring them under "statements_sn" at error codes too, as the server may refuse a report and still
// send a message. Adapter reports and producer data bring none even at 200.
void TestInbox::codeRuleOfEachRequest_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("arrives");
    QTest::newRow("application info 200") << "APPLICATION_INFO" << 200 << "statements_user" << true;
    QTest::newRow("application info 201") << "APPLICATION_INFO" << 201 << "statements_velda" << false;
    QTest::newRow("application info 500") << "APPLICATION_INFO" << 500 << "statements_velda" << false;
    QTest::newRow("application info, unit key") << "APPLICATION_INFO" << 200 << "statements_sn" << false;
    QTest::newRow("unit report 201") << "DEVICE_REPORT" << 201 << "statements_sn" << true;
    QTest::newRow("unit report 409") << "DEVICE_REPORT" << 409 << "statements_sn" << true;
    QTest::newRow("unit report 500") << "DEVICE_REPORT" << 500 << "statements_sn" << true;
    QTest::newRow("unit report, program key") << "DEVICE_REPORT" << 200 << "statements_velda" << false;
    QTest::newRow("Wavlet report 400") << "WAVLET_DEVICE_REPORT" << 400 << "statements_sn" << true;
    QTest::newRow("adapter report") << "CORDEX_REPORT" << 200 << "statements_sn" << false;
    QTest::newRow("producer data") << "OEM_DATA" << 200 << "statements_velda" << false;
}

// The message is the same in all rows, so request, status and key alone decide. A message that
// does not arrive must leave no row in the database either.
void TestInbox::codeRuleOfEachRequest()
{
    QFETCH(QString, kind);
    QFETCH(int, status);
    QFETCH(QString, key);
    QFETCH(bool, arrives);
    QSignalSpy arrived(inbox.get(), &Inbox::newMessageArrived);
    answerRequest(kind, status, body({{key, QJsonArray{statement(4, "T", "C")}}}));
    QCOMPARE(arrived.count(), arrives ? 1 : 0);
    QCOMPARE(inbox->unreadCount(), arrives ? 1 : 0);
    QCOMPARE(rows(), arrives ? QStringList{"4:0"} : QStringList());
}

// Elements missing a member, keys that hold no array and bodies that are no JSON add nothing;
// members that are numbers read as empty text (an id 0 is an id like any other).
void TestInbox::malformedElements()
{
    QSignalSpy arrived(inbox.get(), &Inbox::newMessageArrived);
    QJsonObject noPriority = statement(1, "T", "C");
    noPriority.remove("priority");
    QJsonObject noContent = statement(2, "T", "C");
    noContent.remove("content");
    // Only the content is text here. The id, title, timestamp and priority read as empty, which
    // gives id 0 and priority 0, an empty title and the start of the epoch as the date; the 12 and
    // the 5 do not show up anywhere.
    QJsonObject numbers{{"id", 12}, {"title", 5}, {"content", base64("Body")},
                        {"timestamp", 1700000000}, {"priority", 1}};
    answerRequest("APPLICATION_INFO", 200,
                  body({{"statements_velda", QJsonArray{noPriority, noContent, "text", 3, numbers}},
                        {"statements_user", QJsonObject{{"0", statement(3, "T", "C")}}}}));
    // Of six elements one arrives. The date is worked out with the same locale and time zone, as
    // second 0 is one hour later in the pinned zone.
    QCOMPARE(arrivals(arrived),
             (QStringList{"0 0 unread |  | Body | " +
                          QLocale::system().toString(QDateTime::fromSecsSinceEpoch(0),
                                                     QLocale::ShortFormat)}));
    // The first body breaks off inside its array, the second holds an array written as a text.
    // Neither may add to the count or the rows.
    answerRequest("DEVICE_REPORT", 200, "{\"statements_sn\": [");
    answerRequest("DEVICE_REPORT", 200, body({{"statements_sn", "[]"}}));
    QCOMPARE(arrived.count(), 1);
    QCOMPARE(rows(), (QStringList{"0:0"}));
}

// The table exactly as created, one row per message.
void TestInbox::schemaAsStored()
{
    // One message goes through first, so that the row check at the end has something to find.
    answerRequest("APPLICATION_INFO", 200,
                  body({{"statements_velda", QJsonArray{statement(3, "T", "C")}}}));
    QString schema;
    {
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        check.setDatabaseName(QDir(folder).filePath(QStringLiteral("inbox.db")));
        QVERIFY(check.open());
        QSqlQuery query(check);
        // Joins the statements of everything in the database, so an added table or index would
        // change the text. The index SQLite makes by itself for UNIQUE has no statement and is
        // skipped by group_concat.
        QVERIFY(query.exec(QStringLiteral("SELECT group_concat(sql, ';') FROM sqlite_master")));
        QVERIFY(query.next());
        schema = query.value(0).toString();
        check.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    // Because of ON CONFLICT IGNORE, inserting a known id again leaves its row alone, and a
    // message already marked as read stays read.
    QCOMPARE(schema, QStringLiteral("CREATE TABLE inbox_data(id INTEGER, read_status INTEGER, "
                                    "UNIQUE(id) ON CONFLICT IGNORE)"));
    QCOMPARE(rows(), (QStringList{"3:0"}));
}

// inbox.db taken by a folder: every message arrives unread and counted, read marks change
// nothing.
void TestInbox::databaseThatDoesNotOpen()
{
    // The Inbox that init made has to close its database before the file is replaced. SQLite
    // cannot open a folder as a database, so the next Inbox runs without one.
    inbox.reset();
    QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("inbox.db"))));
    QVERIFY(QDir().mkpath(QDir(folder).filePath(QStringLiteral("inbox.db"))));
    inbox = std::make_unique<Inbox>(&link->queue());
    QVERIFY(!inbox->isDatabaseOpen());
    QSignalSpy arrived(inbox.get(), &Inbox::newMessageArrived);
    answerRequest("APPLICATION_INFO", 200,
                  body({{"statements_velda", QJsonArray{statement(3, "T", "C"), statement(4, "T", "C")}}}));
    QCOMPARE(arrived.count(), 2);
    QVERIFY(!arrived.at(0).at(2).toBool());
    QCOMPARE(inbox->unreadCount(), 2);
    // Without a database the read mark is neither stored nor counted, so the counter stays at 2.
    inbox->setReadState(3, true);
    QCOMPARE(inbox->unreadCount(), 2);
}

// The first start of the program: nothing has made the application-data folder yet.
void TestInbox::missingDataFolderIsMade()
{
    // init has already made the folder by creating an Inbox, so both have to go before the case
    // can start.
    inbox.reset();
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(!QFileInfo::exists(folder));
    inbox = std::make_unique<Inbox>(&link->queue());
    QVERIFY(inbox->isDatabaseOpen());
    QVERIFY(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("inbox.db"))));
}

// Written out because the environment must be set before the application object exists, which the
// usual test macros leave no room for.
int main(int argc, char** argv)
{
    // The date text follows the system locale and time zone: both pinned before Qt reads them.
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANG", "en_US.UTF-8");
    // In this POSIX form the sign is reversed: "-1" is one hour ahead of UTC. Summer time runs
    // from the last Sunday of March to the last Sunday of October, and writing the rule out means
    // no time zone database is needed.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    QCoreApplication app(argc, argv);
    // Declared after the application, so it is destroyed before it, together with its link and its
    // inbox.
    TestInbox test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_inbox.moc"
