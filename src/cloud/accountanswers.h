#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// Readers of the account service's JSON answers. None of them looks at the HTTP code; an
// answer that does not read is unusable, and each caller decides what that means.

// The e-mail check: usable only as an object holding "is_mail_occupied", "is_google" and
// "is_facebook"; each value is a JSON boolean (anything else reads false), "is_login" may be
// missing.
struct EmailCheckAnswer
{
    bool usable = false;
    bool occupied = false;
    bool google = false;
    bool facebook = false;
    bool login = false;
};
EmailCheckAnswer readEmailCheckAnswer(const QByteArray& data);

// The nick check: "nick_available" of an object; none for a parse error or a missing key.
std::optional<bool> readNickAvailable(const QByteArray& data);

// The password reset: true only for an object whose "email_passed" and "email_send" are both
// JSON true.
bool readResetEmailSent(const QByteArray& data);

// The profile edit: the keys the service applied, each element of a JSON array read as text
// (an element of another type reads as the empty text); none when the body is no array.
std::optional<QStringList> readAppliedEditKeys(const QByteArray& data);
