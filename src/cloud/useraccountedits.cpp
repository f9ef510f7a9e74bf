// The account operations besides signing in: registration and its nick check, the password
// reset, and the profile edit with its nick check and the renewed sign-in after it.
#include "useraccount.h"

#include "accountanswers.h"
#include "applicationidentity.h"
#include "countrynumbers.h"
#include "devicereport.h"

#include <QSettings>

namespace {

using Fields = QList<QPair<QString, QString>>;

// Reads the stored setting afresh on each call. A missing key counts as "false", and only the
// exact text "true" counts as an open session.
bool sessionOpen()
{
    return QSettings(organizationName(), applicationName())
               .value(QStringLiteral("Account/Online"), QStringLiteral("false"))
               .toString()
           == QLatin1String("true");
}

} // namespace

// applyEdit turns this text back into a bool by comparing it with "1", so the two must change
// together.
QString UserAccount::flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Both fields derive from one reading of the country code, so the number and the ISO code in a
// request cannot disagree.
QList<QPair<QString, QString>> UserAccount::countryFields()
{
    const QString code = countryCode();
    return {{QStringLiteral("country"), QString::number(countryNumber(code))},
            {QStringLiteral("country_code_iso"), code}};
}

// The answer does not say which page asked, so the origin is kept in attemptOrigin until
// onNickCheckAnswer turns 0 back into "L" and 1 into "G". Any other origin becomes 2.
void UserAccount::checkNickRequest(QString origin, QString nick)
{
    if (origin == QLatin1String("L"))
        attemptOrigin = 0;
    else if (origin == QLatin1String("G"))
        attemptOrigin = 1;
    else
        attemptOrigin = 2;
    send(Post::NICK_CHECK, {{QStringLiteral("nick"), nick}});
}

void UserAccount::registrationRequest(QString email, QString password, QString nick,
                                      QString nameAndSurname, bool statsAgreement,
                                      bool hideSerialNumber)
{
    Fields fields{{QStringLiteral("email"), email},
                  {QStringLiteral("pswd"), password},
                  {QStringLiteral("nick"), nick},
                  {QStringLiteral("name"), nameAndSurname}};
    fields << countryFields();
    fields << Fields{{QStringLiteral("hsn"), flag(hideSerialNumber)},
                     {QStringLiteral("agpp"), QStringLiteral("1")},
                     {QStringLiteral("agreement"), flag(statsAgreement)}};
    send(Post::REGISTRATION, fields);
}

// The Google token stands in for email, password and name. It goes out as the same request type as
// the ordinary registration, with the same country and consent fields.
void UserAccount::registrationViaTokenRequest(QString nick, bool statsAgreement,
                                              bool hideSerialNumber)
{
    Fields fields{{QStringLiteral("google_token"), google.idToken()},
                  {QStringLiteral("nick"), nick}};
    fields << countryFields();
    fields << Fields{{QStringLiteral("hsn"), flag(hideSerialNumber)},
                     {QStringLiteral("agpp"), QStringLiteral("1")},
                     {QStringLiteral("agreement"), flag(statsAgreement)}};
    send(Post::REGISTRATION, fields);
}

// Answers to both kinds of nick check arrive here, and nickCheckForEdit alone tells them apart.
// The HTTP code matters only to the edit; the registration check judges the body.
void UserAccount::onNickCheckAnswer(int httpCode, const QByteArray& data)
{
    if (nickCheckForEdit) {
        onEditNickCheckAnswer(httpCode, data);
        return;
    }
    const std::optional<bool> available = readNickAvailable(data);
    if (!available) {
        emit unexpectedError();
        return;
    }
    if (!*available) {
        emit nickOccupied();
        return;
    }
    // With origin 2 neither branch matches, so a free nick is then announced to nobody.
    if (attemptOrigin == 0)
        emit registrationApproved(QStringLiteral("L"));
    else if (attemptOrigin == 1)
        emit registrationApproved(QStringLiteral("G"));
}

// Only the email check is sent here. The address and the Facebook mark wait in members until
// onResetEmailCheck decides whether the reset itself may follow.
void UserAccount::resetPasswordRequest(QString email, bool isFacebookResetRequest)
{
    facebookReset = isFacebookResetRequest;
    // Cleared so that a value left by an earlier reset cannot reach this one's success signal.
    hasAccountPassword = false;
    resetPending = true;
    resetEmail = email;
    send(Post::EMAIL_CHECK, {{QStringLiteral("email"), email}});
}

// Failure codes: 0 when no account uses the address, 1 when it signs in only through Google or
// Facebook, 2 when a Facebook reset was asked for an address without Facebook. For example,
// isGoogle with isLogin false gives 1, while isGoogle with isLogin true goes on to the reset.
void UserAccount::onResetEmailCheck(bool occupied, bool isGoogle, bool isFacebook, bool isLogin)
{
    if (!occupied) {
        emit resetPasswordFailed(0);
        return;
    }
    if (facebookReset) {
        if (isFacebook) {
            // Kept for onPasswordResetAnswer, whose success signal reports whether the account
            // already had a password.
            hasAccountPassword = isLogin;
            send(Post::PASSWORD_RESET, {{QStringLiteral("email"), resetEmail}});
        } else {
            facebookReset = false;
            hasAccountPassword = false;
            emit resetPasswordFailed(2);
        }
        return;
    }
    if ((isGoogle || isFacebook) && !isLogin) {
        emit resetPasswordFailed(1);
        return;
    }
    send(Post::PASSWORD_RESET, {{QStringLiteral("email"), resetEmail}});
}

void UserAccount::onPasswordResetAnswer(const QByteArray& data)
{
    // The marks are copied and cleared before any signal goes out. A slot that starts another
    // reset straight away would otherwise have its new marks wiped.
    const bool sent = readResetEmailSent(data);
    const bool wasFacebookReset = facebookReset;
    const bool accountHadPassword = hasAccountPassword;
    facebookReset = false;
    hasAccountPassword = false;
    if (sent)
        emit resetPasswordSuccess(wasFacebookReset, accountHadPassword);
    else
        emit unexpectedError();
}

// Collects only the values that differ from the profile and stops at the first refusal, so one
// call reports at most one failure code. Without an open session, or with nothing changed, it
// returns without a signal.
void UserAccount::editRequest(QString nick, QString name, QString oldPassword,
                              QString newPassword, bool statsAgreement, bool hideSerialNumber)
{
    editChanges.clear();
    if (!sessionOpen())
        return;
    // The lengths are checked only for a changed value: a profile whose nick or name is shorter
    // (a Google registration sends no name) can still change everything else.
    const bool nickChanged = nick != profileNick;
    // A changed nick needs at least 3 characters and a changed name at least 4: "ab" is refused
    // with 1, "abc" passes.
    if (nickChanged && nick.size() < 3) {
        emit editFailure(1);
        return;
    }
    if (nickChanged)
        editChanges.append({QStringLiteral("nick"), nick});
    const bool nameChanged = name != profileName;
    if (nameChanged && name.size() < 4) {
        emit editFailure(2);
        return;
    }
    if (nameChanged)
        editChanges.append({QStringLiteral("name"), name});
    // The helper has already emitted its failure code when it returns false.
    if (!appendPasswordChange(oldPassword, newPassword))
        return;
    if (statsAgreement != this->statsAgreement)
        editChanges.append({QStringLiteral("agreement"), flag(statsAgreement)});
    if (hideSerialNumber != this->hideSerialNumber)
        editChanges.append({QStringLiteral("hsn"), flag(hideSerialNumber)});
    if (editChanges.isEmpty())
        return;
    if (nickChanged) {
        // Marked only now that the check is really sent: an edit refused above leaves no mark
        // for the next one.
        nickCheckForEdit = true;
        // The other changes wait in editChanges and are sent by onEditNickCheckAnswer once the
        // nick proves free.
        send(Post::NICK_CHECK, {{QStringLiteral("nick"), nick}});
        return;
    }
    sendEdit();
}

// Returns true when the edit may go on, either because both password fields are empty or because
// the change was appended. Code 4 stands for a new password under 5 characters, 5 for a wrong old
// one.
bool UserAccount::appendPasswordChange(const QString& oldPassword, const QString& newPassword)
{
    const int length = newPassword.size();
    if (length == 0 && oldPassword.isEmpty())
        return true;
    if (length == 0 && accountType != 0) {
        emit editFailure(4);
        return false;
    }
    // For account type 0 the old password is judged before the new one's length: a wrong old
    // password with the new one "abc" gives 5, a right one gives 4.
    if (accountType == 0 && oldPassword != password) {
        emit editFailure(5);
        return false;
    }
    if (length < 5) {
        emit editFailure(4);
        return false;
    }
    // A held password must match for the other account types too. When none is held there is
    // nothing to compare with, and the old password is sent as typed.
    if (!password.isEmpty()) {
        if (password != oldPassword) {
            emit editFailure(5);
            return false;
        }
        editChanges.append({QStringLiteral("old_pswd"), password});
    } else {
        editChanges.append({QStringLiteral("old_pswd"), oldPassword});
    }
    editChanges.append({QStringLiteral("pswd"), newPassword});
    return true;
}

// editChanges is kept after sending, because applyEdit looks up the sent values there when the
// answer comes.
void UserAccount::sendEdit()
{
    send(Post::ACCOUNT_EDIT, editChanges);
}

void UserAccount::onEditNickCheckAnswer(int httpCode, const QByteArray& data)
{
    // Cleared before any exit, so the next nick answer goes to the registration branch again.
    nickCheckForEdit = false;
    if (httpCode == -1) {
        emit editFailure(-1);
        return;
    }
    // The body is read only on 200. Any other code joins an unreadable body as failure 0, while a
    // taken nick gives 6.
    const std::optional<bool> available = httpCode == 200 ? readNickAvailable(data) : std::nullopt;
    if (!available) {
        emit editFailure(0);
        return;
    }
    if (!*available) {
        emit editFailure(6);
        return;
    }
    sendEdit();
}

void UserAccount::onAccountEditAnswer(int httpCode, const QByteArray& data)
{
    if (httpCode == -1) {
        emit editFailure(-1);
        return;
    }
    if (httpCode != 200) {
        emit editFailure(0);
        return;
    }
    // Every 200 is followed by the sign-in again: it lifts the queue's edit block.
    const std::optional<QStringList> appliedKeys = readAppliedEditKeys(data);
    if (!appliedKeys) {
        emit editFailure(0);
        renewSignIn();
        return;
    }
    // The profile takes the new values first, so a changed password is already in place when
    // renewSignIn runs.
    applyEdit(*appliedKeys);
    renewSignIn();
    // A Facebook session without a password has ended instead: nobody is left to tell.
    if (loggedIn)
        emit editSuccess();
}

QString UserAccount::editedValue(const QString& key) const
{
    for (const auto& pair : editChanges)
        if (pair.first == key)
            return pair.second;
    return QString();
}

// Takes over only the keys the answer lists as applied, with the values from the edit that was
// sent. Keys without a branch, such as old_pswd, change nothing.
void UserAccount::applyEdit(const QStringList& appliedKeys)
{
    for (const QString& key : appliedKeys) {
        const QString value = editedValue(key);
        // A listed key that was not part of the edit yields an empty value and must not wipe the
        // field. A flag switched off is "0", which is not empty, so it is still applied.
        if (value.isEmpty())
            continue;
        if (key == QLatin1String("nick"))
            profileNick = value;
        else if (key == QLatin1String("name"))
            profileName = value;
        else if (key == QLatin1String("pswd"))
            password = value;
        else if (key == QLatin1String("hsn"))
            hideSerialNumber = value == QLatin1String("1");
        else if (key == QLatin1String("agreement"))
            statsAgreement = value == QLatin1String("1");
    }
}
