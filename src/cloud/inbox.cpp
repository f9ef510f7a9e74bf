/*
 * Reacts to cloud answers by extracting their statement arrays, matching each id against the
 * stored read states, and announcing new messages and the unread count through signals. An answer
 * is sorted by its URL, parsed, filtered by the ids already seen in this run, and then looked up
 * in the database. The count lives in memory and is rebuilt as messages arrive, while the read
 * states outlast the run.
 */
#include "inbox.h"

#include "inboxstatements.h"
#include "networkcommunicationmanager.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>

namespace {

// Qt derives this folder from the application's organisation and application names, so both must
// be set before an Inbox is constructed.
QString databasePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/inbox.db");
}

} // namespace

Inbox::Inbox(NetworkCommunicationManager* networkCommunicationManager, QObject* parent)
    : QObject(parent), database(QStringLiteral("inbox"), databasePath())
{
    connect(networkCommunicationManager, &NetworkCommunicationManager::networkCommunicationResponse,
            this, &Inbox::onNetworkCommunicationResponse);
}

Inbox::~Inbox() = default;

void Inbox::onNetworkCommunicationResponse(NetworkOperation::Type networkOperation, QUrl url,
                                           int httpCode, QByteArray data)
{
    Q_UNUSED(networkOperation)
    switch (requestFromUrl(url)) {
    // An id present in both arrays is announced from the first one parsed, because the two share
    // seenIds.
    case Post::APPLICATION_INFO:
        if (httpCode != 200)
            return;
        parseStatements(data, QStringLiteral("statements_velda"));
        parseStatements(data, QStringLiteral("statements_user"));
        return;
    case Post::DEVICE_REPORT:
    case Post::WAVLET_DEVICE_REPORT:
        parseStatements(data, QStringLiteral("statements_sn"));
        return;
    default:
        return;
    }
}

void Inbox::countUnread()
{
    ++unread;
    emit updateUnreadCounter(ushort(unread));
}

void Inbox::parseStatements(const QByteArray& body, const QString& key)
{
    for (const InboxStatement& statement : readStatementArray(body, key)) {
        const QDateTime time = QDateTime::fromSecsSinceEpoch(statement.timestamp.toLongLong());
        const int id = statement.id.toInt();
        if (seenIds.contains(id))
            continue;
        seenIds.append(id);
        bool read = false;
        // With no row or no open database, read stays false, so the message counts as unread.
        if (!database.readState(id, &read))
            database.insertUnread(id);
        if (!read)
            countUnread();
        const QString date = QLocale::system().toString(time, QLocale::ShortFormat);
        emit newMessageArrived(id, statement.priority.toInt(), read,
                               decodeStatementText(statement.title),
                               statementRichText(decodeStatementText(statement.content)), date);
    }
}

void Inbox::setReadState(uint id, bool state)
{
    if (!database.isOpen())
        return;
    // Ids are signed in the table; QML hands them over as they arrived.
    const qint64 messageId = int(id);
    // The old state must be fetched before the update below: a second call with true then finds
    // the message read and leaves the count alone.
    bool read = false;
    database.readState(messageId, &read);
    if (state && !read && unread > 0) {
        --unread;
        emit updateUnreadCounter(ushort(unread));
    }
    database.setReadState(messageId, state);
}
