// One credential-store call in a process of its own, for the keyring test:
//     velda-credentialprobe write KEY VALUE | read KEY | remove KEY
// prints "ok", "ok VALUE", "absent" or "failed" and exits 0 on ok, 1 on absent, 2 on failed.
#include "keychaincredentialstore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velda-credential-test"));
    const QStringList arguments = app.arguments().mid(1);
    const QString verb = arguments.value(0);
    const QString key = arguments.value(1);
    if (key.isEmpty() || (verb == QLatin1String("write") && arguments.size() < 3)) {
        std::fprintf(stderr, "usage: velda-credentialprobe write KEY VALUE | read KEY | remove KEY\n");
        return 3;
    }
    KeychainCredentialStore store;
    int code = 2;
    const auto finish = [&code](CredentialStore::Status status, const QString& value) {
        code = status == CredentialStore::Status::Ok ? 0
               : status == CredentialStore::Status::Absent ? 1
                                                           : 2;
        std::printf("%s%s%s\n", CredentialStore::statusName(status), value.isEmpty() ? "" : " ",
                    qPrintable(value));
        std::fflush(stdout);
        QCoreApplication::quit();
    };
    if (verb == QLatin1String("read"))
        store.read(key, nullptr, finish);
    else if (verb == QLatin1String("write"))
        store.write(key, arguments.value(2), nullptr,
                    [finish](CredentialStore::Status status) { finish(status, QString()); });
    else if (verb == QLatin1String("remove"))
        store.remove(key, nullptr,
                     [finish](CredentialStore::Status status) { finish(status, QString()); });
    else
        return 3;
    app.exec();
    return code;
}
