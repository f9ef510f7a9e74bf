// Feeds arbitrary bytes to the readers of the sign-in's tokens: the payload reader of bearer and
// id tokens (the bytes as a whole token and as the payload part of one), and the Google
// sign-in's reader of token answers, which keeps the id token, the refresh token and the e-mail
// of a usable answer and leaves all three alone otherwise.
#include "googleoauth2.h"
#include "tokenpayload.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

GoogleOAuth2* google = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The Google sign-in's flow and loopback server want an application object.
    new QCoreApplication(*argc, *argv);
    google = new GoogleOAuth2(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QString text = QString::fromUtf8(bytes);

    bool readable = false;
    const QJsonObject payload = tokenPayload(text, &readable);
    check(readable || payload.isEmpty());
    payloadText(payload, QStringLiteral("email"));
    tokenPayload(QStringLiteral("header.") + QString::fromLatin1(bytes) + QStringLiteral(".signature"));

    const QString idToken = google->idToken();
    const QString email = google->googleEmail();
    google->onTokenReply(bytes);
    // Either nothing was taken, or an id token whose payload names the e-mail kept.
    if (google->idToken() != idToken || google->googleEmail() != email)
        check(payloadText(tokenPayload(google->idToken()), QStringLiteral("email"))
              == google->googleEmail());
    return 0;
}
