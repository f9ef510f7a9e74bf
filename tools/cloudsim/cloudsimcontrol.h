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
    // The booked accounts (cloudsimcontrolaccounts.cpp): activateAccount lets a registered
    // account sign in (false for an address the book does not hold); bookedAccount gives email,
    // password, nick, name, hsn, agr, activated, google, facebook (empty for none);
    // addBookedAccount takes the same fields ("origin" "L", "G" or "F").
    Q_INVOKABLE bool activateAccount(const QString& email);
    Q_INVOKABLE QVariantMap bookedAccount(const QString& email) const;
    Q_INVOKABLE void addBookedAccount(const QVariantMap& fields);
    Q_INVOKABLE int resetEmailCount() const;
    Q_INVOKABLE void clearLog();
    // Messages and producers the service holds (cloudsimcontrolmessages.cpp). key is
    // "statements_velda", "statements_user" (APPLICATION_INFO) or "statements_sn" (unit
    // reports); false for another key. title and content are plain text, sent as Base64.
    Q_INVOKABLE bool addStatement(const QString& key, int id, const QString& title,
                                  const QString& content, double timestamp, int priority);
    Q_INVOKABLE void clearStatements();
    // A producer of OEM_DATA; replicas a list of {id, name}.
    Q_INVOKABLE void addProducer(int id, const QString& logoSvg, const QVariantList& replicas);
    Q_INVOKABLE void clearProducers();
    // OEM_DATA's "server_send_time": a station whose stored time is older gets the producers.
    Q_INVOKABLE void setServerSendTime(double seconds);

    // The equipment register the service holds for the test (cloudsimcontrolequipment.cpp):
    // addEquipment takes serialNumber, deviceType, purchase and warranty ("yyyy-MM-dd HH:mm:ss"),
    // and gearboxSerialNumber (none when empty); it returns the unit's id. equipment() lists
    // the same fields with id and gearboxId.
    Q_INVOKABLE int addEquipment(const QVariantMap& fields);
    Q_INVOKABLE QVariantList equipment() const;
    Q_INVOKABLE void clearEquipment();

signals:
    void requestReceived(int index, const QString& kind);
    void requestFinished(int index, const QString& kind, int status);

private:
    CloudServer& server;
};
