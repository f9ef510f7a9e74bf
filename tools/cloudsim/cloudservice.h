#pragma once

#include "cloudaccount.h"
#include "cloudaccountbook.h"
#include "cloudoauth.h"
#include "cloudscript.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

using CloudForm = QList<QPair<QString, QString>>;

// One firmware version a catalogue offers, with the package the download answers with.
struct CloudFirmwareRelease
{
    QString version;   // "2.4" or "2.5-01"
    QString changelog; // plain text; sent as Base64
    bool force = false;
    QByteArray package;          // the package file; empty: a download of it answers 404
    QByteArray blockChecksumHex; // "fw_file_lrc" before Base64 (hex text); empty: left out
};

// One unit of the user's equipment register, with its gearbox.
struct CloudReplica
{
    int id = 0;
    QString serialNumber;
    int deviceType = 0;
    QString purchase; // "yyyy-MM-dd HH:mm:ss"
    QString warranty; // likewise
    int gearboxId = 0; // 0: no gearbox
    QString gearboxSerialNumber;
    QString gearboxPurchase;
};

// The cloud service's side of the conversation: the realistic answer to every request kind,
// from the account, the equipment register, the firmware catalogues, the messages and the
// producer data it holds. Requests change what it holds as the real service would (a
// registration adds a unit, an edit changes the profile, a sign-in issues a token).
class CloudService
{
public:
    CloudService();

    // The answer to a request of kind with this decoded form and bearer token (empty: none).
    CloudAnswer answer(const QString& kind, const CloudForm& form, const QString& bearerToken);

    CloudAccount& account() { return user; }
    // The other accounts (LOGIN and EMAIL_CHECK for their e-mail addresses) and Google's
    // OAuth endpoints (cloudaccountbook.h, cloudoauth.h).
    CloudAccountBook& accounts() { return book; }
    CloudOAuth& google() { return oauth; }
    // Tokens issued so far, oldest first; expireIssuedTokens() makes them all expired.
    QList<QByteArray> issuedTokens() const { return tokens; }
    void expireIssuedTokens();
    bool isTokenValid(const QString& token) const;

    // Firmware catalogues: "unit" (DEVICE_FIRMWARE_INFO with a device type), "wavlet"
    // (DEVICE_FIRMWARE_INFO without one), "cordex", "kestro".
    QList<CloudFirmwareRelease>& firmware(const QString& family) { return catalogues[family]; }
    // The unit catalogue's "UPG" and "firmware_type" (empty: the key is left out), its "oem"
    // object and "regional_lock" (-1: left out).
    QString upgradeType;
    QString firmwareType;
    QJsonObject unitOem{{QStringLiteral("customer_id"), 1}, {QStringLiteral("replica_id"), 1}};
    int regionalLock = 0;

    QList<CloudReplica>& equipment() { return register_; }
    // Messages: "statements_velda", "statements_user" (APPLICATION_INFO) and "statements_sn"
    // (device reports); statement() makes one element.
    QJsonArray veldaStatements;
    QJsonArray userStatements;
    QJsonArray deviceStatements;
    static QJsonObject statement(int id, const QString& title, const QString& content,
                                 qint64 timestamp, int priority);
    // Producers for OEM_DATA ("oem"), and its "server_send_time".
    QJsonArray producers;
    qint64 serverSendTime = 1700000000;

private:
    CloudAnswer login(const CloudForm& form);
    CloudAnswer accountEdit(const CloudForm& form, const QString& bearerToken);
    CloudAnswer catalogue(const QString& family, bool unit);
    CloudAnswer download(const QString& family, const QString& version, bool withLog);
    CloudAnswer ecosystemData() const;
    CloudAnswer registerReplica(const CloudForm& form);
    CloudAnswer registerGearbox(const CloudForm& form);
    CloudAnswer removeItem(const CloudForm& form);
    bool knowsEmail(const QString& email) const;

    CloudAccount user;
    CloudAccountBook book;
    CloudOAuth oauth;
    QList<QByteArray> tokens;
    QSet<QByteArray> expired;
    QHash<QString, QList<CloudFirmwareRelease>> catalogues;
    QList<CloudReplica> register_;
    int nextItemId = 100;
    int nextLinkId = 4711;
    int nextLogId = 900;
};

// The same answer made faulty for a mode that answers with a body (NoJson, WrongJsonTypes,
// MissingKey); key names the key to leave out (empty: the first one).
CloudAnswer degradedAnswer(const CloudAnswer& answer, CloudFailureMode::Value mode,
                           const QString& key = QString());
