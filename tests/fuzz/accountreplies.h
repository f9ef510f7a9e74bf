#pragma once

// The account's answer readers (the e-mail check, the nick check, the password reset and the
// profile edit) on arbitrary bytes: never a crash, and a usable reading only of what holds it.
#include "accountanswers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

inline void accountReplies(const QByteArray& bytes)
{
    const auto check = [](bool condition) {
        if (!condition)
            __builtin_trap();
    };
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    const QJsonObject object = document.object();

    const EmailCheckAnswer emailCheck = readEmailCheckAnswer(bytes);
    if (emailCheck.usable)
        check(object.contains(QLatin1String("is_mail_occupied")) && object.contains(QLatin1String("is_google"))
              && object.contains(QLatin1String("is_facebook")));
    else
        check(!emailCheck.occupied && !emailCheck.google && !emailCheck.facebook && !emailCheck.login);

    const std::optional<bool> available = readNickAvailable(bytes);
    if (available)
        check(object.value(QLatin1String("nick_available")).toBool() == *available
              && object.contains(QLatin1String("nick_available")));

    if (readResetEmailSent(bytes))
        check(object.value(QLatin1String("email_passed")) == QJsonValue(true)
              && object.value(QLatin1String("email_send")) == QJsonValue(true));

    const std::optional<QStringList> applied = readAppliedEditKeys(bytes);
    check(applied.has_value() == document.isArray());
    if (applied)
        check(applied->size() == document.array().size());
}
