/*
 * Turns the behaviour of a user account into plain strings that a test can wait for and compare.
 * The constructor joins a lambda to the account's signals, and each emission appends one string to
 * a shared list; the posts the account hands over for sending go into the same list, so requests
 * and signals keep their order relative to each other. The query methods only read that list. The
 * free functions prepare or read the account's surroundings: the Google endpoints, the accounts
 * the server holds, the settings store and the equipment list as text.
 */
#include "accountrig.h"

#include "applicationidentity.h"
#include "cloudoauth.h"
#include "ecosystemlistitem.h"
#include "googleconfiguration.h"
#include "waitfor.h"

#include <QSettings>

// The rig does not own the store; link and account both get its address, so the caller keeps it
// alive longer than the rig.
AccountRig::AccountRig(MemoryCredentialStore& store)
    : cloudLink(std::make_unique<CloudLink>(&store))
{
    // The account takes the link's queue, so the link has to exist first. Signals sent from inside
    // the account's constructor come before the connections below and are not in the lists.
    userAccount = std::make_unique<UserAccount>(&cloudLink->queue(), &store);
    UserAccount* account = userAccount.get();
    connect(account, &UserAccount::networkCommunicationRequest, this, [this](const Post& post) {
        events << QStringLiteral("request ") + kindName(post.request);
    });
    connect(account, &UserAccount::loginSuccess, this, [this] { events << "loginSuccess"; });
    connect(account, &UserAccount::loginFailed, this,
            [this](short code) { events << QStringLiteral("loginFailed %1").arg(code); });
    connect(account, &UserAccount::loginSkipped, this, [this] { events << "loginSkipped"; });
    connect(account, &UserAccount::logoutSuccess, this, [this](bool forced) {
        events << (forced ? QStringLiteral("logoutSuccess true") : QStringLiteral("logoutSuccess false"));
    });
    connect(account, &UserAccount::serialPortManagerState, this, [this](bool state) {
        events << (state ? QStringLiteral("serialPortManagerState true")
                         : QStringLiteral("serialPortManagerState false"));
    });
    connect(account, &UserAccount::setNickRequest, this, [this] { events << "setNickRequest"; });
    connect(account, &UserAccount::unexpectedError, this, [this] { events << "unexpectedError"; });
    connect(account, &UserAccount::registrationFailure, this, [this](short code) {
        events << QStringLiteral("registrationFailure %1").arg(code);
    });
    connect(account, &UserAccount::registrationSuccess, this,
            [this] { events << "registrationSuccess"; });
    connect(account, &UserAccount::registrationApproved, this, [this](const QString& origin) {
        events << QStringLiteral("registrationApproved ") + origin;
    });
    connect(account, &UserAccount::nickOccupied, this, [this] { events << "nickOccupied"; });
    // Both flags are written out in signal order, so facebook true with password false gives
    // "resetPasswordSuccess true false".
    connect(account, &UserAccount::resetPasswordSuccess, this, [this](bool facebook, bool password) {
        events << QStringLiteral("resetPasswordSuccess %1 %2")
                      .arg(facebook ? "true" : "false", password ? "true" : "false");
    });
    connect(account, &UserAccount::resetPasswordFailed, this, [this](short code) {
        events << QStringLiteral("resetPasswordFailed %1").arg(code);
    });
    connect(account, &UserAccount::editSuccess, this, [this] { events << "editSuccess"; });
    connect(account, &UserAccount::editFailure, this,
            [this](short code) { events << QStringLiteral("editFailure %1").arg(code); });
    connect(&account->googleSignIn(), &GoogleOAuth2::accessGranted, this,
            [this] { googleEvents << "accessGranted"; });
    connect(&account->googleSignIn(), &GoogleOAuth2::accessFailed, this,
            [this] { googleEvents << "accessFailed"; });
}

AccountRig::~AccountRig()
{
    // The account goes before the queue it is connected to.
    userAccount.reset();
    cloudLink.reset();
}

// Matches the start of the text: with "request LOGIN", "loginSuccess", "editSuccess" recorded, the
// prefix "login" returns the last two. Without a match the list is empty.
QStringList AccountRig::eventsFrom(const QString& prefix) const
{
    for (int i = 0; i < events.size(); ++i)
        if (events.at(i).startsWith(prefix))
            return events.mid(i);
    return QStringList();
}

QStringList AccountRig::signalsSeen() const
{
    QStringList seen;
    for (const QString& event : events)
        if (!event.startsWith(QLatin1String("request ")))
            seen << event;
    return seen;
}

bool AccountRig::waitForEvent(const QString& event, int timeoutMs)
{
    // Looks at the whole list, so an event recorded before the call ends the wait at once; to wait
    // for a second one, clear events first. The text has to match in full: "loginFailed" does not
    // find "loginFailed 2".
    return waitFor([this, event] { return events.contains(event); }, timeoutMs);
}

void installGoogleConfiguration(CloudServer& server)
{
    // The URLs are built from the server's origin at the time of the call, so the server has to be
    // started before; startRun keeps that order.
    GoogleConfiguration google;
    google.setEndpoints(QUrl(server.origin() + QLatin1String(CloudOAuth::authorizePath)),
                        QUrl(server.origin() + QLatin1String(CloudOAuth::tokenPath)));
    google.setClient(QLatin1String(CloudOAuth::defaultClientId),
                     QLatin1String(CloudOAuth::defaultClientSecret));
    google.check();
    GoogleConfiguration::install(google);
}

void resetAccounts(CloudServer& server)
{
    // Overwrites the server's state in place with default values, so accounts registered by one
    // test are not found by the next.
    server.account() = CloudAccount();
    server.service().accounts().clear();
    server.service().google() = CloudOAuth();
}

QString accountSetting(const QString& key)
{
    // A missing key gives an empty string, the same as a key stored empty.
    return QSettings(organizationName(), applicationName()).value(key).toString();
}

void setAccountSetting(const QString& key, const QString& value)
{
    QSettings(organizationName(), applicationName()).setValue(key, value);
}

QStringList rowTexts(const UserAccount& account)
{
    QStringList texts;
    for (QObject* object : account.ecosystemItemsList()) {
        const auto* row = qobject_cast<EcosystemListItem*>(object);
        // The four fields are written even when empty, so their positions stay fixed: a unit U1
        // without a serial, on gearbox G1 with serial 77, reads "U1||G1|77".
        texts << QStringList{row->etuName(), row->etuSerialNumber(), row->gearboxName(),
                             row->gearboxSerialNumber()}
                     .join(QLatin1Char('|'));
    }
    return texts;
}
