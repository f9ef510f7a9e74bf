#pragma once

#include "firmwareversion.h"

#include <QByteArray>
#include <QString>

// Readers of the reply payloads that the adapter and every unit family share.

// The reply bytes up to the first zero byte (or all of them), decoded as UTF-8.
QString readReplyText(const QByteArray& payload);
// The same, with an empty text given as "Unknown": the form in which the serial number and
// the PCB data text of a device are stored.
QString readReplyTextOrUnknown(const QByteArray& payload);
// A stored or reported text in that form: empty becomes "Unknown", anything else stays.
QString normalisedReplyText(const QString& text);
// Whether a reported serial number names the same unit as the stored one, both compared in
// their stored form (an empty report equals a stored "Unknown").
bool sameSerialNumber(const QString& stored, const QString& reported);

// Whether the reply is exactly the two bytes "OK".
bool isOkReply(const QByteArray& payload);
// Whether the reply begins with the two bytes of prefix ("OK", "ER").
bool replyStartsWith(const QByteArray& payload, const char* prefix);

// A version reply: a family letter, major.minor, and either an optional edition suffix
// letter, or a hyphen with a two-digit revision and an optional suffix letter.
struct VersionReply
{
    // Which suffix letters a family's pattern takes.
    enum SuffixLetters { AnyCaseSuffix, UpperCaseSuffix };

    // The payload had at least 4 bytes and its text up to the first zero byte matched.
    bool matched = false;
    char letter = 0;
    // The edition suffix letter; 0 when the reply has none.
    char suffix = 0;
    // Parsed from the matched text without its family letter and suffix.
    FirmwareVersion version;

    bool hasSuffix() const { return suffix != 0; }
};

// Reads a version reply. Payloads shorter than 4 bytes, and texts that do not match from
// their first character to their end (or to their first zero byte), give matched false.
VersionReply readVersionReply(const QByteArray& payload, VersionReply::SuffixLetters suffixes);
