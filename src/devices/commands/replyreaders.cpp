/*
 * Turns raw reply bytes into text, yes-or-no answers and parsed versions. Text and version readers
 * first cut the payload at its first zero byte, so padding after it has no effect. Serial numbers
 * are compared only after an empty text has become "Unknown", the form in which they are stored.
 */
#include "replyreaders.h"

#include <QRegularExpression>

namespace {

QByteArray upToZero(const QByteArray& payload)
{
    const int zero = payload.indexOf('\0');
    return zero < 0 ? payload : payload.left(zero);
}

// The major number is 0 to 99 without a leading zero, so "A01.5" does not match. With the
// upper-case pattern a small suffix letter fails the whole text instead of being dropped.
const QRegularExpression& versionPattern(VersionReply::SuffixLetters suffixes)
{
    // \z rather than $: the whole text must match, and $ would also accept a final newline.
    static const QRegularExpression anyCase(QStringLiteral(
        "^([a-zA-Z])(\\d|[1-9]\\d)\\.(\\d{1,2})(?:([a-zA-Z])\\z|(-)(\\d{2})([a-zA-Z])?\\z|\\z)"));
    static const QRegularExpression upperCase(QStringLiteral(
        "^([a-zA-Z])(\\d|[1-9]\\d)\\.(\\d{1,2})(?:([A-Z])\\z|(-)(\\d{2})([A-Z])?\\z|\\z)"));
    return suffixes == VersionReply::AnyCaseSuffix ? anyCase : upperCase;
}

} // namespace

QString readReplyText(const QByteArray& payload)
{
    return QString::fromUtf8(upToZero(payload));
}

QString readReplyTextOrUnknown(const QByteArray& payload)
{
    return normalisedReplyText(readReplyText(payload));
}

QString normalisedReplyText(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("Unknown") : text;
}

bool sameSerialNumber(const QString& stored, const QString& reported)
{
    return normalisedReplyText(stored) == normalisedReplyText(reported);
}

bool isOkReply(const QByteArray& payload)
{
    return payload == QByteArrayLiteral("OK");
}

bool replyStartsWith(const QByteArray& payload, const char* prefix)
{
    return payload.startsWith(prefix);
}

VersionReply readVersionReply(const QByteArray& payload, VersionReply::SuffixLetters suffixes)
{
    VersionReply reply;
    // The shortest text that can match, such as "A1.2", has four characters. The size is that of
    // the whole payload, zero bytes included.
    if (payload.size() < 4)
        return reply;
    // Latin-1 keeps one character per byte, so the text is cut exactly where it was matched.
    const QString text = QString::fromLatin1(upToZero(payload));
    const QRegularExpressionMatch match = versionPattern(suffixes).match(text);
    if (!match.hasMatch())
        return reply;

    // This says only that the text has the right form. Whether the version itself is valid is a
    // separate question, which callers put to version.valid.
    reply.matched = true;
    reply.letter = text.at(0).toLatin1();
    const QChar last = text.at(text.size() - 1);
    QString versionText = text.mid(1);
    // The pattern wants digits after the family letter, so a letter at the end can only be the
    // suffix. "A0.5-01B" gives the letter A, the suffix B and the version text "0.5-01".
    if (last.isLetter()) {
        reply.suffix = last.toLatin1();
        versionText.chop(1);
    }
    reply.version = FirmwareVersion(versionText);
    return reply;
}
