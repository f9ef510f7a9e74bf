#pragma once

#include "inboxdatabase.h"
#include "networkoperation.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class NetworkCommunicationManager;

// The messages the cloud sends inside its answers: which ones the user has read, the unread
// count for the top bar's badge, and each message as rich text for the inbox page.
//
// Messages come from the application-information answer ("statements_velda", then
// "statements_user", only with 200) and from the unit usage-report answers ("statements_sn",
// whatever the code); each id is handled once a run. inbox.db (connection "inbox") in the
// application-data folder keeps the read states across runs.
class Inbox : public QObject
{
    Q_OBJECT
public:
    explicit Inbox(NetworkCommunicationManager* networkCommunicationManager,
                   QObject* parent = nullptr);
    ~Inbox() override;

    bool isDatabaseOpen() const { return database.isOpen(); }
    int unreadCount() const { return unread; }

    // Handles the messages of the statement array under key of an answer body.
    void parseStatements(const QByteArray& body, const QString& key);

    // Marks the message read or unread; reading an unread one lowers the count. Nothing
    // changes without a database.
    Q_INVOKABLE void setReadState(uint id, bool state);

signals:
    void newMessageArrived(int id, int priority, bool readState, QString title, QString message,
                           QString date);
    void updateUnreadCounter(ushort count);

public slots:
    void onNetworkCommunicationResponse(NetworkOperation::Type networkOperation, QUrl url,
                                        int httpCode, QByteArray data);

private:
    void countUnread();

    InboxDatabase database;
    QList<int> seenIds;
    int unread = 0;
};
