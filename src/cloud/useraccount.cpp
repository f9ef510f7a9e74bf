#include "useraccount.h"

#include "applicationidentity.h"
#include "networkcommunicationmanager.h"

#include <QSettings>

UserAccount::UserAccount(NetworkCommunicationManager* networkCommunicationManager,
                         QObject* parent)
    : QObject(parent)
{
    connect(networkCommunicationManager, &NetworkCommunicationManager::networkCommunicationResponse,
            this, &UserAccount::onNetworkCommunicationResponse);
    connect(networkCommunicationManager, &NetworkCommunicationManager::reloginRequest, this,
            &UserAccount::onReloginRequest);
    connect(this, &UserAccount::networkCommunicationRequest, networkCommunicationManager,
            &NetworkCommunicationManager::onNetworkCommunicationRequest);
    connect(this, &UserAccount::logoutSuccess, networkCommunicationManager,
            &NetworkCommunicationManager::onUserLogout);
    // Restoring the saved session needs the platform credential store, which comes with the
    // sign-in; until then every run starts signed out.
}

UserAccount::~UserAccount() = default;

void UserAccount::loginRequest(QString email, QString password, QString type)
{
    // Signing in comes with the cloud transport; until then no attempt starts and no answer
    // follows.
    Q_UNUSED(email)
    Q_UNUSED(password)
    Q_UNUSED(type)
}

void UserAccount::skipRegistrationRequest()
{
    emit loginSkipped();
    emit serialPortManagerState(true);
}

void UserAccount::logoutRequest(bool forced)
{
    loggedIn = false;
    profileNick.clear();
    profileName.clear();
    profileEmail.clear();
    {
        QSettings settings(organizationName(), applicationName());
        settings.setValue(QStringLiteral("Account/Online"), QStringLiteral("false"));
        settings.setValue(QStringLiteral("Account/Email"), QString());
        settings.setValue(QStringLiteral("Account/Origin"), QString());
    }
    // The credential store entries are removed here once the credential store is used.
    emit logoutSuccess(forced);
    emit serialPortManagerState(false);
}

void UserAccount::requestEcosystemData(NetworkOperation::Type networkOperation)
{
    // The equipment register comes with the cloud transport; nothing is asked for yet.
    Q_UNUSED(networkOperation)
}

void UserAccount::requestEcosystemData()
{
    requestEcosystemData(NetworkOperation::NONE);
}

void UserAccount::onNetworkCommunicationResponse(NetworkOperation::Type networkOperation, QUrl url,
                                                 int httpCode, QByteArray data)
{
    // The account's answers (sign-in, e-mail check, registration, equipment) are read once
    // its requests are sent; none is sent yet.
    Q_UNUSED(networkOperation)
    Q_UNUSED(url)
    Q_UNUSED(httpCode)
    Q_UNUSED(data)
}

void UserAccount::onReloginRequest()
{
    // Nobody can be signed in yet, so a renewed sign-in ends as a forced logout.
    if (!loggedIn)
        logoutRequest(true);
}
