// Feeds arbitrary bytes to the readers of what comes back from the cloud: once as a reply body
// to the bearer-token reader, and once as the URL of a reply to the endpoint lookup (tolerant
// and strict parsing, and the bytes as a last path segment under a configured prefix).
#include "cloudconfiguration.h"
#include "post.h"

#include <QUrl>

#include <cstddef>
#include <cstdint>

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void installConfiguration()
{
    CloudConfiguration configuration;
    configuration.setBaseAddress(QStringLiteral("https://cloud.example:8443/api"));
    configuration.setPrefixes(QStringLiteral("/account/"), QStringLiteral("/device/"));
    configuration.setSignature(QStringLiteral("X-Signature"), QStringLiteral("fuzz"));
    for (int kind = Post::RESERVED_1; kind <= Post::ECOSYSTEM_ITEM_REMOVE; ++kind) {
        const auto request = static_cast<Post::Request>(kind);
        configuration.setEndpointName(request, CloudConfiguration::endpointKey(request).toLower());
    }
    // A name outside ASCII, so that decoded segments are compared too.
    configuration.setEndpointName(Post::FEEDBACK, QStringLiteral("rückmeldung"));
    check(configuration.check());
    CloudConfiguration::install(configuration);
}

void lookUp(const QUrl& url)
{
    const Post::Request request = requestFromUrl(url);
    check(request >= Post::NONE && request <= Post::ECOSYSTEM_ITEM_REMOVE);
    // A match is the endpoint of the URL's last segment.
    if (request != Post::NONE)
        check(endpointName(request) ==
              QUrl::fromPercentEncoding(url.fileName(QUrl::FullyEncoded).toLatin1()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    installConfiguration();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    // Any body: a token text or none, never a crash.
    tokenFromReply(bytes);

    const QString text = QString::fromUtf8(bytes);
    lookUp(QUrl(text, QUrl::TolerantMode));
    lookUp(QUrl(text, QUrl::StrictMode));
    lookUp(QUrl::fromEncoded(bytes));
    lookUp(QUrl(QStringLiteral("https://cloud.example/api/account/") + text, QUrl::TolerantMode));
    return 0;
}
