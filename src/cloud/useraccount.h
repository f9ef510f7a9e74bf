#pragma once

#include "networkoperation.h"
#include "post.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class NetworkCommunicationManager;

// The user's account as the rest of the station sees it: who is signed in, how the session is
// kept between runs, and the switch that lets the wired link look for its adapter (on after
// the first sign-in or the choice to go on without an account, off after every logout).
class UserAccount : public QObject
{
    Q_OBJECT
public:
    explicit UserAccount(NetworkCommunicationManager* networkCommunicationManager,
                         QObject* parent = nullptr);
    ~UserAccount() override;

    Q_INVOKABLE QString nick() const { return profileNick; }
    Q_INVOKABLE QString name() const { return profileName; }
    Q_INVOKABLE QString email() const { return profileEmail; }
    Q_INVOKABLE bool isLogged() const { return loggedIn; }
    // type "L": e-mail and password, "G": Google; answered by loginSuccess or loginFailed.
    Q_INVOKABLE void loginRequest(QString email, QString password, QString type);
    // Goes on without an account: loginSkipped, then the wired port scan is switched on.
    Q_INVOKABLE void skipRegistrationRequest();
    // Ends the session: Account/Online "false", logoutSuccess(forced), the wired port scan off.
    Q_INVOKABLE void logoutRequest(bool forced);
    Q_INVOKABLE void requestEcosystemData(NetworkOperation::Type networkOperation);
    Q_INVOKABLE void requestEcosystemData();

signals:
    void loginSuccess();
    void loginFailed(short errorCode);
    void loginSkipped();
    void logoutSuccess(bool forced);
    void editSuccess();
    void networkCommunicationRequest(Post post);
    void serialPortManagerState(bool state);

public slots:
    void onNetworkCommunicationResponse(NetworkOperation::Type networkOperation, QUrl url,
                                        int httpCode, QByteArray data);
    void onReloginRequest();

private:
    bool loggedIn = false;
    QString profileNick;
    QString profileName;
    QString profileEmail;
};
