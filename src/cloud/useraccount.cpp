/*
 * Carries the account through sign-in, registration, renewal and logout. Requests leave as signals
 * to the network manager, and its answers come back through one slot that picks the handler by
 * URL. Since an answer does not say which attempt caused it, attemptOrigin (0 e-mail, 1 Google)
 * and resetPending keep that between calls. A successful sign-in fills the profile from the token
 * and stores the session; logoutRequest is the common way out and clears both.
 */
#include "useraccount.h"

#include "accountanswers.h"
#include "applicationidentity.h"
#include "credentialstore.h"
#include "networkcommunicationmanager.h"
#include "tokenpayload.h"

#include <QSettings>

namespace {

const QString onlineKey = QStringLiteral("Account/Online");
const QString emailKey = QStringLiteral("Account/Email");
const QString originKey = QStringLiteral("Account/Origin");
const QString passwordEntry = QStringLiteral("Account/Password");
const QString tokenEntry = QStringLiteral("Account/Key");
const QString refreshTokenEntry = QStringLiteral("Account/GRefreshKey");

QSettings accountSettings()
{
    // QSettings cannot be copied, so it has to be returned straight from the constructor call,
    // which C++17 builds in the caller's place.
    return QSettings(organizationName(), applicationName());
}

} // namespace

UserAccount::UserAccount(NetworkCommunicationManager* networkCommunicationManager,
                         CredentialStore* credentials, QObject* parent)
    : QObject(parent), credentials(credentials), google(credentials)
{
    connect(networkCommunicationManager, &NetworkCommunicationManager::networkCommunicationResponse,
            this, &UserAccount::onNetworkCommunicationResponse);
    connect(networkCommunicationManager, &NetworkCommunicationManager::reloginRequest, this,
            &UserAccount::onReloginRequest);
    connect(this, &UserAccount::networkCommunicationRequest, networkCommunicationManager,
            &NetworkCommunicationManager::onNetworkCommunicationRequest);
    connect(this, &UserAccount::logoutSuccess, networkCommunicationManager,
            &NetworkCommunicationManager::onUserLogout);
    connect(&google, &GoogleOAuth2::accessGranted, this, &UserAccount::onGoogleAccessGranted);
    connect(&google, &GoogleOAuth2::accessFailed, this, &UserAccount::onGoogleAccessFailed);
    connect(this, &UserAccount::logoutSuccess, this, &UserAccount::onEquipmentSessionEnded);
    // Comes last, so that the connections above exist before the restore can set anything going.
    restoreSession();
}

UserAccount::~UserAccount() = default;

// Reads the token first and then the password, one inside the other's callback, and fills the
// profile only when both have answered. It leaves loggedIn false: only a sign-in answer sets that.
void UserAccount::restoreSession()
{
    // Only a session the settings call open, as the transport and the main window read it.
    if (accountSettings().value(onlineKey, QStringLiteral("false")).toString() != QLatin1String("true"))
        return;
    if (!credentials)
        return;
    // Set before the read, so that a callback which comes at once can clear it again.
    restoring = true;
    const quint64 generation = sessionGeneration;
    credentials->read(tokenEntry, this, [this, generation](CredentialStore::Status status,
                                                           const QString& token) {
        // The sign-in answer or logout that raised the number has already cleared the restore
        // flags, so finishRestore is not called.
        if (generation != sessionGeneration)
            return;
        if (status != CredentialStore::Status::Ok || token.isEmpty()) {
            finishRestore();
            return;
        }
        credentials->read(passwordEntry, this, [this, generation, token](
                                                   CredentialStore::Status passwordStatus,
                                                   const QString& storedPassword) {
            if (generation != sessionGeneration)
                return;
            // A password that cannot be read does not stop the restore; the profile still comes
            // from the token.
            password = passwordStatus == CredentialStore::Status::Ok ? storedPassword : QString();
            bool readable = false;
            const QJsonObject payload = tokenPayload(token, &readable);
            if (readable) {
                // Makes a refused Google sign-in report code 4 instead of 2 later on.
                autoLogged = true;
                readProfile(payload);
            }
            finishRestore();
        });
    });
}

void UserAccount::finishRestore()
{
    restoring = false;
    if (storedLoginWaiting) {
        // Cleared before the run, so that one request leads to one sign-in.
        storedLoginWaiting = false;
        runStoredLogin();
    }
}

// Replaces the whole profile: a missing key empties its field. The two flags need the JSON text
// "1"; a number 1 comes back from payloadText as an empty text and reads as false.
void UserAccount::readProfile(const QJsonObject& payload)
{
    profileEmail = payloadText(payload, QStringLiteral("email"));
    profileNick = payloadText(payload, QStringLiteral("nick"));
    profileName = payloadText(payload, QStringLiteral("name"));
    hideSerialNumber = payloadText(payload, QStringLiteral("hsn")) == QLatin1String("1");
    statsAgreement = payloadText(payload, QStringLiteral("agr")) == QLatin1String("1");
    origin = payloadText(payload, QStringLiteral("ori"));
}

void UserAccount::send(Post::Request request, const QList<QPair<QString, QString>>& fields)
{
    Post post(request);
    post.networkOperation = NetworkOperation::NONE;
    // addQueryItem drops empty values, so a field listed here may be absent from the form.
    for (const auto& field : fields)
        post.addQueryItem(field.first, field.second);
    emit networkCommunicationRequest(post);
}

void UserAccount::sendLogin(const QString& email, const QString& password)
{
    send(Post::LOGIN, {{QStringLiteral("email"), email}, {QStringLiteral("pswd"), password}});
}

void UserAccount::sendGoogleLogin()
{
    send(Post::LOGIN, {{QStringLiteral("google_token"), google.idToken()}});
}

void UserAccount::loginRequest(QString email, QString password, QString type)
{
    // A new sign-in attempt ends a password reset still waiting for its e-mail check, so that
    // the check of a refused sign-in is never taken for the reset's.
    resetPending = false;
    if (type == QLatin1String("L")) {
        // Kept until the answer: a 200 turns the password into the session's, and a 401 needs the
        // address for the e-mail check.
        pendingEmail = email;
        pendingPassword = password;
        attemptOrigin = 0;
        sendLogin(pendingEmail, pendingPassword);
    } else if (type == QLatin1String("G")) {
        // A Google sign-in never takes the password of an earlier e-mail attempt.
        pendingEmail.clear();
        pendingPassword.clear();
        attemptOrigin = 1;
        // Nothing is sent to the cloud yet. onGoogleAccessGranted asks for the e-mail check, and
        // its answer decides between signing in, linking and registering.
        google.tokenRequest();
    }
}

void UserAccount::storedLoginRequest()
{
    if (restoring) {
        storedLoginWaiting = true;
        return;
    }
    runStoredLogin();
}

void UserAccount::runStoredLogin()
{
    const QSettings settings = accountSettings();
    const QString email = settings.value(emailKey).toString();
    const QString storedOrigin = settings.value(originKey).toString();
    // Captures copies, because the credential store may call it after this function has returned.
    const auto signIn = [this, email, storedOrigin](const QString& storedPassword) {
        if (storedOrigin == QLatin1String("L")) {
            if (!email.isEmpty() && !storedPassword.isEmpty())
                loginRequest(email, storedPassword, QStringLiteral("L"));
        } else if (storedOrigin == QLatin1String("G") || storedOrigin == QLatin1String("F")) {
            loginRequest(email, storedPassword, storedOrigin);
        }
    };
    if (!credentials) {
        // Without a store the password is empty, so a stored "L" session is not tried, while a "G"
        // session goes on.
        signIn(QString());
        return;
    }
    credentials->read(passwordEntry, this,
                      [signIn](CredentialStore::Status status, const QString& storedPassword) {
                          signIn(status == CredentialStore::Status::Ok ? storedPassword : QString());
                      });
}

void UserAccount::skipRegistrationRequest()
{
    emit loginSkipped();
    emit serialPortManagerState(true);
}

void UserAccount::logoutRequest(bool forced)
{
    // Raised before anything is cleared, so that a restore callback still to come cannot refill
    // the profile.
    ++sessionGeneration;
    restoring = false;
    storedLoginWaiting = false;
    loggedIn = false;
    attemptOrigin = 0;
    pendingEmail.clear();
    pendingPassword.clear();
    editChanges.clear();
    resetEmail.clear();
    profileNick.clear();
    profileName.clear();
    profileEmail.clear();
    // The next user's session must not inherit this one's password or Google tokens.
    password.clear();
    google.clear();
    nickCheckForEdit = false;
    resetPending = false;
    facebookReset = false;
    hasAccountPassword = false;
    statsAgreement = false;
    hideSerialNumber = false;
    origin = QStringLiteral("L");
    accountType = 0;
    {
        // Written before logoutSuccess goes out, so that a slot reading the settings finds the
        // session closed.
        QSettings settings = accountSettings();
        settings.setValue(onlineKey, QStringLiteral("false"));
        settings.setValue(emailKey, QString());
        settings.setValue(originKey, QString());
    }
    if (credentials) {
        credentials->remove(passwordEntry);
        credentials->remove(tokenEntry);
        credentials->remove(refreshTokenEntry);
    }
    // Emitted once every field is cleared; the register is emptied by onEquipmentSessionEnded,
    // connected in the constructor.
    emit logoutSuccess(forced);
    emit serialPortManagerState(false);
}

void UserAccount::onNetworkCommunicationResponse(NetworkOperation::Type networkOperation, QUrl url,
                                                 int httpCode, QByteArray data)
{
    // The URL alone selects the handler; the operation tag goes only to the equipment handlers.
    // The e-mail check and password reset are judged by their body, without the HTTP code.
    switch (requestFromUrl(url)) {
    case Post::LOGIN:
        onLoginAnswer(httpCode, data);
        break;
    case Post::EMAIL_CHECK:
        onEmailCheckAnswer(data);
        break;
    case Post::REGISTRATION:
        onRegistrationAnswer(httpCode);
        break;
    case Post::NICK_CHECK:
        onNickCheckAnswer(httpCode, data);
        break;
    case Post::PASSWORD_RESET:
        onPasswordResetAnswer(data);
        break;
    case Post::ACCOUNT_EDIT:
        onAccountEditAnswer(httpCode, data);
        break;
    case Post::ECOSYSTEM_DATA:
        onEcosystemDataAnswer(networkOperation, data);
        break;
    case Post::REPLICA_REGISTRATION:
    case Post::GEARBOX_REGISTRATION:
        onRegistrationOfEquipmentAnswer(networkOperation, httpCode);
        break;
    case Post::ECOSYSTEM_ITEM_REMOVE:
        onItemRemoveAnswer(networkOperation, httpCode);
        break;
    default:
        break;
    }
}

// A 200 opens or renews the session. A 401 to a first e-mail attempt asks which kind of account
// the address has, and the remaining refusals become a loginFailed code followed by a logout.
void UserAccount::onLoginAnswer(int httpCode, const QByteArray& data)
{
    // A sign-in answer supersedes a stored session still being read.
    ++sessionGeneration;
    restoring = false;
    storedLoginWaiting = false;
    if (httpCode == 200) {
        const QString token = tokenFromReply(data);
        if (token.isEmpty()) {
            // A 200 without a token leaves nothing to work with, so it ends the session like a
            // refusal.
            logoutRequest(true);
            autoLogged = false;
            return;
        }
        bool readable = false;
        const QJsonObject payload = tokenPayload(token, &readable);
        if (!readable) {
            logoutRequest(true);
            return;
        }
        // Only the answer to an e-mail attempt brings that attempt's password.
        if (attemptOrigin == 0 && !pendingPassword.isEmpty() && !pendingEmail.isEmpty()) {
            // A renewal finds the pending fields empty and keeps the password the session already
            // has.
            password = pendingPassword;
            pendingPassword.clear();
            pendingEmail.clear();
        }
        // Must run before storeSession, which writes the e-mail and origin taken from this
        // payload.
        readProfile(payload);
        storeSession(token);
        // The origin in the token, not the kind of attempt, sets accountType, by which renewSignIn
        // later chooses its way.
        if (origin == QLatin1String("L")) {
            accountType = 0;
        } else if (origin == QLatin1String("G")) {
            accountType = 1;
            // Written only when there is one, so that an answer without it leaves the stored entry
            // alone.
            if (credentials && !google.refreshToken().isEmpty())
                credentials->write(refreshTokenEntry, google.refreshToken());
        } else if (origin == QLatin1String("F")) {
            accountType = 2;
        }
        // A renewal during an open session gives a new token but no second loginSuccess.
        if (!loggedIn) {
            loggedIn = true;
            emit serialPortManagerState(true);
            emit loginSuccess();
        }
        autoLogged = false;
        return;
    }
    // The session is not ended here: onEmailCheckAnswer reports code 2 or 3. A renewal has
    // loggedIn set, so its 401 goes on to the codes below.
    if (httpCode == 401 && !loggedIn && attemptOrigin == 0) {
        send(Post::EMAIL_CHECK, {{QStringLiteral("email"), pendingEmail}});
        autoLogged = false;
        return;
    }
    // -1 stands for no code: 403 gives 1 and an HTTP code of -1 gives 0, but 500 matches nothing
    // and the session stays as it is.
    short code = -1;
    if (httpCode == 401 || httpCode == 418)
        code = autoLogged ? 4 : 2;
    else if (httpCode == 403)
        code = 1;
    else if (httpCode == -1)
        code = 0;
    if (code >= 0) {
        // Comes before the logout and before autoLogged is cleared, so that a directly connected
        // slot still reads the state of the failed attempt.
        emit loginFailed(code);
        logoutRequest(true);
    }
    autoLogged = false;
}

void UserAccount::storeSession(const QString& token)
{
    {
        QSettings settings = accountSettings();
        // The text "true" is what restoreSession compares with at the next start.
        settings.setValue(onlineKey, QStringLiteral("true"));
        settings.setValue(emailKey, profileEmail);
        settings.setValue(originKey, origin);
    }
    if (credentials) {
        credentials->write(passwordEntry, password);
        credentials->write(tokenEntry, token);
    }
}

void UserAccount::onEmailCheckAnswer(const QByteArray& data)
{
    // Any answer ends a reset's mark, a usable one or not: the next e-mail check is a
    // sign-in's again.
    const bool forReset = resetPending;
    resetPending = false;
    const EmailCheckAnswer answer = readEmailCheckAnswer(data);
    if (!answer.usable) {
        if (forReset) {
            facebookReset = false;
            hasAccountPassword = false;
        }
        emit unexpectedError();
        return;
    }
    const bool occupied = answer.occupied;
    const bool isGoogle = answer.google;
    const bool isFacebook = answer.facebook;
    const bool isLogin = answer.login;
    if (forReset) {
        // A reset has to leave here, since attemptOrigin below still describes the last sign-in
        // attempt.
        onResetEmailCheck(occupied, isGoogle, isFacebook, isLogin);
        return;
    }
    if (attemptOrigin == 0) {
        // Follows a 401. An address used by a Facebook account alone gives 3; a free address, or
        // one with a password or Google sign-in, gives 2.
        if (occupied && !isLogin && !isGoogle && isFacebook)
            emit loginFailed(3);
        else
            emit loginFailed(2);
    } else if (attemptOrigin == 1) {
        // An address known to Google sign-in signs in at once. One known by password or Facebook
        // is linked first, and an unknown one either ends a silent sign-in or asks for a nick.
        if (occupied && isGoogle) {
            sendGoogleLogin();
        } else if (occupied && (isLogin || isFacebook)) {
            // Adds Google sign-in to the existing account; its answer leads to the sign-in.
            send(Post::REGISTRATION, {{QStringLiteral("google_token"), google.idToken()}});
        } else if (autoLogged) {
            autoLogged = false;
            logoutRequest(true);
            emit loginFailed(4);
        } else {
            // No logout here: the Google id token must last until the registration that follows
            // the choice of a nick.
            emit setNickRequest();
        }
    }
}

void UserAccount::onRegistrationAnswer(int httpCode)
{
    // Success is 202 for an e-mail registration and 200 for a Google one, which goes straight on
    // to the sign-in. A failure passes the HTTP code itself, unlike the small codes of
    // loginFailed.
    if (attemptOrigin == 0) {
        if (httpCode == 202)
            emit registrationSuccess();
        else
            emit registrationFailure(static_cast<short>(httpCode));
    } else if (attemptOrigin == 1) {
        if (httpCode == 200)
            sendGoogleLogin();
        else
            emit registrationFailure(static_cast<short>(httpCode));
    }
}

void UserAccount::onReloginRequest()
{
    // With no session there is nothing to renew, so the logout just clears what is left.
    if (!loggedIn) {
        logoutRequest(true);
        return;
    }
    renewSignIn();
}

void UserAccount::renewSignIn()
{
    switch (accountType) {
    case 0:
        // Uses the address from the token, because the pending one was cleared by the successful
        // sign-in.
        sendLogin(profileEmail, password);
        break;
    case 1:
        sendGoogleLogin();
        break;
    default:
        // A Facebook session is renewed with its e-mail and password when it has both;
        // otherwise it ends, so that the queue does not wait for a sign-in that cannot come.
        if (!profileEmail.isEmpty() && !password.isEmpty()) {
            sendLogin(profileEmail, password);
        } else {
            // Reported before the logout clears the profile, in the same order as a refused
            // sign-in.
            emit loginFailed(4);
            logoutRequest(true);
        }
        break;
    }
}

void UserAccount::onGoogleAccessGranted()
{
    // loginRequest has set attemptOrigin to 1, which sends the answer down the Google branch of
    // onEmailCheckAnswer.
    send(Post::EMAIL_CHECK, {{QStringLiteral("email"), google.googleEmail()}});
}

void UserAccount::onGoogleAccessFailed()
{
    // The same code as a sign-in whose HTTP code is -1.
    emit loginFailed(0);
    logoutRequest(true);
}
