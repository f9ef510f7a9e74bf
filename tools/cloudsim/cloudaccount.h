#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// How a token's parts are written. Such tokens are usually Base64url without padding, whose
// '-' and '_' a reader of the standard alphabet would not read.
enum class TokenForm {
    SharedAlphabet,   // Base64url with a payload free of '-' and '_' (reads alike in both)
    UrlAlphabet,      // Base64url with at least one '-' or '_' in the payload
    StandardAlphabet, // the standard alphabet ('+' and '/'), no padding
};

// The one user account the stand-in knows. An empty password accepts any password for the
// e-mail address; a non-empty one refuses others with 401, as does an unknown address.
struct CloudAccount
{
    QString email = QStringLiteral("tester@example.com");
    QString password; // empty: any password is accepted
    QString nick = QStringLiteral("tester");
    QString name = QStringLiteral("Test User");
    bool hideSerialNumber = false; // "hsn"
    bool statsAgreement = true;    // "agr"
    bool activated = true;         // false: LOGIN answers 403
    QString origin = QStringLiteral("L"); // "ori" of an e-mail sign-in
    bool acceptAnyEmail = true;    // false: only `email` signs in, others get 401
    TokenForm tokenForm = TokenForm::SharedAlphabet;

    // The token payload: "email", "nick", "name", "hsn", "agr", "ori" (as JSON texts), plus
    // "cid" and "agpp".
    QJsonObject tokenPayload(const QString& origin) const;
};

// A three-part token "header.payload.signature"; `serial` makes tokens of the same payload
// distinct (they carry "iat" and "jti" members). A shared-alphabet payload is written with
// JSON spaces and \u escapes where a character would otherwise fall on '-' or '_'.
QByteArray makeToken(const QJsonObject& payload, int serial,
                     TokenForm form = TokenForm::SharedAlphabet);
// The payload of such a token (an empty object when it does not parse).
QJsonObject tokenPayloadOf(const QByteArray& token);
