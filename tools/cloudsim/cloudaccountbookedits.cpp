/*
 * Answers the requests that create or change booked accounts: nick checks, password resets,
 * registrations by email or Google token, and edits by a signed-in owner. Each request is matched
 * against the accounts held by the book, and the changes are written straight into the entry found
 * or added. An empty optional means the book has no answer of its own for that request. An email
 * registration starts out not activated, and activate() is the step that completes it.
 */
#include "cloudaccountbook.h"
#include "cloudanswers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Form = QList<QPair<QString, QString>>;

CloudAnswer statusAnswer(int status, const char* text)
{
    return jsonAnswer(status, QJsonDocument(QJsonObject{{QStringLiteral("status"), QLatin1String(text)}}));
}

CloudAnswer refusal(int status, const char* reason)
{
    return jsonAnswer(status, QJsonDocument(QJsonObject{{QStringLiteral("error"), QLatin1String(reason)}}));
}

} // namespace

// Branches on the kind, then on which form fields were sent. Kinds other than the three compared
// here yield std::nullopt without touching the book.
std::optional<CloudAnswer> CloudAccountBook::registrationAnswer(const QString& kind, const Form& form)
{
    if (kind == QLatin1String("NICK_CHECK")) {
        const QString nick = formValue(form, QStringLiteral("nick"));
        // Case is ignored, so "Anna" is taken once "anna" is booked. An empty nick matches
        // nothing, even an account whose own nick is empty, and ends in std::nullopt like a free
        // one.
        for (const CloudBookAccount& account : qAsConst(accounts))
            if (!nick.isEmpty() && account.profile.nick.compare(nick, Qt::CaseInsensitive) == 0)
                return jsonAnswer(200, QJsonDocument(QJsonObject{{QStringLiteral("nick_available"), false}}));
        return std::nullopt;
    }
    if (kind == QLatin1String("PASSWORD_RESET")) {
        const QString email = formValue(form, QStringLiteral("email"));
        if (!find(email))
            return std::nullopt;
        // Only addresses with a booked account are recorded; an unknown one has already left with
        // std::nullopt.
        resetEmails << email;
        return jsonAnswer(200, QJsonDocument(QJsonObject{{QStringLiteral("email_passed"), true},
                                                         {QStringLiteral("email_send"), true}}));
    }
    if (kind != QLatin1String("REGISTRATION"))
        return std::nullopt;
    bool viaGoogle = false;
    // The presence of the field picks the Google path, not its value: a google_token sent empty
    // still goes that way and never reaches the email and password path.
    const QString googleToken = formValue(form, QStringLiteral("google_token"), &viaGoogle);
    bool withNick = false;
    const QString nick = formValue(form, QStringLiteral("nick"), &withNick);
    const QString hsn = formValue(form, QStringLiteral("hsn"));
    const QString agreement = formValue(form, QStringLiteral("agreement"));
    if (viaGoogle) {
        const QString email =
            tokenPayloadOf(googleToken.toUtf8()).value(QLatin1String("email")).toString();
        CloudBookAccount* account = find(email);
        // Without a nick field the request can only link: the booked account gains Google as a way
        // in and keeps the rest of its profile. With a nick field, even an empty one, it is a
        // sign-up, so the same token for a booked email gets 403 instead of "linked".
        if (!withNick) {
            if (!account)
                return std::nullopt;
            account->google = true;
            return statusAnswer(200, "linked");
        }
        // toString() gives an empty string when the payload has no email or one that is not a
        // string, and no account may be made under an empty address.
        if (account || email.isEmpty())
            return refusal(403, "account_exists");
        CloudBookAccount& made = addGoogleAccount(email, nick);
        made.profile.name.clear();
        // Only the exact text "1" switches the flag on; a missing field or "true" leaves it off.
        made.profile.hideSerialNumber = hsn == QLatin1String("1");
        made.profile.statsAgreement = agreement == QLatin1String("1");
        return statusAnswer(200, "registered");
    }
    const QString email = formValue(form, QStringLiteral("email"));
    // A repeated registration is told apart by activation: 409 while the first one still waits for
    // activate(), 403 afterwards.
    if (const CloudBookAccount* account = find(email)) {
        return account->profile.activated ? refusal(403, "account_exists")
                                          : refusal(409, "activation_email_sent");
    }
    if (email.isEmpty())
        return refusal(400, "no_email");
    CloudBookAccount& made =
        addEmailAccount(email, formValue(form, QStringLiteral("pswd")), nick);
    made.profile.name = formValue(form, QStringLiteral("name"));
    made.profile.hideSerialNumber = hsn == QLatin1String("1");
    made.profile.statsAgreement = agreement == QLatin1String("1");
    // The 202 below promises a pending account, and the 409 branch above depends on this flag
    // being false.
    made.profile.activated = false;
    return statusAnswer(202, "activation_email_sent");
}

// Goes from the token to its owner's email and from there to the account. Every refusal comes
// before the first write, so a refused edit leaves the profile as it was.
std::optional<CloudAnswer> CloudAccountBook::editAnswer(const Form& form, const QByteArray& bearerToken,
                                                        bool tokenValid)
{
    const auto owner = tokenOwners.constFind(bearerToken);
    if (owner == tokenOwners.constEnd())
        return std::nullopt;
    CloudBookAccount* account = find(*owner);
    if (!account)
        return std::nullopt;
    // Checked after the owner lookup, so 410 is given only for a token the book knows; an unknown
    // token gives std::nullopt even when tokenValid is false.
    if (!tokenValid)
        return refusal(410, "token_expired");
    CloudAccount& profile = account->profile;
    bool changesPassword = false;
    const QString newPassword = formValue(form, QStringLiteral("pswd"), &changesPassword);
    // The old password is asked for only when there is one. An account with an empty password,
    // such as one used through Google alone, can set its first without old_pswd.
    if (changesPassword && !profile.password.isEmpty()
        && formValue(form, QStringLiteral("old_pswd")) != profile.password)
        return refusal(400, "wrong_old_password");
    QJsonArray applied;
    // Fields are applied in the order sent, so of two nick fields the last one wins, while pswd
    // takes the first value, the one formValue() found. Names not listed here, old_pswd among
    // them, are skipped and left out of the reply: nick=a, x=1, hsn=1 answers ["nick","hsn"].
    for (const auto& pair : form) {
        if (pair.first == QLatin1String("nick"))
            profile.nick = pair.second;
        else if (pair.first == QLatin1String("name"))
            profile.name = pair.second;
        else if (pair.first == QLatin1String("pswd"))
            profile.password = newPassword;
        else if (pair.first == QLatin1String("hsn"))
            profile.hideSerialNumber = pair.second == QLatin1String("1");
        else if (pair.first == QLatin1String("agreement"))
            profile.statsAgreement = pair.second == QLatin1String("1");
        else
            continue;
        applied.append(pair.first);
    }
    return jsonAnswer(200, QJsonDocument(applied));
}

// False means only that the email is not booked; activating an account twice returns true both
// times.
bool CloudAccountBook::activate(const QString& email)
{
    CloudBookAccount* account = find(email);
    if (!account)
        return false;
    account->profile.activated = true;
    return true;
}

QString CloudAccountBook::describe() const
{
    QStringList lines;
    for (const CloudBookAccount& account : accounts) {
        QStringList ways;
        if (!account.profile.password.isEmpty())
            ways << QStringLiteral("password");
        if (account.google)
            ways << QStringLiteral("google");
        if (account.facebook)
            ways << QStringLiteral("facebook");
        // All five values go into one arg() call, which replaces them in a single pass, so a "%1"
        // inside a nick is printed as it stands. An account with no way in ends in "()".
        lines << QStringLiteral("%1 nick=%2 ori=%3 %4 (%5)")
                     .arg(account.profile.email, account.profile.nick, account.profile.origin,
                          account.profile.activated ? QStringLiteral("activated")
                                                    : QStringLiteral("not activated"),
                          ways.join(QLatin1Char(',')));
    }
    return lines.isEmpty() ? QStringLiteral("no booked accounts") : lines.join(QLatin1Char('\n'));
}
