#pragma once

#include "cloudaccount.h"
#include "cloudscript.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QPair>
#include <QString>

#include <optional>

// One account of the book: its profile (as in CloudAccount: e-mail, nick, name, "hsn", "agr",
// activated, the "ori" its tokens carry) and the ways it signs in. An empty password means
// the account has none: it signs in only through Google or Facebook.
struct CloudBookAccount
{
    CloudAccount profile;
    bool google = false;   // Google sign-in was added to it ("is_google")
    bool facebook = false; // it came from Facebook ("is_facebook")
};

// The accounts the stand-in knows besides its default one (CloudService::account()), for the
// sign-in (LOGIN) and the e-mail check (EMAIL_CHECK). A request that names an e-mail address
// of the book is answered from the book; any other is left to the default account.
//
//     server.service().accounts().add(CloudBookAccount{...});
//     server.service().accounts().addEmailAccount("a@example.com", "secret");
//     server.service().accounts().addGoogleAccount("g@example.com");   // no password
class CloudAccountBook
{
public:
    void add(const CloudBookAccount& account);
    CloudBookAccount& addEmailAccount(const QString& email, const QString& password,
                                      const QString& nick = QStringLiteral("booked"));
    CloudBookAccount& addGoogleAccount(const QString& email,
                                       const QString& nick = QStringLiteral("googler"));
    CloudBookAccount& addFacebookAccount(const QString& email, const QString& password = QString(),
                                         const QString& nick = QStringLiteral("facer"));
    CloudBookAccount* find(const QString& email);
    QList<CloudBookAccount>& all() { return accounts; }
    void clear()
    {
        accounts.clear();
        tokenOwners.clear();
        resetEmails.clear();
    }

    // The answer to a LOGIN or an EMAIL_CHECK that names a booked account (by "email", or by
    // the e-mail inside the id token of "google_token"); none for any other request. A token
    // issued is appended to issued (so that the service takes it as a bearer token later).
    std::optional<CloudAnswer> answer(const QString& kind, const QList<QPair<QString, QString>>& form,
                                      TokenForm tokenForm, QList<QByteArray>& issued);

    // Registration and profile services of the book (cloudaccountbookedits.cpp).
    //
    // NICK_CHECK: taken when a booked account holds the nick (none: left to the caller).
    // REGISTRATION: "email" ...: a booked address 403 (activated) or 409 (the activation
    //   e-mail went out already); a new one is booked, not activated, and answered 202.
    //   "google_token" with "nick": a booked address 403, a new one booked as a Google account
    //   (activated) and answered 200. "google_token" alone adds Google sign-in to the booked
    //   account of the token's address, 200 (none: left to the caller).
    // PASSWORD_RESET: a booked address gets the e-mail, counted in resetEmails.
    std::optional<CloudAnswer> registrationAnswer(const QString& kind,
                                                  const QList<QPair<QString, QString>>& form);
    // ACCOUNT_EDIT by the bearer token of a booked account (none for another token): 410 for
    // an expired token, 400 when "pswd" comes with an "old_pswd" that is not the account's
    // password (an account without one takes any), else 200 with the array of the keys
    // applied ("nick", "name", "pswd", "hsn", "agreement"), which the next sign-in carries.
    std::optional<CloudAnswer> editAnswer(const QList<QPair<QString, QString>>& form,
                                          const QByteArray& bearerToken, bool tokenValid);
    // Lets a registered account sign in; false for an address the book does not hold.
    bool activate(const QString& email);
    // One line per account: e-mail, nick, origin, activated, how it signs in.
    QString describe() const;
    QStringList resetEmails;

private:
    QList<CloudBookAccount> accounts;
    // Whose each token the book issued is, by e-mail address.
    QHash<QByteArray, QString> tokenOwners;
};
