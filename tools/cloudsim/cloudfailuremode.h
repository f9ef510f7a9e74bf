#pragma once

#include <QList>
#include <QString>

// Every fault the cloud stand-in can play, by name.
struct CloudFailureMode
{
    enum Value {
        None = -1,            // no fault: the scripted or the default answer
        Slow = 0,             // the usual answer after delayMs (default 3000 ms)
        Hang,                 // the request is read and never answered; the connection stays
        Status400,            // the status with a small JSON error body
        Status401,
        Status403,
        Status410,
        Status418,
        Status500,
        NoJson,               // 200 with an HTML body
        WrongJsonTypes,       // 200, the usual keys with values of the wrong JSON types
        MissingKey,           // 200, the usual answer without its first key (or rule.key)
        Redirect301,          // the status with Location = the same URL on this server
        Redirect302,
        Redirect307,
        Redirect308,
        RedirectOtherHost,    // 302 (or rule.status) to the same path on the other host
        RedirectRelative,     // 301 with a relative Location (path only)
        RedirectNoLocation,   // 301 without a Location header
        Redirect303,          // 303 with Location = the same URL (not a re-send)
        CutBeforeStatus,      // the connection is closed before any byte of the answer
        CutMidBody,           // the status line, headers and half the body, then closed
        UntrustedCertificate, // TLS with the certificate of the CA no client trusts
        ExpiredToken,         // 410 with the expired-sign-in body
    };
};

// Every mode but None, in declaration order.
const QList<CloudFailureMode::Value>& allCloudFailureModes();
// "slow", "hang", "status_400", ..., "redirect_301", ..., "cut_before_status",
// "untrusted_certificate", "expired_token"; "none" for None.
QString cloudFailureModeName(CloudFailureMode::Value mode);
// The mode of that name; None for an unknown name (ok tells them apart).
CloudFailureMode::Value cloudFailureModeFromName(const QString& name, bool* ok = nullptr);
// The HTTP status a mode answers with (-1 for a mode that sends no status line).
int cloudFailureModeStatus(CloudFailureMode::Value mode);
