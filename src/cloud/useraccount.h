#pragma once

#include "ecosystemequipment.h"
#include "googleoauth2.h"
#include "networkoperation.h"
#include "post.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

class CredentialStore;
class EcosystemListItem;
class NetworkCommunicationManager;

// The user's account as the rest of the station sees it: who is signed in, the profile read
// from the bearer token, how the session is kept between runs (Account/Online, Account/Email
// and Account/Origin in the settings store; the password, the bearer token and the Google
// refresh token in the credential store), and the switch that lets the wired link look for its
// adapter (on after the first sign-in or the choice to go on without an account, off after
// every logout).
//
// The stored session is restored at construction when Account/Online reads "true"; the
// credential store answers later, and a silent sign-in asked for before it has answered runs
// once it has.
class UserAccount : public QObject
{
    Q_OBJECT
    // The rows of the equipment register, replaced as a whole by each rebuild.
    Q_PROPERTY(QList<QObject*> ecosystemItemsList READ ecosystemItemsList NOTIFY ecosystemItemsListChanged)
public:
    // credentials: the protected credential store of the run (must outlive the account; none:
    // nothing is restored or stored).
    UserAccount(NetworkCommunicationManager* networkCommunicationManager,
                CredentialStore* credentials, QObject* parent = nullptr);
    ~UserAccount() override;

    Q_INVOKABLE QString nick() const { return profileNick; }
    Q_INVOKABLE QString name() const { return profileName; }
    Q_INVOKABLE QString email() const { return profileEmail; }
    Q_INVOKABLE bool isLogged() const { return loggedIn; }
    Q_INVOKABLE bool wasAutoLogged() const { return autoLogged; }
    Q_INVOKABLE bool isStatsAgreement() const { return statsAgreement; }
    Q_INVOKABLE bool isSerialNumberHidden() const { return hideSerialNumber; }
    // Registration (by e-mail, or with the Google id token after a Google sign-in found no
    // account), the nick check before it, the profile edit and the password reset; answered by
    // the signals of the same names.
    Q_INVOKABLE void registrationRequest(QString email, QString password, QString nick,
                                         QString nameAndSurname, bool statsAgreement,
                                         bool hideSerialNumber);
    Q_INVOKABLE void registrationViaTokenRequest(QString nick, bool statsAgreement,
                                                 bool hideSerialNumber);
    Q_INVOKABLE void checkNickRequest(QString origin, QString nick);
    Q_INVOKABLE void editRequest(QString nick, QString name, QString oldPassword,
                                 QString newPassword, bool statsAgreement, bool hideSerialNumber);
    // type "L": e-mail and password, "G": Google; answered by loginSuccess or loginFailed.
    Q_INVOKABLE void loginRequest(QString email, QString password, QString type);
    Q_INVOKABLE void resetPasswordRequest(QString email, bool isFacebookResetRequest);
    // Goes on without an account: loginSkipped, then the wired port scan is switched on.
    Q_INVOKABLE void skipRegistrationRequest();
    // Ends the session: fields, settings and the three credential entries cleared,
    // logoutSuccess(forced), then the wired port scan off.
    Q_INVOKABLE void logoutRequest(bool forced);
    // The equipment register (useraccountequipment.cpp): the refresh, tagged or not; a unit's
    // registration, a gearbox's registration to a registered unit, a unit's new purchase date
    // and the removal of a unit (with its gearbox) or a gearbox, each followed by a refresh.
    Q_INVOKABLE void requestEcosystemData(NetworkOperation::Type networkOperation);
    Q_INVOKABLE void requestEcosystemData();
    // "etu", "gearbox" or "unknown", by the first record holding that serial number.
    Q_INVOKABLE QString getEcosystemItemType(QString serialNumber) const;
    // A unit's "device_warranty" or "device_theoretical_purchase" as a date text, or a
    // gearbox's "assigned_to" text; "" when no record answers.
    Q_INVOKABLE QString getEcosystemItemPropertyString(QString serialNumber, QString property) const;
    Q_INVOKABLE void requestEtuRegistration(QString serialNumber, int deviceType,
                                            QDateTime purchaseDate);
    Q_INVOKABLE void requestEtuPurchaseDateUpdate(QString serialNumber, QDateTime purchaseDate);
    Q_INVOKABLE void requestGearboxRegistration(QString etuSerialNumber,
                                                QString gearboxSerialNumber,
                                                QDateTime purchaseDate);
    Q_INVOKABLE void requestItemRemove(QString serialNumber);
    QList<QObject*> ecosystemItemsList() const;
    // The register's records as the last usable answer gave them.
    const QList<EcosystemEquipment>& equipment() const { return equipmentRecords; }
    // The silent sign-in with the stored e-mail, origin and password; the password never
    // leaves this object.
    Q_INVOKABLE void storedLoginRequest();

    GoogleOAuth2& googleSignIn() { return google; }

signals:
    void loginSuccess();
    void loginFailed(short errorCode);
    void loginSkipped();
    void logoutSuccess(bool forced);
    void registrationSuccess();
    void registrationFailure(short errorCode);
    void resetPasswordSuccess(bool isFacebookResetRequest, bool hasAccountPassword);
    void resetPasswordFailed(short errorCode);
    void editSuccess();
    void editFailure(short errorCode);
    void setNickRequest();
    void registrationApproved(QString origin);
    void nickOccupied();
    void unexpectedError();
    void registerEcosystemItemSuccess();
    void registerEcosystemItemFailure(short errorCode);
    void ecosystemUnexpectedError();
    void unregisterEcosystemEquipmentFinished();
    void updateEcosystemItemWarrantyDate();
    void networkCommunicationRequest(Post post);
    void serialPortManagerState(bool state);
    void ecosystemItemsListChanged();

public slots:
    void onNetworkCommunicationResponse(NetworkOperation::Type networkOperation, QUrl url,
                                        int httpCode, QByteArray data);
    void onReloginRequest();
    void onGoogleAccessGranted();
    void onGoogleAccessFailed();

private:
    void restoreSession();
    void finishRestore();
    void runStoredLogin();
    void onLoginAnswer(int httpCode, const QByteArray& data);
    void onEmailCheckAnswer(const QByteArray& data);
    void onRegistrationAnswer(int httpCode);
    void onResetEmailCheck(bool occupied, bool isGoogle, bool isFacebook, bool isLogin);
    void onPasswordResetAnswer(const QByteArray& data);
    void onNickCheckAnswer(int httpCode, const QByteArray& data);
    void onEditNickCheckAnswer(int httpCode, const QByteArray& data);
    void onAccountEditAnswer(int httpCode, const QByteArray& data);
    // The edit's password rules; false (with editFailure emitted) when one refuses the edit.
    bool appendPasswordChange(const QString& oldPassword, const QString& newPassword);
    void applyEdit(const QStringList& appliedKeys);
    QString editedValue(const QString& key) const;
    void sendEdit();
    // The sign-in again with what the session holds: e-mail and password, or the Google id
    // token; a Facebook session that holds no password ends instead.
    void renewSignIn();
    // The "country" and "country_code_iso" pairs of a registration.
    static QList<QPair<QString, QString>> countryFields();
    static QString flag(bool value);
    // Takes the profile fields of a token payload.
    void readProfile(const QJsonObject& payload);
    void storeSession(const QString& token);
    void sendLogin(const QString& email, const QString& password);
    void sendGoogleLogin();
    void send(Post::Request request, const QList<QPair<QString, QString>>& fields);
    // The equipment register's requests and answers (useraccountequipment.cpp).
    void sendTagged(Post::Request request, const QList<QPair<QString, QString>>& fields,
                    NetworkOperation::Type networkOperation);
    QList<QPair<QString, QString>> registrationFields(const QString& serialNumber, int deviceType,
                                                     const QDateTime& purchaseDate) const;
    void onRegistrationOfEquipmentAnswer(NetworkOperation::Type networkOperation, int httpCode);
    void onItemRemoveAnswer(NetworkOperation::Type networkOperation, int httpCode);
    void onEcosystemDataAnswer(NetworkOperation::Type networkOperation, const QByteArray& data);
    void rebuildEcosystemItems();
    // Empties the register when the session ends, so that the next user sees nothing of it.
    void onEquipmentSessionEnded();
    static QString modelName(const EcosystemEquipment& record);

    CredentialStore* credentials;

    QString pendingEmail;
    QString pendingPassword;
    QList<QPair<QString, QString>> editChanges;
    bool nickCheckForEdit = false;
    bool autoLogged = false;
    bool loggedIn = false;
    int attemptOrigin = 0;
    QString resetEmail;
    bool facebookReset = false;
    bool hasAccountPassword = false;
    bool resetPending = false;
    QString profileNick;
    QString profileName;
    QString profileEmail;
    QString password;
    bool hideSerialNumber = false;
    bool statsAgreement = false;
    QString origin = QStringLiteral("L");
    int accountType = 0;
    GoogleOAuth2 google;
    // The equipment rows shown by QML (children of the account) and the last register answer.
    QList<EcosystemListItem*> ecosystemItems;
    QList<EcosystemEquipment> equipmentRecords;

    // The stored session is being read; a silent sign-in asked for meanwhile waits for it.
    bool restoring = false;
    bool storedLoginWaiting = false;
    // Raised by every sign-in answer and logout: a restore still reading no longer applies.
    quint64 sessionGeneration = 0;
};
