// The cost of storing a producer-data answer, run by hand:
//     build/bench/bench_oemdata [--rounds 9]
// One answer of 100 producers with 100 replicas and a small logo each goes through
// OemData::onNetworkCommunicationResponse (JSON reading, one transaction, the logo files),
// beside a bare insert of the same rows in one transaction with one prepared statement per
// table and the same file writes. Each round starts from an empty data folder. Prints the
// medians of both and their ratio.
#include "cloudlink.h"
#include "networkcommunication.h"
#include "networkcommunicationmanager.h"
#include "oemdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The answer holds 100 x 100 = 10000 replicas under 100 producers, each producer with one logo;
// both sides loop up to these same counts, so they must change together.
constexpr int producentCount = 100;
constexpr int replicaCount = 100;
// A fixed time keeps the rows the same in each run. It travels as a JSON double, which holds whole
// numbers of this size exactly.
constexpr qint64 sendTime = 1700000000;

// The id in the text makes each producer's picture different. The answer carries these bytes as
// Base64, while the bare side writes them as they are.
QByteArray logoOf(int id)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"><rect width=\"64\" "
           "height=\"64\" rx=\"8\" fill=\"#06AED5\"/><text x=\"8\" y=\"40\">" +
           QByteArray::number(id) + "</text></svg>";
}

// The answer, the bare rows and the check in main all take names from here, so they agree;
// replicaName(100, 100) gives "Replica 100-100".
QString replicaName(int producent, int replica)
{
    return QStringLiteral("Replica %1-%2").arg(producent).arg(replica);
}

// Ids run from 1, as in bareInsert. main builds the body once before the rounds, so making the
// JSON is in neither time.
QByteArray answerBody()
{
    QJsonArray producents;
    for (int p = 1; p <= producentCount; ++p) {
        QJsonArray replicas;
        for (int r = 1; r <= replicaCount; ++r)
            replicas.append(QJsonObject{{"id", r}, {"name", replicaName(p, r)}});
        producents.append(QJsonObject{{"id", p},
                                      {"image_data", QString::fromLatin1(logoOf(p).toBase64())},
                                      {"replicas", replicas}});
    }
    return QJsonDocument(QJsonObject{{"server_send_time", double(sendTime)}, {"oem", producents}})
        .toJson(QJsonDocument::Compact);
}

// The same rows and files, written as plainly as SQLite allows.
void bareInsert(const QString& folder)
{
    const QString name = QStringLiteral("bare");
    {
        // The handles live in a block of their own because the connection can be removed cleanly
        // only when no QSqlDatabase or QSqlQuery object uses it any more.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // The folder has to exist by now: SQLite creates a missing database file but not a missing
        // folder.
        database.setDatabaseName(QDir(folder).filePath(QStringLiteral("bare.db")));
        database.open();
        QSqlQuery create(database);
        create.exec("CREATE TABLE IF NOT EXISTS producent_data (id INTEGER UNIQUE ON CONFLICT "
                    "REPLACE, timestamp INTEGER)");
        create.exec("CREATE TABLE IF NOT EXISTS replica_data (producent_id INTEGER, replica_id "
                    "INTEGER, name TEXT, UNIQUE (producent_id, replica_id) ON CONFLICT REPLACE)");
        // Without this, SQLite would commit each of the 10100 inserts on its own, and the commits
        // would swamp the cost of the rows.
        database.transaction();
        QSqlQuery replica(database);
        // Prepared once and only bound again for each row, so the statement is parsed a single
        // time.
        replica.prepare("INSERT OR REPLACE INTO replica_data (producent_id, replica_id, name) "
                        "VALUES (?, ?, ?)");
        QSqlQuery producent(database);
        producent.prepare("INSERT OR REPLACE INTO producent_data (id, timestamp) VALUES (?, ?)");
        for (int p = 1; p <= producentCount; ++p) {
            for (int r = 1; r <= replicaCount; ++r) {
                replica.bindValue(0, p);
                replica.bindValue(1, r);
                replica.bindValue(2, replicaName(p, r));
                replica.exec();
            }
            producent.bindValue(0, p);
            producent.bindValue(1, sendTime);
            producent.exec();
        }
        database.commit();
        QDir().mkpath(QDir(folder).filePath(QStringLiteral("bare_logos")));
        for (int p = 1; p <= producentCount; ++p) {
            QFile logo(QDir(folder).filePath(QStringLiteral("bare_logos/%1.svg").arg(p)));
            if (logo.open(QIODevice::WriteOnly | QIODevice::Truncate))
                logo.write(logoOf(p));
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty; main runs
// at least one counted round. Nine values give the sorted values[4], four give the mean of
// values[1] and values[2].
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dataHome;
    // Must be set before the data folder is asked for below; otherwise the rounds would empty and
    // fill the user's real data folder.
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    // Both names become part of the AppDataLocation path, so they too are set before the folder is
    // looked up.
    QCoreApplication::setOrganizationName(QStringLiteral("Nortak Enterprise"));
    QCoreApplication::setApplicationName(QStringLiteral("Nortak Control Station"));
    int rounds = 9;
    const QStringList arguments = app.arguments();
    const int at = arguments.indexOf(QStringLiteral("--rounds"));
    // Index 0 is the program itself and -1 means the option is absent. Text that is not a number
    // reads as 0 and is raised to 1 round.
    if (at > 0 && at + 1 < arguments.size())
        rounds = std::max(1, arguments.at(at + 1).toInt());

    // The answer's kind is read from its address as the queue hands it on.
    CloudStandIn standIn;
    QString error;
    if (!standIn.start(&error)) {
        std::fprintf(stderr, "the cloud stand-in does not start: %s\n", qPrintable(error));
        return 1;
    }
    standIn.installStationConfiguration();
    const QUrl url(standIn.server().urlOf(QStringLiteral("OEM_DATA")));
    const QByteArray body = answerBody();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    NetworkCommunication transport;
    NetworkCommunicationManager queue(&transport);

    std::vector<double> station;
    std::vector<double> bare;
    // Runs rounds + 1 times: with the default 9 there are ten passes, and pass 0 is left out of
    // both lists.
    for (int round = 0; round <= rounds; ++round) {
        // Also removes bare.db and bare_logos of the pass before, so neither side replaces old
        // rows.
        QDir(folder).removeRecursively();
        QElapsedTimer clock;
        {
            OemData oem(&queue);
            // Started after the constructor, so only the handling of the answer is timed. The bare
            // side's time does include opening its database and creating the tables.
            clock.start();
            oem.onNetworkCommunicationResponse(NetworkOperation::NONE, url, 200, body);
            const double ms = clock.nsecsElapsed() / 1e6;
            // Asks for the very last replica of the answer, after the time has been taken, so the
            // lookup is not counted.
            if (oem.getReplicaName(producentCount, replicaCount) != replicaName(producentCount, replicaCount)) {
                std::fprintf(stderr, "the answer was not stored\n");
                return 1;
            }
            if (round > 0) // the first round warms the caches up
                station.push_back(ms);
        }
        clock.start();
        bareInsert(folder);
        if (round > 0)
            bare.push_back(clock.nsecsElapsed() / 1e6);
    }
    const double stationMs = median(station);
    const double bareMs = median(bare);
    std::printf("answer of %d producers x %d replicas, %d rounds (medians)\n", producentCount,
                replicaCount, rounds);
    std::printf("through OemData: %.1f ms\nbare insert:     %.1f ms\nratio:           %.2f\n",
                stationMs, bareMs, stationMs / bareMs);
    return 0;
}
