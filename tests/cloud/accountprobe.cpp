// The user account with the platform keyring in a process of its own, for the keyring test:
//     velda-accountprobe CONFIG signin EMAIL PASSWORD   signs in by e-mail; prints "signed in"
//     velda-accountprobe CONFIG restore                 restores the stored session and signs
//                                                       in silently; prints "restored EMAIL"
// CONFIG is a station configuration whose [cloud] groups name the stand-in. Exits 0 on
// success, 1 when the sign-in failed, 2 when nothing happened in time.
#include "applicationidentity.h"
#include "cloudlink.h"
#include "keychaincredentialstore.h"
#include "useraccount.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(organizationName());
    QCoreApplication::setApplicationName(applicationName());
    const QStringList arguments = app.arguments().mid(1);
    const QString verb = arguments.value(1);
    if (arguments.size() < 2 || (verb == QLatin1String("signin") && arguments.size() < 4)) {
        std::fprintf(stderr, "usage: velda-accountprobe CONFIG signin EMAIL PASSWORD | restore\n");
        return 3;
    }
    registerCloudTypes();
    CloudConfiguration::install(readCloudConfiguration(arguments.value(0)));
    KeychainCredentialStore store;
    CloudLink link(&store);
    UserAccount account(&link.queue(), &store);
    int code = 2;
    QObject::connect(&account, &UserAccount::loginFailed, &app, [&code] {
        code = 1;
        QCoreApplication::quit();
    });
    QObject::connect(&account, &UserAccount::loginSuccess, &app, [&] {
        if (verb == QLatin1String("restore")) {
            std::printf("restored %s\n", qPrintable(account.email()));
            code = 0;
            QCoreApplication::quit();
            return;
        }
        // Read back through the keyring: the session's entries are written by then.
        store.read(QStringLiteral("Account/Key"), &app,
                   [&code](CredentialStore::Status status, const QString& token) {
                       code = status == CredentialStore::Status::Ok && !token.isEmpty() ? 0 : 1;
                       std::printf("%s\n", code == 0 ? "signed in" : "token not stored");
                       QCoreApplication::quit();
                   });
    });
    if (verb == QLatin1String("signin"))
        account.loginRequest(arguments.value(2), arguments.value(3), QStringLiteral("L"));
    else if (verb == QLatin1String("restore"))
        account.storedLoginRequest();
    else
        return 3;
    QTimer::singleShot(30000, &app, &QCoreApplication::quit);
    app.exec();
    std::fflush(stdout);
    return code;
}
