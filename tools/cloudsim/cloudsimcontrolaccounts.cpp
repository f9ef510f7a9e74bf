/*
 * Moves accounts between plain maps and the account book of the server's service, so that a caller
 * needs no account type of its own. bookedAccount and addBookedAccount use the same keys, except
 * that origin is read when an account is added but is not in the map handed back. Nothing is kept
 * here: the calls go straight through to the book.
 */
#include "cloudsimcontrol.h"

#include "cloudserver.h"

bool CloudSimControl::activateAccount(const QString& email)
{
    return server.service().accounts().activate(email);
}

QVariantMap CloudSimControl::bookedAccount(const QString& email) const
{
    const CloudBookAccount* account = server.service().accounts().find(email);
    // An address that the book does not know gives an empty map.
    if (!account)
        return {};
    const CloudAccount& profile = account->profile;
    return {{QStringLiteral("email"), profile.email},       {QStringLiteral("password"), profile.password},
            {QStringLiteral("nick"), profile.nick},         {QStringLiteral("name"), profile.name},
            {QStringLiteral("hsn"), profile.hideSerialNumber}, {QStringLiteral("agr"), profile.statsAgreement},
            {QStringLiteral("activated"), profile.activated}, {QStringLiteral("google"), account->google},
            {QStringLiteral("facebook"), account->facebook}};
}

void CloudSimControl::addBookedAccount(const QVariantMap& fields)
{
    CloudBookAccount account;
    CloudAccount& profile = account.profile;
    profile.email = fields.value(QStringLiteral("email")).toString();
    profile.password = fields.value(QStringLiteral("password")).toString();
    // Without the key, the nick a new CloudAccount starts with is kept.
    profile.nick = fields.value(QStringLiteral("nick"), profile.nick).toString();
    profile.name = fields.value(QStringLiteral("name"), profile.name).toString();
    profile.hideSerialNumber = fields.value(QStringLiteral("hsn"), false).toBool();
    profile.statsAgreement = fields.value(QStringLiteral("agr"), true).toBool();
    profile.activated = fields.value(QStringLiteral("activated"), true).toBool();
    profile.origin = fields.value(QStringLiteral("origin"), QStringLiteral("L")).toString();
    // The origin must be read before this, because it supplies the default: "G" without a google
    // key gives google true and facebook false. An explicit key wins.
    account.google = fields.value(QStringLiteral("google"), profile.origin == QLatin1String("G")).toBool();
    account.facebook =
        fields.value(QStringLiteral("facebook"), profile.origin == QLatin1String("F")).toBool();
    server.service().accounts().add(account);
}

int CloudSimControl::resetEmailCount() const
{
    return server.service().accounts().resetEmails.size();
}
