#pragma once

#include "cloudbrowser.h"
#include "cloudlink.h"
#include "memorycredentialstore.h"
#include "useraccount.h"

#include <QObject>
#include <QStringList>

#include <memory>

// The user account as the program builds it, against the cloud stand-in: the real transport on
// its own thread behind the real queue, the in-memory credential store, and the account built
// last (so that it restores what the test stored before). Every account signal and every
// request the account hands the queue is recorded in order, e.g. "request LOGIN",
// "serialPortManagerState true", "loginSuccess", "loginFailed 2", "logoutSuccess true"; the
// Google sign-in's own signals in a list of their own.
class AccountRig : public QObject
{
    Q_OBJECT
public:
    explicit AccountRig(MemoryCredentialStore& store);
    ~AccountRig() override;

    UserAccount& account() { return *userAccount; }
    CloudLink& link() { return *cloudLink; }
    // The recorded events from the first one that starts with prefix on (all for an empty one).
    QStringList eventsFrom(const QString& prefix = QString()) const;
    // Only the account's signals (no requests).
    QStringList signalsSeen() const;
    bool waitForEvent(const QString& event, int timeoutMs = 20000);
    int count(const QString& event) const { return events.count(event); }

    QStringList events;
    // GoogleOAuth2's accessGranted and accessFailed (the account hears them first).
    QStringList googleEvents;

private:
    std::unique_ptr<CloudLink> cloudLink;
    std::unique_ptr<UserAccount> userAccount;
};

// Installs the Google configuration that points at the stand-in's OAuth endpoints.
void installGoogleConfiguration(CloudServer& server);
// Clears what the service holds of accounts and Google between tests.
void resetAccounts(CloudServer& server);
// The settings store's account group, as the program opens it.
QString accountSetting(const QString& key);
void setAccountSetting(const QString& key, const QString& value);
// The account's equipment register, a row a line: "unit name|unit serial|gearbox name|gearbox
// serial".
QStringList rowTexts(const UserAccount& account);
