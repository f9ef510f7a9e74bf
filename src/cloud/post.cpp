/*
 * Maps each request kind to its endpoint name and path prefix and back, signs forms and takes the
 * token out of a reply. The names, prefixes and secret are read from the installed configuration
 * on each call, so nothing is cached here. A Post gathers its fields through addQueryItem, and
 * requestSignature then hashes that same form, so fields must be complete before it is signed.
 */
#include "post.h"

#include "cloudconfiguration.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

void Post::addQueryItem(const QString& key, const QString& value)
{
    // A null value counts as empty too, so "old_pswd" is the one key whose null value gets as far
    // as the null branch below.
    if (value.isEmpty() && key != QLatin1String("old_pswd"))
        return;
    // The query reads a percent sign followed by two hex digits as an escape: escaped here, a
    // value keeps every '%' as typed. A null value would be written without '='.
    const auto literal = [](QString text) {
        if (text.isNull())
            return QString(QLatin1String(""));
        // A typed "a%41" is stored as "a%2541" and decodes to "a%41" again, not to "aA".
        return text.replace(QLatin1Char('%'), QLatin1String("%25"));
    };
    query.addQueryItem(literal(key), literal(value));
}

namespace {

bool isAccountRequest(Post::Request request)
{
    switch (request) {
    case Post::LOGIN:
    case Post::REGISTRATION:
    case Post::ACCOUNT_EDIT:
    case Post::FEEDBACK:
    case Post::EMAIL_CHECK:
    case Post::NICK_CHECK:
    case Post::PASSWORD_RESET:
    case Post::ECOSYSTEM_DATA:
    case Post::REPLICA_REGISTRATION:
    case Post::GEARBOX_REGISTRATION:
    case Post::ECOSYSTEM_ITEM_REMOVE:
        return true;
    default:
        return false;
    }
}

} // namespace

QString endpointName(Post::Request request)
{
    return CloudConfiguration::installed().endpointName(request);
}

QString endpointPrefix(Post::Request request)
{
    // Checked before the group is chosen: isAccountRequest answers false for NONE, which would
    // otherwise get the device prefix.
    if (request < Post::RESERVED_1 || request > Post::ECOSYSTEM_ITEM_REMOVE)
        return QString();
    const CloudConfiguration& configuration = CloudConfiguration::installed();
    return isAccountRequest(request) ? configuration.accountPrefix() : configuration.devicePrefix();
}

Post::Request requestFromUrl(const QUrl& url)
{
    // The segment is decoded after it is split off, so that an escaped '/' stays in it.
    const QString name = QUrl::fromPercentEncoding(url.fileName(QUrl::FullyEncoded).toLatin1());
    // A URL ending in '/' has no last segment; it must not be compared, or it would match a kind
    // configured with an empty name.
    if (name.isEmpty())
        return Post::NONE;
    // Relies on the enum values having no gaps; of two kinds with the same name the lower one
    // wins.
    for (int kind = Post::RESERVED_1; kind <= Post::ECOSYSTEM_ITEM_REMOVE; ++kind) {
        const auto request = static_cast<Post::Request>(kind);
        if (endpointName(request) == name)
            return request;
    }
    return Post::NONE;
}

QByteArray requestSignature(const Post& post)
{
    const QByteArray secret = CloudConfiguration::installed().signingSecret().toUtf8();
    // Fields "a=1" and "b=2" give "a=1&b=2&" and the secret, so the order in which fields were
    // added changes the signature.
    const QByteArray input = post.query.isEmpty()
                                 ? secret
                                 : post.query.toString(QUrl::FullyDecoded).toUtf8() + '&' + secret;
    return QCryptographicHash::hash(input, QCryptographicHash::Sha256).toHex();
}

QString tokenFromReply(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return QString();
    const QJsonValue token = document.object().value(QLatin1String("JWT"));
    return token.isString() ? token.toString() : QString();
}
