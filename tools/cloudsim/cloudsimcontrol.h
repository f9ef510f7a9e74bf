#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class CloudServer;

// The stand-in as a script or a QML test sees it (the context object "cloud" of the QML
// tests): scripting by kind and mode name, the request log as plain values, the account.
//
//     cloud.fail("LOGIN", "status_500")           // the next LOGIN
//     cloud.fail("FEEDBACK", "slow", 1, 1, 800)   // occurrence, times, delay in ms
//     cloud.answer("EMAIL_CHECK", 200, '{"is_mail_occupied":false, ...}')
//     tryCompare(cloud, "requestTotal", 2)
//     cloud.requests("LOGIN")[0].fields.email
class CloudSimControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString baseAddress READ baseAddress CONSTANT)
    Q_PROPERTY(int requestTotal READ requestTotal NOTIFY requestFinished)
    Q_PROPERTY(int maxOpenAtOnce READ maxOpenAtOnce NOTIFY requestFinished)
public:
    explicit CloudSimControl(CloudServer& server, QObject* parent = nullptr);

    QString baseAddress() const;
    int requestTotal() const;
    int maxOpenAtOnce() const;

    // A failure mode by its name (allCloudFailureModes()); false for an unknown kind or mode.
    Q_INVOKABLE bool fail(const QString& kind, const QString& mode, int occurrence = 1,
                          int times = 1, int delayMs = -1);
    Q_INVOKABLE bool answer(const QString& kind, int status, const QString& body,
                            int occurrence = 1, int times = 1);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void expireTokens();
    Q_INVOKABLE QStringList failureModes() const;
    // Requests of kind (all for an empty kind), each a map: index, kind, path, host, form (a
    // list of [key, value]), fields (key -> first value), bearerToken, hasBearer,
    // signatureValid, status (-1: none yet or never), fault (mode name), openAtArrival.
    Q_INVOKABLE QVariantList requests(const QString& kind = QString()) const;
    Q_INVOKABLE int requestCount(const QString& kind = QString()) const;
    // Account fields: email, password, nick, name, hsn, agr, activated, acceptAnyEmail.
    Q_INVOKABLE void setAccount(const QVariantMap& fields);
    Q_INVOKABLE void clearLog();

signals:
    void requestReceived(int index, const QString& kind);
    void requestFinished(int index, const QString& kind, int status);

private:
    CloudServer& server;
};
