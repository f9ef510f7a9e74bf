/*
 * Keeps the booked accounts and answers EMAIL_CHECK and LOGIN for them. An empty optional means
 * the request is not the book's, and the caller has to answer it; a refusal is a real answer with
 * its own status. A sign-in finds the account, checks the credentials, then the activation, and
 * only then makes a token, which goes into the caller's issued list and, with its owner, into
 * tokenOwners.
 */
#include "cloudaccountbook.h"
#include "cloudanswers.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

CloudAnswer refusal(int status, const char* reason)
{
    return jsonAnswer(status, QJsonObject{{QStringLiteral("error"), QLatin1String(reason)}});
}

} // namespace

void CloudAccountBook::add(const CloudBookAccount& account)
{
    accounts.append(account);
}

// The reference is to the book's own element, so changes made through it change the account; it
// must not be used after clear().
CloudBookAccount& CloudAccountBook::addEmailAccount(const QString& email, const QString& password,
                                                    const QString& nick)
{
    CloudBookAccount account;
    account.profile.email = email;
    account.profile.password = password;
    account.profile.nick = nick;
    account.profile.origin = QStringLiteral("L");
    accounts.append(account);
    return accounts.last();
}

// The password stays empty, so EMAIL_CHECK reports "is_login" false and a LOGIN by password is
// refused.
CloudBookAccount& CloudAccountBook::addGoogleAccount(const QString& email, const QString& nick)
{
    CloudBookAccount account;
    account.profile.email = email;
    account.profile.nick = nick;
    account.profile.origin = QStringLiteral("G");
    account.google = true;
    accounts.append(account);
    return accounts.last();
}

CloudBookAccount& CloudAccountBook::addFacebookAccount(const QString& email, const QString& password,
                                                       const QString& nick)
{
    CloudBookAccount account;
    account.profile.email = email;
    account.profile.password = password;
    account.profile.nick = nick;
    account.profile.origin = QStringLiteral("F");
    account.facebook = true;
    accounts.append(account);
    return accounts.last();
}

// An empty address matches nothing, which also covers a Google token without a readable e-mail. If
// an address was added twice, the first entry is found.
CloudBookAccount* CloudAccountBook::find(const QString& email)
{
    for (CloudBookAccount& account : accounts)
        if (!email.isEmpty() && account.profile.email.compare(email, Qt::CaseInsensitive) == 0)
            return &account;
    return nullptr;
}

std::optional<CloudAnswer> CloudAccountBook::answer(const QString& kind,
                                                    const QList<QPair<QString, QString>>& form,
                                                    TokenForm tokenForm, QList<QByteArray>& issued)
{
    bool present = false;
    if (kind == QLatin1String("EMAIL_CHECK")) {
        const CloudBookAccount* account = find(formValue(form, QStringLiteral("email"), &present));
        if (!account)
            return std::nullopt;
        return jsonAnswer(200, QJsonObject{{QStringLiteral("is_mail_occupied"), true},
                                           {QStringLiteral("is_google"), account->google},
                                           {QStringLiteral("is_login"), !account->profile.password.isEmpty()},
                                           {QStringLiteral("is_facebook"), account->facebook}});
    }
    if (kind != QLatin1String("LOGIN"))
        return std::nullopt;
    // The presence of a Google token decides the way of signing in; "email" and "pswd" are then
    // not read.
    const QString googleToken = formValue(form, QStringLiteral("google_token"), &present);
    CloudBookAccount* account = nullptr;
    QString origin;
    if (present) {
        account = find(tokenPayloadOf(googleToken.toUtf8()).value(QLatin1String("email")).toString());
        if (!account)
            return std::nullopt;
        if (!account->google)
            return refusal(401, "google_not_linked");
        origin = QStringLiteral("G");
    } else {
        account = find(formValue(form, QStringLiteral("email"), &present));
        if (!account)
            return std::nullopt;
        const QString password = formValue(form, QStringLiteral("pswd"), &present);
        // The empty password is tested first because an empty "pswd" would otherwise equal it and
        // let the request in. Here an empty password means no password sign-in, unlike in the
        // default account, where it accepts any.
        if (account->profile.password.isEmpty() || password != account->profile.password)
            return refusal(401, "bad_credentials");
        origin = account->profile.origin;
    }
    // Comes after the credentials, so a wrong password on an account not yet activated gets 401,
    // not 403.
    if (!account->profile.activated)
        return refusal(403, "not_activated");
    // With two tokens already issued the next serial is 3; tokens of one account stay distinct as
    // long as the list only grows.
    const QByteArray token =
        makeToken(account->profile.tokenPayload(origin), issued.size() + 1, tokenForm);
    issued.append(token);
    // Stores the address as the account spells it, not as the request did.
    tokenOwners.insert(token, account->profile.email);
    return jsonAnswer(200, QJsonObject{{QStringLiteral("JWT"), QString::fromLatin1(token)}});
}
